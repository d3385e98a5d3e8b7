#!/usr/bin/env bash
# End-to-end print from the plug-in's ticket: tavelpde-sim drives the
# plug-in on a queue of a private CUPS server with a secure-print, stapled
# record seeded into the ticket, prints the ticket's entries as CUPS
# options, and lp prints a PostScript job with them through tavelfilter.
# The printed file must carry the record's PJL settings and the PPD code of
# the staple choice.
#
# usage: pde-e2e.sh TAVELFILTER TAVELPDE-SIM BUNDLE TAVELCORE PPD JOB TEST-BUNDLE
# TEST-BUNDLE is a bundle with a fake settings-UI library, for the summary
# and the "Settings" button.
# Set TAVEL_E2E_KEEP=1 to keep the server's folders for a look afterwards.
set -euo pipefail

filter=$(realpath "$1")
sim=$(realpath "$2")
bundle=$(realpath "$3")
tavelcore=$(realpath "$4")
ppd=$(realpath "$5")
job=$(realpath "$6")
test_bundle=$(realpath "$7")

source "$(dirname "$0")/../support/private-cupsd.sh"

# ---- The server and the queue -------------------------------------------------------
cupsd_prepare "$filter"
work=$cupsd_work
cupsd_write_test_key
key=$cupsd_key
cupsd_write_seal_keys "$tavelcore"
cupsd_start "SetEnv TAVEL_JOB_KEY_FILE $key" "SetEnv TAVEL_SEAL_KEY_FILE $cupsd_seal_key"
cupsd_add_queue tavel "$ppd"

# ---- The print dialog: the plug-in writes the ticket ------------------------------------
printf 'WaitMode=5\nWaitModeSecurePrintID=4711\nWaitModePassword=2468\nStaple=4\nDuplex=1\n' > "$work/record.txt"
"$sim" --bundle "$bundle" --queue tavel --record "$work/record.txt" --print ticket --print options \
  > "$work/sim.out" 2> "$work/sim.err" || { cat "$work/sim.err"; fail "tavelpde-sim failed"; }
grep -q '^tavelpde-sim: Initialize -> 0$' "$work/sim.err" || { cat "$work/sim.err"; fail "Initialize failed"; }
grep -q '^TAVEL_PRIVATECOREDATA_VERSION=272$' "$work/sim.out" || fail "no version entry in the ticket"
grep -q '^T_PCD0127=' "$work/sim.out" || fail "no chunk 127 in the ticket"
grep -q '^JXStaple=2Staple$' "$work/sim.out" || fail "no staple option in the ticket"
options=$(tail -n 1 "$work/sim.out")
[[ "$options" == *"JXStaple=2Staple"* && "$options" == *"T_PCD0001="* ]] || fail "no option string: $options"

# The options are every local user's to read: the chunks carry no password,
# and the ticket of an earlier print gives none back.
python3 "$(dirname "$0")/../support/find-passwords.py" "$work/sim.out" <<<2468 >/dev/null ||
  fail "the ticket carries the password"
grep -q '^TAVEL_SEALED_PASSWORDS=' "$work/sim.out" || fail "no sealed passwords in the ticket"

# With a settings-UI library in the bundle: the summary and the button,
# where the user types the password; the options the ticket then gives.
FAKE_SETTINGS_UI_HOLD_PASSWORD=2468 "$sim" --bundle "$test_bundle" --queue tavel --record "$work/record.txt" \
  --settings --print summary --print options \
  > "$work/summary.out" 2> "$work/summary.err" || { cat "$work/summary.err"; fail "tavelpde-sim failed"; }
for call in GetSummary Open Settings; do
  grep -q "^tavelpde-sim: $call -> 0\$" "$work/summary.err" || { cat "$work/summary.err"; fail "$call failed"; }
done
grep -q '^Staple: 4$' "$work/summary.out" || fail "the summary does not show the record: $(cat "$work/summary.out")"
options=$(tail -n 1 "$work/summary.out")
[[ "$options" == *"TAVEL_SEALED_PASSWORDS="* && "$options" != *2468* ]] || fail "the password is not sealed: $options"

# ---- The job with those options -------------------------------------------------------
job_id=$(cupsd_print tavel "tavel pde e2e" "$options" "$job")
cupsd_wait_completed tavel "$job_id"
printed="$work/out/tavel.prn"
[[ -s "$printed" ]] || fail "nothing was printed"
grep -q 'Started filter .*/tavelfilter' "$work/log/error_log" || fail "tavelfilter was not run"

password_key=$("$tavelcore" encrypt 2468 --key-file "$key") || fail "tavelcore encrypt failed"
python3 "$(dirname "$0")/../support/printed-job.py" "$printed" \
  --pjl 'JOBNAME="tavel pde e2e"' --pjl 'HOLD=ON' --pjl 'JVJOBID="4711"' --pjl 'HOLDTYPE=PRIVATE' \
  --pjl "HOLDKEY2=\"$password_key\"" --not-in-pjl 2468 \
  --feature JXStaple 2Staple --in-postscript 'userdict /JXStaple (2Staple) put' ||
  fail "the printed file is not what the ticket asked for"

echo "PASS: $job_id printed from the plug-in's ticket"
