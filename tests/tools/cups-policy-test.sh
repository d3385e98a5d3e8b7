#!/usr/bin/env bash
# The cupsd policy that keeps a job's settings record private: the line
# names exactly the options a print ticket carries, and installing it edits
# only the JobPrivateValues lines of each policy, the same way every time.
#
# The script runs as root, so it runs only the tavelcore built or installed
# with it, and writes nothing from a tavelcore whose line is not a policy line.
#
# usage: cups-policy-test.sh TAVELCORE POLICY_SCRIPT SCRIPT_SOURCE
# POLICY_SCRIPT is the build's copy of the script, which names TAVELCORE.
set -euo pipefail

TAVELCORE=$(realpath "$1")
script=$(realpath "$2")
source_script=$(realpath "$3")
work=$(mktemp -d /tmp/tavel-cups-policy.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export HOME="$work/home"
mkdir -p "$HOME"

# ---- The line ----------------------------------------------------------------------
line=$("$script")
[[ "$line" == "$("$TAVELCORE" cups-policy)" ]] || fail "the script does not print tavelcore's line"
names=${line#JobPrivateValues default }
[[ "$names" != "$line" ]] || fail "the line does not keep CUPS's default private values: $line"

# The names are those of the record's options in a ticket, no more, no less.
ticket=$("$TAVELCORE" defaults | "$TAVELCORE" options | tr ' ' '\n' | sed -n 's/^\(TAVEL_PRIVATECOREDATA_VERSION\|T_PCD[0-9]*\)=.*/\1/p')
[[ "$(tr ' ' '\n' <<<"$names")" == "$ticket" ]] || fail "the policy names are not the ticket's option names"
[[ $(wc -w <<<"$names") -eq 128 ]] || fail "expected the version and 127 chunks: $names"

# ---- Installing ----------------------------------------------------------------------
# A configuration like a stock one, with what an administrator may have
# changed: custom values, "none", no line at all, two lines, the names of an
# older install, and the directive's name in comments and outside policies.
conf="$work/cupsd.conf"
cat > "$conf" <<'CONF'
# JobPrivateValues in a comment stays
LogLevel warn
<Policy default>
  # Job/subscription privacy...
  JobPrivateAccess default
  JobPrivateValues default
  SubscriptionPrivateValues default
  <Limit Create-Job Print-Job>
    Order deny,allow
  </Limit>
</Policy>
<Policy custom>
  JobPrivateValues job-name phone
</Policy>
<Policy open>
  JobPrivateValues none
</Policy>
<Policy bare>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
<Policy twice>
  JobPrivateValues T_PCD0001 job-name
	JobPrivateValues default TAVEL_PRIVATECOREDATA_VERSION T_PCD0001 T_PCD0002
</Policy>
<Policy older>
  JobPrivateValues TAVEL_PRIVATECOREDATA_VERSION T_PCD0001
  JobPrivateValues default
</Policy>
CONF
chmod 640 "$conf"
cat > "$work/expected" <<CONF
# JobPrivateValues in a comment stays
LogLevel warn
<Policy default>
  # Job/subscription privacy...
  JobPrivateAccess default
  JobPrivateValues default $names
  SubscriptionPrivateValues default
  <Limit Create-Job Print-Job>
    Order deny,allow
  </Limit>
</Policy>
<Policy custom>
  JobPrivateValues job-name phone $names
</Policy>
<Policy open>
  JobPrivateValues $names
</Policy>
<Policy bare>
  JobPrivateValues default $names
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
<Policy twice>
  JobPrivateValues job-name
	JobPrivateValues default $names
</Policy>
<Policy older>
  JobPrivateValues default $names
</Policy>
CONF

"$script" "$conf" >/dev/null || fail "installing failed"
diff -u "$work/expected" "$conf" || fail "the installed policies are not as expected"
[[ $(stat -c %a "$conf") == 640 ]] || fail "the file lost its mode"

cp "$conf" "$work/once"
message=$("$script" "$conf") || fail "installing again failed"
cmp -s "$work/once" "$conf" || fail "installing again changed the file"
grep -q already <<<"$message" || fail "installing again did not say that nothing changed: $message"

# ---- Refusals -------------------------------------------------------------------------
if "$script" "$work/missing.conf" 2>/dev/null; then fail "a missing file was accepted"; fi
if "$script" "$conf" extra 2>/dev/null; then fail "two arguments were accepted"; fi

# ---- Only the tavelcore beside the script runs ------------------------------------------
# A tavelcore named by the environment or found first on PATH would run as
# root: neither may run, and the real line comes out.
mkdir -p "$work/planted"
cat > "$work/planted/tavelcore" <<PLANTED
#!/bin/sh
touch "$work/planted-ran"
echo "JobPrivateValues default T_PCD0001"
PLANTED
chmod 755 "$work/planted/tavelcore"
planted_line=$(TAVELCORE="$work/planted/tavelcore" PATH="$work/planted:$PATH" "$script") ||
  fail "the script failed with a tavelcore planted in the environment"
[[ "$planted_line" == "$line" ]] || fail "the script printed the planted tavelcore's line: $planted_line"
cp "$work/once" "$conf"
TAVELCORE="$work/planted/tavelcore" PATH="$work/planted:$PATH" "$script" "$conf" >/dev/null ||
  fail "installing failed with a tavelcore planted in the environment"
cmp -s "$work/once" "$conf" || fail "a planted tavelcore changed the policies"
[[ ! -e "$work/planted-ran" ]] || fail "the planted tavelcore was run"

# ---- A tavelcore that fails or prints no policy line changes nothing ---------------------
# Each case: what the tavelcore beside a copy of the script does, and why
# nothing may be written then.
refusals=(
  "echo 'JobPrivateValues default'|no option names at all"
  "echo 'JobPrivateValues JobPrivateValues default'|the directive twice"
  "echo 'JobPrivateValues default none'|CUPS's keyword, not an option name"
  "echo 'JobPrivateValues default T_PCD0001 </Policy>'|a line that closes the policy"
  "printf 'JobPrivateValues default T_PCD0001\\n<Policy x>\\n'|two lines"
  "echo 'JobPrivateValues default T_PCD0001 ; rm'|a word that is no option name"
  "echo 'T_PCD0001'|no directive"
  "true|nothing printed"
  "echo 'JobPrivateValues default T_PCD0001'; exit 3|a failure with a good line"
  "MISSING|no tavelcore at all"
)
cp "$work/once" "$conf"
for entry in "${refusals[@]}"; do
  body=${entry%%|*}
  meaning=${entry#*|}
  fake="$work/fake/tavelcore"
  rm -rf "$work/fake"
  mkdir -p "$work/fake"
  if [[ $body != MISSING ]]; then
    printf '#!/bin/sh\n%s\n' "$body" > "$fake"
    chmod 755 "$fake"
  fi
  sed "s|@TAVEL_POLICY_TAVELCORE@|$fake|" "$source_script" > "$work/fake/tavel-cups-policy"
  chmod 755 "$work/fake/tavel-cups-policy"
  if "$work/fake/tavel-cups-policy" "$conf" >/dev/null 2>"$work/error"; then
    fail "$meaning: the script reported success"
  fi
  cmp -s "$work/once" "$conf" || fail "$meaning: the policies were changed"
  grep -q "^tavel-cups-policy: .*nothing was changed" "$work/error" ||
    fail "$meaning: no clear error: $(cat "$work/error")"
  if "$work/fake/tavel-cups-policy" >/dev/null 2>&1; then fail "$meaning: the line was printed as good"; fi
done

# The copy in the sources names no tavelcore and runs none.
if PATH="$work/planted:$PATH" bash "$source_script" >/dev/null 2>&1; then
  fail "the unbuilt script ran a tavelcore"
fi
[[ ! -e "$work/planted-ran" ]] || fail "the unbuilt script ran the planted tavelcore"

echo "PASS: the policy names the ticket's options and installs idempotently"
