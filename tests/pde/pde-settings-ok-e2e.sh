#!/usr/bin/env bash
# "Settings" and OK without a change, end to end: tavelpde-sim opens the
# plug-in on a queue of a private CUPS server with the shipped PPD, its
# ticket seeded with a record printed earlier from tray 2 with enhanced
# security; the user's configuration already holds enhanced security from
# an earlier OK and keeps no passwords in the secret store. The real
# tavelsettings starts through the settings-UI library and a real click
# presses its OK. The ticket's record must come back with its tray, its
# options must name the same tray, and the job printed with them must be fed
# from it. (A ticket never carries job passwords in the clear, so the
# passwords' side of an OK is the connection tests' to check.)
#
# Runs inside a virtual display (run-with-display.sh). On failure the work
# folder stays, with a screenshot (failure.png) and the plug-in's calls.
#
# usage: pde-settings-ok-e2e.sh TAVELFILTER TAVELPDE-SIM BUNDLE TAVELCORE PPD JOB
set -euo pipefail

filter=$(realpath "$1")
sim=$(realpath "$2")
bundle=$(realpath "$3")
tavelcore=$(realpath "$4")
ppd=$(realpath "$5")
job=$(realpath "$6")
here=$(dirname "$0")

source "$here/../support/private-cupsd.sh"
source "$here/../support/print-dialog.sh"

screenshot_on_failure() { import -window root "$cupsd_work/failure.png" 2>/dev/null || true; }

# ---- The server, the queue and the user's configuration -------------------------------
cupsd_prepare "$filter"
work=$cupsd_work
cupsd_failure_hook=screenshot_on_failure
cupsd_start
cupsd_add_queue vrt4400 "$ppd"
export HOME="$work/home"
mkdir -p "$HOME"
# Two standard trays and a stapler; enhanced security from an earlier OK;
# the secret store not in use.
printf 'InstallableOptions=AQAAAAAAAAAAAQAA\nKeyChain=0\nGLOBAL1=1\n' \
  > "$HOME/.corvane VRT 4400 Printer Driver x86"
printf 'InputSlot=2\nEnhancedSecurity=1\n' > "$work/record.txt"

# ---- Settings, then OK at once ----------------------------------------------------------
settings_dialog_open ok "$sim" "$bundle" vrt4400 "$work/record.txt"
wait_repainted "$settings_dialog" ""
eval "$(xdotool getwindowgeometry --shell "$settings_dialog" | grep -E '^(WIDTH|HEIGHT)=')"
# Ok sits 62 pixels left of the right edge and 24 above the bottom.
xdotool mousemove --window "$settings_dialog" $((WIDTH - 62)) $((HEIGHT - 24)) click 1
settings_dialog_closed ok

# ---- The ticket -------------------------------------------------------------------------
record=$(ticket_record "$tavelcore" "$work/ok.out")
for setting in InputSlot=2 EnhancedSecurity=1; do
  grep -qx "$setting" <<<"$record" || fail "OK without a change lost $setting: $(grep "^${setting%%=*}=" <<<"$record")"
done
grep -qx 'InputSlot=Tray2' "$work/ok.out" || fail "the ticket's options do not name tray 2: $(grep '^InputSlot=' "$work/ok.out")"

# ---- The job printed with the ticket's options ------------------------------------------
job_id=$(cupsd_print vrt4400 "settings ok e2e" "$(ticket_options "$work/ok.out")" "$job")
cupsd_wait_completed vrt4400 "$job_id"
printed="$work/out/vrt4400.prn"
[[ -s "$printed" ]] || fail "nothing was printed"
python3 "$here/../support/printed-job.py" "$printed" --feature InputSlot Tray2 ||
  fail "the printed job is not fed from tray 2"

echo "PASS: OK without a change kept the tray"
