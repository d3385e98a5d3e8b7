#!/usr/bin/env bash
# The job passwords through a real print system. A job asks for all three
# (secure print, user authentication, account tracking), its options made
# by `tavelcore options` with the seal's public key. While the job is held
# by a backend that waits, another user (nobody) looks in every process's
# arguments, the job's attributes, the spool and the server's log, in the
# clear and in every record decoded from the chunks: no password anywhere.
# The printed job still carries them, encrypted with the job key. A job
# whose seal was changed, and one made without the public key, still print,
# without passwords, and say why in the log.
#
# The server runs as installed fresh: no policy keeps the chunks private.
#
# usage: filter-seal-e2e.sh TAVELFILTER TAVELCORE PPD JOB
# Set TAVEL_E2E_KEEP=1 to keep the server's folders for a look afterwards.
set -euo pipefail

filter=$(realpath "$1")
tavelcore=$(realpath "$2")
ppd=$(realpath "$3")
job=$(realpath "$4")

here=$(dirname "$(realpath "$0")")
source "$here/../support/private-cupsd.sh"
command -v ipptool >/dev/null || fail "ipptool is not installed (scripts/install-deps.sh)"

# ---- The server, with the job key and the seal's key pair ------------------------
cupsd_prepare "$filter"
work=$cupsd_work
export HOME="$work/home"
cupsd_write_test_key
cupsd_write_seal_keys "$tavelcore"
cupsd_start "SetEnv TAVEL_JOB_KEY_FILE $cupsd_key" "SetEnv TAVEL_SEAL_KEY_FILE $cupsd_seal_key"

# A backend that takes the job into the file of its device URI and then
# holds until a file beside it says it may end.
backend="$work/bin/backend/waitfile"
cat > "$backend" <<'SH'
#!/bin/sh
[ $# -eq 0 ] && { echo 'direct waitfile "Unknown" "file backend that waits"'; exit 0; }
out=${DEVICE_URI#waitfile:}
cat ${6:+"$6"} > "$out.part" && mv "$out.part" "$out"
n=0
while [ ! -e "$out.release" ] && [ $n -lt 1200 ]; do sleep 0.1; n=$((n + 1)); done
exit 0
SH
chmod 755 "$backend"
timeout 60 lpadmin -p held -E -v "waitfile:$work/out/held.prn" -P "$ppd" || fail "lpadmin could not add the queue held"
cupsd_add_queue tavel "$ppd"

# Another user, when the test may become one.
stranger=()
if [[ $(id -u) -eq 0 ]]; then stranger=(runuser -u nobody --); fi
finder=(python3 "$here/../support/find-passwords.py")

# ---- The job, held in its backend -----------------------------------------------------
passwords=(Hd5792xq UsrPw93174zz Ac8642vw)
record="WaitMode=5
WaitModeSecurePrintID=4711
WaitModePassword=${passwords[0]}
UserAuthentification=1
UserAuthentificationUserName=alice
UserAuthentificationPassword=${passwords[1]}
AccountTrack=1
AccountTrackDepartmentName=sales
AccountTrackPassword=${passwords[2]}
"
options=$(printf '%s' "$record" | "$tavelcore" options 2> "$work/options.err") ||
  fail "tavelcore options failed: $(cat "$work/options.err")"
[[ ! -s "$work/options.err" ]] || fail "tavelcore options warned: $(cat "$work/options.err")"
[[ "$options" == *"TAVEL_SEALED_PASSWORDS="* ]] || fail "the options carry no sealed passwords"
job_id=$(cupsd_print held "tavel sealed" "$options" "$job")

holding() { [[ -s "$work/out/held.prn" ]] && pgrep -f "backend/waitfile" >/dev/null; }
cupsd_wait_for 90 holding || fail "the job never reached its backend"

# ---- What another user finds while it runs -----------------------------------------------
# find PLACE...: the finder, with the passwords on its standard input.
find_passwords() { printf '%s\n' "${passwords[@]}" | "$@"; }
# Copied where another user may read it.
install -m 644 "$here/../support/get-job-attributes.test" "$work/root/get-job.test"
ipptool_attributes() {
  "${stranger[@]}" ipptool -tv -d job="${job_id##*-}" -d requester=nobody \
    "ipp://$CUPS_SERVER/printers/held" "$work/root/get-job.test"
}
ipptool_attributes > "$work/out/attributes.txt" || fail "nobody could not ask for the job: $(cat "$work/out/attributes.txt")"
chmod 644 "$work/out/attributes.txt"

seen=$(find_passwords "${stranger[@]}" "${finder[@]}" proc "$work/out/attributes.txt" "$work/log" "$work/spool") ||
  fail "another user finds a job password: $seen"
echo "$seen"
grep -q '^proc: .* records [1-9][0-9]*, sealed yes$' <<<"$seen" ||
  fail "the job's processes showed no record and seal, so the look proves nothing: $seen"
grep -q "attributes.txt: .* records [1-9][0-9]*, sealed yes$" <<<"$seen" ||
  fail "the job's attributes showed no record and seal: $seen"

touch "$work/out/held.prn.release"
cupsd_wait_completed held "$job_id"
# The server writes the finished job's attributes to the spool a moment
# after it reports the job completed.
spool_saved() { find_passwords "${finder[@]}" "$work/spool" | grep -q "records [1-9][0-9]*, sealed yes$"; }
cupsd_wait_for 30 spool_saved || true

# What the administrator may read: the log, which at this level holds
# every filter's arguments, and the spool, which keeps the job's
# attributes once it is done.
seen=$(find_passwords "${finder[@]}" "$work/log" "$work/spool") || fail "the log or the spool holds a job password: $seen"
echo "$seen"
grep -q "/log: .* records [1-9][0-9]*," <<<"$seen" || fail "the log showed no record: $seen"
grep -q "/spool: .* records [1-9][0-9]*, sealed yes$" <<<"$seen" || fail "the spool showed no record and seal: $seen"

# ---- The printed job carries them, encrypted for the printer -------------------------------
encrypted() { "$tavelcore" encrypt "$1" --key-file "$cupsd_key" || fail "tavelcore encrypt failed"; }
python3 "$here/../support/printed-job.py" "$work/out/held.prn" \
  --pjl 'HOLD=ON' --pjl 'JVJOBID="4711"' --pjl "HOLDKEY2=\"$(encrypted "${passwords[0]}")\"" \
  --pjl "JVUSERKEY2=\"$(encrypted "${passwords[1]}")\"" --pjl "JVSECTIONKEY2=\"$(encrypted "${passwords[2]}")\"" \
  --not-in-pjl "${passwords[0]}" --not-in-pjl "${passwords[1]}" --not-in-pjl "${passwords[2]}" ||
  fail "the printed job does not carry the encrypted passwords"
if grep -q 'passwords were left out' "$work/log/error_log"; then fail "the filter left the passwords out"; fi

# ---- A changed seal, and no public key: printed without passwords, and said why ------------
# print_without TITLE OPTIONS WARNING: the job prints, its header holds no
# password line and the log a warning with that text (cupsd logs the
# filter's "WARNING:" lines as "W" lines).
print_without() {
  local title=$1 job_options=$2 warning=$3 id
  id=$(cupsd_print tavel "$title" "$job_options" "$job")
  cupsd_wait_completed tavel "$id"
  python3 "$here/../support/printed-job.py" "$work/out/tavel.prn" --pjl 'HOLD=ON' \
    --not-in-pjl HOLDKEY2 --not-in-pjl JVUSERKEY2 --not-in-pjl JVSECTIONKEY2 ||
    fail "$title: the printed job is not the held job without passwords"
  grep '^W ' "$work/log/error_log" | grep -qF "$warning" || fail "$title: no warning in the log says: $warning"
}

sealed=$(sed -n 's/.*TAVEL_SEALED_PASSWORDS=\([^ ]*\).*/\1/p' <<<"$options")
changed=$(python3 -c 'import base64, sys
seal = bytearray(base64.b64decode(sys.argv[1])); seal[40] ^= 1
print(base64.b64encode(bytes(seal)).decode())' "$sealed")
print_without "changed seal" "${options/$sealed/$changed}" \
  "sealed passwords do not open with seal key file $cupsd_seal_key"

unsealed=$(printf '%s' "$record" | TAVEL_SEAL_PUBLIC_KEY_FILE=/nonexistent/seal-key.pub "$tavelcore" options \
  2> "$work/unsealed.err") || fail "tavelcore options failed without the public key"
grep -qF "seal key file /nonexistent/seal-key.pub cannot be read: the job passwords were left out" "$work/unsealed.err" ||
  fail "tavelcore options does not say that it left the passwords out: $(cat "$work/unsealed.err")"
[[ "$unsealed" != *"TAVEL_SEALED_PASSWORDS"* ]] || fail "options without a public key carry a seal"
print_without "not sealed" "$unsealed" \
  "the job carries no sealed passwords: the job passwords were left out"

echo "PASS: no job password in any process's arguments, the job's attributes, the spool or the log;" \
  "the printed job carries them encrypted"
