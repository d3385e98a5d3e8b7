#!/usr/bin/env bash
# End-to-end print through a private CUPS server: a secure-print job goes
# through the shipped PPD and tavelfilter into a file device, and the
# printed file must carry the record's PJL settings and PostScript that
# Ghostscript renders. The server runs with the driver's policy that keeps
# the record's job options private: a user who does not own a queued job
# gets none of them, its owner still does, and the job still prints with
# its settings.
#
# usage: filter-e2e.sh TAVELFILTER TAVELCORE PPD JOB
# Set TAVEL_E2E_KEEP=1 to keep the server's folders for a look afterwards.
set -euo pipefail

filter=$(realpath "$1")
tavelcore=$(realpath "$2")
ppd=$(realpath "$3")
job=$(realpath "$4")

here=$(dirname "$(realpath "$0")")
policy_script="$(dirname "$tavelcore")/tavel-cups-policy"  # the build's copy, which runs this tavelcore
source "$here/../support/private-cupsd.sh"
command -v gs >/dev/null || fail "gs is not installed (scripts/install-deps.sh)"
command -v ipptool >/dev/null || fail "ipptool is not installed (scripts/install-deps.sh)"

# ---- The server, with a job key of the test's own ---------------------------------
cupsd_prepare "$filter"
work=$cupsd_work

# The job password travels encrypted with the tests' key.
cupsd_write_test_key
key=$cupsd_key
cupsd_write_seal_keys "$tavelcore"

# The policy as an administrator installs it.
install_policy() { "$policy_script" "$1"; }
cupsd_conf_edit=install_policy
cupsd_start "SetEnv TAVEL_JOB_KEY_FILE $key" "SetEnv TAVEL_SEAL_KEY_FILE $cupsd_seal_key"
grep -qF "$("$tavelcore" cups-policy)" "$work/root/cupsd.conf" || fail "the policy was not installed"

# ---- The queue and the job ---------------------------------------------------------
cupsd_add_queue tavel "$ppd"
printed="$work/out/tavel.prn"

# A secure-print record: held on the printer until ID and password are given.
record=$'WaitMode=5\nWaitModeSecurePrintID=4711\nWaitModePassword=2468\nStaple=4\nDuplex=1\n'
options=$(printf '%s' "$record" | "$tavelcore" options)
job_id=$(cupsd_print tavel "tavel e2e" "$options" "$job")
cupsd_wait_completed tavel "$job_id"

# ---- What reached the printer ----------------------------------------------------------
[[ -s "$printed" ]] || fail "nothing was printed"
grep -q 'Started filter .*/pstops' "$work/log/error_log" || fail "the job did not go through pstops"
grep -q 'Started filter .*/tavelfilter' "$work/log/error_log" || fail "tavelfilter was not run"

password_key=$("$tavelcore" encrypt 2468 --key-file "$key") || fail "tavelcore encrypt failed"
python3 - "$printed" "$work/out" "$(id -un)" "$password_key" <<'PY' || fail "the printed file is not what the job asked for"
import sys
data = open(sys.argv[1], 'rb').read()
out, user, password_key = sys.argv[2], sys.argv[3], sys.argv[4]

start = b'\x1b%-12345X@PJL\n'
enter = b'@PJL ENTER LANGUAGE = POSTSCRIPT\n'
end = b'\n\x1b%-12345X'
assert data.startswith(start), 'no PJL header first'
assert data.endswith(end), 'no end-of-job sequence last'
header, postscript = data[len(start):].split(enter, 1)
postscript = postscript[:-len(end)]

lines = header.decode('ascii').split('\r\n')
assert lines[-1] == '', 'PJL lines must end with CR LF'
expected = ['@PJL SET USERNAME="%s"' % user, '@PJL SET JOBNAME="tavel e2e"', '@PJL SET HOLD=ON',
            '@PJL SET JVJOBID="4711"', '@PJL SET HOLDTYPE=PRIVATE', '@PJL SET HOLDKEY2="%s"' % password_key]
for line in expected:
    assert line in lines, 'missing PJL line ' + line
assert b'2468' not in header, 'the password travels in plain text'

text = postscript.decode('latin-1')
assert text.count('TVJVFeatures /PDVersion') == 1, 'document setup code missing'
assert text.count('%%TAVELPAGETRAILER%%') == 2, 'page trailer code of two pages expected'
for feature in ('JXStaple 2Staple', 'JXDuplex True', 'JXWaitMode None'):
    keyword, choice = feature.split()
    assert '%%BeginFeature: *' + feature + '\n' in text, 'no PPD code for ' + feature
    assert 'userdict /%s (%s) put' % (keyword, choice) in text, 'not the PPD code of ' + feature
open(out + '/printed.ps', 'wb').write(postscript)
PY

rendered=$(gs -q -dBATCH -dNOPAUSE -dSAFER -sDEVICE=txtwrite -sOutputFile=- "$work/out/printed.ps" 2>&1) ||
  fail "Ghostscript failed on the printed PostScript: $rendered"
if grep -q 'Error' <<<"$rendered"; then fail "Ghostscript reported an error: $rendered"; fi
grep -q 'tavel sample job, page one' <<<"$rendered" || fail "page one was not rendered: $rendered"
grep -q 'tavel sample job, page two' <<<"$rendered" || fail "page two was not rendered: $rendered"

# ---- Who sees the record of a queued job ------------------------------------------------
# A held job stays in the queue with its options as job attributes.
held_id=$(timeout 60 lp -d tavel -H hold -t "tavel held" -o "$options" "$job" |
  sed -n 's/^request id is tavel-\([0-9]*\).*/\1/p')
[[ -n "$held_id" ]] || fail "lp did not queue the held job"

# Copied where another user may read it.
install -m 644 "$here/../support/get-job-attributes.test" "$work/root/get-job.test"

# The job's attributes as user $1 asks for them (as root: as that system user
# too), one "name (type) = value" line each.
job_attributes() {
  local requester=$1 run_as=()
  if [[ $(id -u) -eq 0 && "$requester" != root ]]; then run_as=(runuser -u "$requester" --); fi
  "${run_as[@]}" ipptool -tv -d job="$held_id" -d requester="$requester" \
    "ipp://$CUPS_SERVER/printers/tavel" "$work/root/get-job.test"
}
owner=$(id -un)
stranger=nobody
[[ "$owner" != "$stranger" ]] || fail "the test needs an owner other than $stranger"

seen_by_owner=$(job_attributes "$owner") || fail "the owner could not read the held job: $seen_by_owner"
seen_by_stranger=$(job_attributes "$stranger") || fail "$stranger could not read the held job: $seen_by_stranger"
for name in $("$tavelcore" cups-policy | cut -d' ' -f3-); do
  grep -q "^ *$name (" <<<"$seen_by_owner" || fail "the owner does not see $name of the held job"
  if grep -q "$name" <<<"$seen_by_stranger"; then fail "$stranger sees $name of another user's job"; fi
done
grep -q "job-state (" <<<"$seen_by_stranger" || fail "$stranger got no attributes of the job at all"
cancel "tavel-$held_id" || true

echo "PASS: $job_id printed through pstops and tavelfilter; the held job's record is private to its owner"
