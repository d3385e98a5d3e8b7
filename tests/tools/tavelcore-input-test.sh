#!/usr/bin/env bash
# tavelcore refuses input it cannot take as given: installed units with a
# character that is no hexadecimal digit, and a number outside what the
# feature's field holds. Each refusal says why and ends with a non-zero
# status; nothing is printed as if it had been stored.
#
# usage: tavelcore-input-test.sh TAVELCORE
set -euo pipefail
tavelcore=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

defaults=$("$tavelcore" defaults)

# refused MEANING EXPECTED-MESSAGE ARGS...: the command fails, prints the
# message on its error output and nothing on its standard output.
refused() {
    local meaning=$1 message=$2
    shift 2
    local out err status=0
    err=$(mktemp)
    out=$("$tavelcore" "$@" <<<"$defaults" 2>"$err") || status=$?
    [ "$status" -ne 0 ] || fail "$meaning: accepted"
    grep -q -- "$message" "$err" || fail "$meaning: no message \"$message\" in: $(cat "$err")"
    [ -z "$out" ] || fail "$meaning: printed a result: $out"
    rm -f "$err"
}

refused "units with letters beyond f" "hexadecimal" units 01000000000000000000010g
refused "units with a blank" "hexadecimal" units "0100000000000000000001 0"
refused "rules under units with a sign" "hexadecimal" rules --units -10000000000000000000100
refused "an application setter's value past one byte" "Staple takes 0 to 255, not 260" set --app Staple 260
refused "a negative value of a one-byte field" "Staple takes 0 to 255, not -1" set Staple -1
refused "a value past a two-byte field" "Zoom takes" set Zoom 70000
refused "a value that is no number" "Zoom takes a number" set Zoom big

# The bounds themselves are taken.
out=$("$tavelcore" set Staple 255 <<<"$defaults") || fail "set: the largest byte was refused"
"$tavelcore" units 0100000000000000000001aF >/dev/null || fail "units: mixed-case digits were refused"
echo "PASS: tavelcore refuses units and numbers it cannot take"
