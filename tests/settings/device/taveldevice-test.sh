#!/usr/bin/env bash
# taveldevice against the fake printer (run under fake-printer.sh): each
# command prints what the printer holds, and a silent host fails.
set -euo pipefail
tool=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$tool" units "$TAVEL_TEST_SNMP_HOST" >"$out/units"
head -n 1 "$out/units" | grep -qx '010000000301020101010101' || fail "units record: $(head -n 1 "$out/units")"
grep -qx $'Stacker\t2' "$out/units" || fail "units"

"$tool" trays "$TAVEL_TEST_SNMP_HOST" >"$out/trays"
grep -qx $'MediaTypeTray2\tBond' "$out/trays" || fail "tray media"
grep -qx $'Tray4\tCustom\tPoster 33x48\tCoated pink' "$out/trays" || fail "tray papers"

[[ $("$tool" tone-curves "$TAVEL_TEST_SNMP_HOST" | wc -l) -eq 49 ]] || fail "tone curves"
[[ $("$tool" papers "$TAVEL_TEST_SNMP_HOST" | wc -l) -eq 229 ]] || fail "papers"
"$tool" custom-papers "$TAVEL_TEST_SNMP_HOST" | grep -qx $'Custom 01\t201000\t301000' || fail "custom papers"
"$tool" screens "$TAVEL_TEST_SNMP_HOST" | grep -q $'^A\tscreening 3\tfrequency 171\tangle 45\tdot Ellipse\tCurve 01$' ||
  fail "screens"

"$tool" jobs "$TAVEL_TEST_HTTP_HOST" | head -n 1 | grep -qx $'4\tLetterhead\t1\tLetter\t1200 dpi' || fail "jobs"
"$tool" bitmap "$TAVEL_TEST_HTTP_HOST" 2 1 M "$out/page.png" | grep -qx '40x60' || fail "bitmap"
[[ -s "$out/page.png" ]] || fail "bitmap file"
TAVEL_JOB_PASSWORD='a b' "$tool" delete "$TAVEL_TEST_HTTP_HOST" 30 || fail "delete"
grep -q 'pwd=a%20b ' "$TAVEL_TEST_HTTP_DIR/requests.log" || fail "delete request"
if "$tool" delete "$TAVEL_TEST_HTTP_HOST" 30 2>/dev/null; then fail "delete without a password"; fi
if TAVEL_JOB_PASSWORD=x "$tool" delete "$TAVEL_TEST_HTTP_HOST" 302; then fail "a redirect counted as deleted"; fi

if "$tool" units 127.0.0.1:1 >/dev/null; then fail "a silent host answered"; fi
if "$tool" units >/dev/null 2>&1; then fail "usage"; fi
echo "taveldevice: ok"
