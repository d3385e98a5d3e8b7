#!/usr/bin/env bash
# End-to-end print through a private CUPS server: a secure-print job goes
# through the shipped PPD and tavelfilter into a file device, and the
# printed file must carry the record's PJL settings and PostScript that
# Ghostscript renders.
#
# usage: filter-e2e.sh TAVELFILTER TAVELCORE PPD JOB
# Set TAVEL_E2E_KEEP=1 to keep the server's folders for a look afterwards.
set -euo pipefail

filter=$(realpath "$1")
tavelcore=$(realpath "$2")
ppd=$(realpath "$3")
job=$(realpath "$4")

fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in cupsd lpadmin lp lpstat gs python3; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh)"
done

# ---- The server's own folders --------------------------------------------------
work=$(mktemp -d /tmp/tavel-e2e.XXXXXX)
chmod 755 "$work"
cupsd_pid=
cleanup() {
  if [[ -n "$cupsd_pid" ]]; then
    kill "$cupsd_pid" 2>/dev/null || true
    wait "$cupsd_pid" 2>/dev/null || true
  fi
  if [[ "${TAVEL_E2E_KEEP:-}" == 1 ]]; then echo "kept $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT
trap 'exit 1' INT TERM

mkdir -p "$work"/{root,spool,cache,state,tmp,log,bin,out}
chmod 755 "$work"/{root,bin}
chmod 777 "$work"/{out,tmp,log}

# The filters, backends and helpers of the system, and the filter under test
# beside them, owned by root and not writable by others as cupsd demands.
for dir in /usr/lib/cups/*/; do
  name=$(basename "$dir")
  mkdir -p "$work/bin/$name"
  for entry in "$dir"*; do [[ -e "$entry" ]] && ln -s "$entry" "$work/bin/$name/"; done
done
install -m 755 "$filter" "$work/bin/filter/tavelfilter"
cp /usr/share/cups/mime/*.types /usr/share/cups/mime/*.convs "$work/root/"

# A job key of the test's own, so the job password travels encrypted.
key="$work/root/job-key"
cat > "$key" <<'KEY'
# test key of the end-to-end print
positions=7,3,19,0,12,5,16,1,9,14,2,18,6,11,4,17,8,13,10,15
bytes=00112233445566778899AABBCCDDEEFF01234567
KEY
chmod 644 "$key"

# A free port on the loopback address.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')

if [[ $(id -u) -eq 0 ]]; then
  # cupsd refuses to run filters as root.
  run_as=$'User lp\nGroup lp\nSystemGroup root'
else
  run_as="SystemGroup $(id -gn)"
fi

cat > "$work/root/cups-files.conf" <<CONF
ServerRoot $work/root
RequestRoot $work/spool
CacheDir $work/cache
StateDir $work/state
TempDir $work/tmp
ServerBin $work/bin
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
FileDevice Yes
Printcap $work/state/printcap
$run_as
SetEnv TAVEL_JOB_KEY_FILE $key
CONF

cat > "$work/root/cupsd.conf" <<CONF
LogLevel debug
Listen 127.0.0.1:$port
Browsing Off
DefaultAuthType None
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

# ---- Start the server ------------------------------------------------------------
export CUPS_SERVER="127.0.0.1:$port"
cupsd -f -c "$work/root/cupsd.conf" -s "$work/root/cups-files.conf" &
cupsd_pid=$!

# waits up to $1 seconds for the command after it to succeed
wait_for() {
  local seconds=$1; shift
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || return 1
    kill -0 "$cupsd_pid" 2>/dev/null || return 1
    sleep 0.2
  done
}
running() { lpstat -r 2>/dev/null | grep -q 'scheduler is running'; }
wait_for 30 running || { tail -n 30 "$work/log/error_log" 2>/dev/null; fail "cupsd did not start"; }

# ---- The queue and the job ---------------------------------------------------------
printed="$work/out/printed.prn"
timeout 60 lpadmin -p tavel -E -v "file://$printed" -P "$ppd" || fail "lpadmin could not add the queue"
lpstat -p tavel >/dev/null || fail "the queue was not added"

# A secure-print record: held on the printer until ID and password are given.
record=$'WaitMode=5\nWaitModeSecurePrintID=4711\nWaitModePassword=2468\nStaple=4\nDuplex=1\n'
options=$(printf '%s' "$record" | "$tavelcore" options)
request=$(timeout 60 lp -d tavel -t "tavel e2e" -o "$options" "$job")
job_id=$(sed -n 's/^request id is \(tavel-[0-9]*\).*/\1/p' <<<"$request")
[[ -n "$job_id" ]] || fail "lp did not queue the job: $request"

completed() { lpstat -W completed -o tavel | grep -q "^$job_id "; }
if ! wait_for 90 completed; then
  lpstat -l -o tavel -p tavel || true
  tail -n 40 "$work/log/error_log"
  fail "job $job_id did not complete"
fi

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

echo "PASS: $job_id printed through pstops and tavelfilter"
