#!/usr/bin/env bash
# Memcheck over the filter's end-to-end job: the secure-print options of the
# end-to-end test and its job, with the PPD and a job key, straight through
# tavelfilter under valgrind. Any memory error or definite leak fails the
# test; without valgrind, or in a sanitized build, it is skipped (exit 77).
#
# usage: filter-valgrind.sh TAVELFILTER TAVELCORE PPD JOB KEYFILE [SKIPREASON]
set -euo pipefail

filter=$1 tavelcore=$2 ppd=$3 job=$4 key=$5
if [[ -n "${6:-}" ]]; then
  echo "SKIP: $6"
  exit 77
fi
if ! command -v valgrind >/dev/null; then
  echo "SKIP: valgrind is not installed (scripts/install-deps.sh installs it)"
  exit 77
fi

work=$(mktemp -d /tmp/tavel-valgrind.XXXXXX)
trap 'rm -rf "$work"' EXIT

# The job options of the end-to-end test's record, its password sealed to
# a key pair of the test's own.
HOME="$work" "$tavelcore" seal-keys "$work/seal-key" "$work/seal-key.pub"
record=$'WaitMode=5\nWaitModeSecurePrintID=4711\nWaitModePassword=2468\nStaple=4\nDuplex=1\n'
options=$(printf '%s' "$record" | HOME="$work" TAVEL_SEAL_PUBLIC_KEY_FILE="$work/seal-key.pub" "$tavelcore" options)

# The filter as CUPS runs it, under memcheck.
status=0
HOME="$work" PPD="$ppd" TAVEL_JOB_KEY_FILE="$key" TAVEL_SEAL_KEY_FILE="$work/seal-key" valgrind --error-exitcode=1 --leak-check=full \
  --errors-for-leak-kinds=definite --log-file="$work/memcheck.log" \
  "$filter" 1 "$(id -un)" "tavel e2e" 1 "$options" "$job" >"$work/printed.prn" || status=$?
grep -E 'ERROR SUMMARY|definitely lost|indirectly lost|possibly lost' "$work/memcheck.log" || true
if ((status != 0)); then
  cat "$work/memcheck.log"
  echo "FAIL: tavelfilter under memcheck exited with $status"
  exit 1
fi
grep -q '@PJL SET HOLDTYPE=PRIVATE' "$work/printed.prn" || { echo "FAIL: not the secure-print job"; exit 1; }
grep -q '@PJL SET HOLDKEY2=' "$work/printed.prn" || { echo "FAIL: the sealed password did not reach the header"; exit 1; }
echo "PASS: no memory error and no definite leak"
