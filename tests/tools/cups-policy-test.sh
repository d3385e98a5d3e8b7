#!/usr/bin/env bash
# The cupsd policy that keeps a job's settings record private: the line
# names exactly the options a print ticket carries, and installing it edits
# only the JobPrivateValues lines of each policy, the same way every time.
#
# usage: cups-policy-test.sh TAVELCORE POLICY_SCRIPT
set -euo pipefail

export TAVELCORE=$(realpath "$1")
script=$(realpath "$2")
work=$(mktemp -d /tmp/tavel-cups-policy.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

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
if TAVELCORE=/nonexistent/tavelcore "$script" 2>/dev/null; then fail "a missing tavelcore was accepted"; fi

echo "PASS: the policy names the ticket's options and installs idempotently"
