#!/usr/bin/env bash
# tavelcore's installed-unit commands: the combination search, the
# application's setter under units, the generated rules; and tavelcore
# stays free of wxWidgets.
#
# usage: tavelcore-rules-test.sh TAVELCORE
set -euo pipefail
tavelcore=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

defaults=$("$tavelcore" defaults)

# A multi-hole punch alone brings the stapler of row 31.
out=$("$tavelcore" units 010000000000000000000100 --changed MultiHolePunch)
grep -qx 'row 31' <<<"$out" || fail "units: no row 31 in: $out"
grep -qx 'units 010000000000000000010100' <<<"$out" || fail "units: the stapler did not come: $out"
grep -qx 'Stapler' <<<"$out" || fail "units: the stapler is not listed: $out"
"$tavelcore" units 0100 >/dev/null 2>&1 && fail "units: a short record was taken"

# Stapling without a stapler is refused and reported; with one it is kept.
out=$("$tavelcore" set --app Staple 4 <<<"$defaults")
grep -qx 'Staple=0' <<<"$out" || fail "set --app: stapling without a stapler was stored"
out=$("$tavelcore" set --app Staple 4 --units 010000000000000000010000 <<<"$defaults")
grep -qx 'Staple=4' <<<"$out" || fail "set --app: stapling with a stapler was refused"

# The rules: no units hide the stapling whole; the layout rules disable.
out=$("$tavelcore" rules <<<"$defaults")
sed -n '/^hidden:/,/^shown:/p' <<<"$out" | grep -qx 'Staple all' || fail "rules: Staple not hidden without units"
sed -n '/^disabled:/,/^enabled:/p' <<<"$out" | grep -qx 'Gutter all' || fail "rules: Gutter not disabled"

# No wxWidgets in the shell tool.
if ldd "$tavelcore" | grep -q 'libwx_'; then fail "tavelcore links wxWidgets"; fi
echo "PASS: tavelcore units, set --app and rules"
