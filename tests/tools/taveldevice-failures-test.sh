#!/usr/bin/env bash
# taveldevice says why a command failed, on standard error, and ends with
# status 1: a printer that does not answer, and a machine without the SNMP
# library (a build of the program that looks for a library no machine has).
#
# usage: taveldevice-failures-test.sh TAVELDEVICE TAVELDEVICE_WITHOUT_SNMP
set -uo pipefail

program=$(realpath "$1")
without_snmp=$(realpath "$2")
work=$(mktemp -d /tmp/tavel-taveldevice.XXXXXX)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home"
mkdir -p "$HOME"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Nothing listens on the discard port of the loopback address.
host=127.0.0.1:9

# Each case: the program, the command and its arguments, and what standard
# error must say.
cases=(
  "$program|units $host|taveldevice: units $host: no answer from the printer"
  "$program|tone-curves $host|taveldevice: tone-curves $host: no answer from the printer"
  "$program|jobs $host|taveldevice: jobs $host: no answer from the printer"
  "$program|bitmap $host 1 1 S $work/page.png|taveldevice: bitmap $host: no answer from the printer"
  "$without_snmp|units $host|taveldevice: units $host: SNMP library libtavel-missing-snmp.so.0 cannot be loaded"
  "$without_snmp|screens $host|taveldevice: screens $host: SNMP library libtavel-missing-snmp.so.0 cannot be loaded"
  "$without_snmp|jobs $host|taveldevice: jobs $host: no answer from the printer"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r binary command said <<<"$entry"
  read -ra words <<<"$command"
  timeout 60 "$binary" "${words[@]}" >"$work/out" 2>"$work/err"
  status=$?
  [[ $status == 1 ]] || fail "$command ($(basename "$binary")): status $status, expected 1"
  grep -qF "$said" "$work/err" || fail "$command ($(basename "$binary")): standard error does not say \"$said\": $(cat "$work/err")"
done

# Without the library the first request also says what is missing and why.
timeout 60 "$without_snmp" trays "$host" >/dev/null 2>"$work/err"
grep -q "^SNMP library libtavel-missing-snmp.so.0 cannot be loaded: .*: printers cannot be asked$" "$work/err" ||
  fail "no line naming the missing library: $(cat "$work/err")"

# A delete without a password is refused before anything is asked.
TAVEL_JOB_PASSWORD= timeout 60 "$program" delete "$host" 1 >/dev/null 2>"$work/err"
status=$?
[[ $status == 2 ]] || fail "delete without a password: status $status, expected 2"
grep -q "TAVEL_JOB_PASSWORD" "$work/err" || fail "delete without a password: not said"

[[ $failures == 0 ]] && echo "PASS: every failure is said"
exit "$failures"
