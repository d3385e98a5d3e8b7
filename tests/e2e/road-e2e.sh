#!/usr/bin/env bash
# The print operator's road, end to end on the real parts: tavelpde-sim opens
# the plug-in on a queue of a private CUPS server with the shipped PPD and
# presses "Settings"; the real tavelsettings starts through the settings-UI
# library. Real mouse clicks and key presses (xdotool) select the finishing
# page through its page button, turn stapling on ("2 Positions"), switch to
# the paper page, make tray 1's paper coated and press Ok. The plug-in writes
# the ticket; lp prints a PostScript job with the ticket's options through
# tavelfilter; the printed file carries the tray's paper in its PJL header
# and its document setup, the stapling in the staple choice's PPD code, and
# Ghostscript reads its PostScript without an error. The same changes
# ended with the Cancel button leave the ticket's record as it was.
#
# Runs inside a virtual display (run-with-display.sh). On failure the work
# folder stays, with a screenshot (failure.png), the plug-in's calls (*.err)
# and the server's logs.
#
# usage: road-e2e.sh TAVELFILTER TAVELPDE-SIM BUNDLE TAVELCORE PPD JOB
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
for tool in gs xprop; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh)"
done

# The step of the road under way, and what the screen showed when it failed.
road_step="starting"
road_failure() {
  import -window root "$cupsd_work/failure.png" 2>/dev/null || true
  echo "road-e2e: failed at: $road_step; screenshot, logs and tickets in $cupsd_work" >&2
}

# ---- Where to click ------------------------------------------------------------------------
# Points inside the settings dialog, relative to its top-left corner, measured
# on its fixed 826x650 layout (checked below before any click):
# - the page buttons of the tool bar are 108 pixels wide with 10 between
#   them, the first starting at x 43; its rows are centred at y 45: button k
#   (from 0) is at x 97 + 118 k. Finishing is the third, Paper the fourth.
# - the finishing page's choices are rows 34 pixels apart from y 137 in the
#   right half of the "Finish" box (x 223 to 542); with a stapler installed,
#   Staple is the fifth row, after Paper Tray, Paper Name, Output Tray and
#   Binding Position.
# - the paper page's tray rows are 34 pixels apart from y 192 (Auto, Tray 1,
#   Tray 2); the Paper Type column spans x 332 to 461.
# - Ok and Cancel sit at the bottom-right corner: 62 and 153 pixels left of
#   the right edge, 24 above the bottom.
readonly dialog_size=826x650
page_button_x() { echo $((97 + 118 * $1)); }
readonly finishing_button="$(page_button_x 2) 45"
readonly paper_button="$(page_button_x 3) 45"
readonly staple_choice="383 $((137 + 34 * 4))"
readonly tray1_type_choice="397 $((192 + 34 * 1))"
ok_button() { echo "$((dialog_width - 62)) $((dialog_height - 24))"; }
cancel_button() { echo "$((dialog_width - 153)) $((dialog_height - 24))"; }

# ---- Real input --------------------------------------------------------------------------
# Moves the pointer to point "X Y" of the dialog and waits for the dialog
# to settle, as the control under the pointer lights up.
point_at() {
  # shellcheck disable=SC2086  # the point is two numbers
  xdotool mousemove --window "$settings_dialog" $1
  wait_repainted "$settings_dialog" ""
}

# Clicks at point $1 of the dialog and waits for what the click changed.
click() {
  local before
  point_at "$1"
  before=$(look "$settings_dialog")
  xdotool click 1
  wait_repainted "$settings_dialog" "$before"
}

# Opens the choice at point $1 with a click and picks an item of its list
# by the keys that follow (from the selected item) and Return; waits for the
# choice to show it.
choose() {
  local point=$1 before list
  shift
  point_at "$point"
  before=$(look "$settings_dialog")
  xdotool click 1
  wait_app_popup COMBO open
  list=$(app_popup COMBO)
  wait_repainted "$list" ""
  xdotool key "$@" Return
  wait_app_popup COMBO gone
  wait_repainted "$settings_dialog" "$before"
}

# ---- The road ------------------------------------------------------------------------------
# Opens the settings dialog from the print dialog, makes the operator's
# changes and ends the dialog with the button at point $2.
road() {
  local name=$1 button=$2
  road_step="$name: the settings dialog opens"
  settings_dialog_open "$name" "$sim" "$bundle" vrt4400 "$work/record.txt"
  wait_repainted "$settings_dialog" ""
  eval "$(xdotool getwindowgeometry --shell "$settings_dialog" | grep -E '^(WIDTH|HEIGHT)=')"
  dialog_width=$WIDTH dialog_height=$HEIGHT
  [[ "${dialog_width}x$dialog_height" == "$dialog_size" ]] ||
    fail "the settings dialog is ${dialog_width}x$dialog_height, not the $dialog_size its points are measured on"

  road_step="$name: the Finishing page button"
  click "$finishing_button"
  road_step="$name: the Staple choice"
  choose "$staple_choice" End             # Off, Corner, 2 Positions
  road_step="$name: the Paper page button"
  click "$paper_button"
  road_step="$name: tray 1's Paper Type choice"
  choose "$tray1_type_choice" Down Down   # No Setting, Plain Paper, Coated
  import -window "$settings_dialog" "$work/$name-paper-page.png"
  road_step="$name: the $button"
  point_at "$("$button")"
  xdotool click 1
  settings_dialog_closed "$name"
  road_step="$name: after the dialog"
}

# ---- The server, the queue and the operator's configuration --------------------------------
cupsd_prepare "$filter"
work=$cupsd_work
cupsd_failure_hook=road_failure
cupsd_start
cupsd_add_queue vrt4400 "$ppd"
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config"
mkdir -p "$HOME"
# Installed units: a stapler (and the two standard trays).
printf 'InstallableOptions=AQAAAAAAAAAAAQAA\n' > "$HOME/.corvane VRT 4400 Printer Driver x86"
printf 'Staple=0\nDuplex=1\n' > "$work/record.txt"

# The ticket the print dialog writes without the settings dialog.
"$sim" --bundle "$bundle" --queue vrt4400 --record "$work/record.txt" --print ticket \
  > "$work/before.out" 2> "$work/before.err" || { cat "$work/before.err" >&2; fail "tavelpde-sim failed"; }
before=$(ticket_record "$tavelcore" "$work/before.out")
grep -qx 'Staple=0' <<<"$before" || fail "the record does not start with stapling off"

# ---- Ok: the changes reach the printed job ------------------------------------------------
road ok ok_button
road_step="checking the Ok ticket and printing"
record=$(ticket_record "$tavelcore" "$work/ok.out")
grep -qx 'Staple=4' <<<"$record" || fail "Ok: no stapling in the ticket's record"
grep -qx 'MediaTypeTray1=2' <<<"$record" || fail "Ok: tray 1's paper is not coated in the ticket's record"
grep -qx 'Duplex=1' <<<"$record" || fail "Ok: the record lost its two-sided printing"
# Nothing else changed, but the media of the trays the units lack (3 to 8).
changed=$(diff <(grep -Ev '^Media[A-Za-z]*Tray[3-8]=' <<<"$before") \
               <(grep -Ev '^Media[A-Za-z]*Tray[3-8]=' <<<"$record") | grep -c '^>' || true)
((changed == 2)) || fail "Ok: more than the two settings changed: $(diff <(echo "$before") <(echo "$record"))"
grep -qx 'JXStaple=2Staple' "$work/ok.out" || fail "Ok: no staple option in the ticket"

options=$(ticket_options "$work/ok.out")
job_id=$(cupsd_print vrt4400 "road e2e" "$options" "$job")
cupsd_wait_completed vrt4400 "$job_id"
printed="$work/out/vrt4400.prn"
[[ -s "$printed" ]] || fail "nothing was printed"
grep -q 'Started filter .*/tavelfilter' "$work/log/error_log" || fail "tavelfilter was not run"
python3 "$here/../support/printed-job.py" "$printed" \
  --pjl 'JOBNAME="road e2e"' --pjl 'PERFECTBINDTRAY="TRAY1,COATED,NOSET,NOSET"' \
  --feature JXStaple 2Staple --in-postscript 'userdict /JXStaple (2Staple) put' \
  --in-postscript '/Tray1 << /NTVJVMediaType /Coated ' \
  --postscript-to "$work/printed.ps" || fail "the printed file is not what the dialog asked for"
gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage "$work/printed.ps" > "$work/gs.log" 2>&1 ||
  { cat "$work/gs.log" >&2; fail "Ghostscript could not read the printed PostScript"; }
! grep -q 'Error' "$work/gs.log" || { cat "$work/gs.log" >&2; fail "Ghostscript reported an error"; }

# ---- Cancel: the ticket keeps its record --------------------------------------------------
road cancel cancel_button
road_step="checking the Cancel ticket"
[[ "$(ticket_record "$tavelcore" "$work/cancel.out")" == "$before" ]] ||
  fail "Cancel: the ticket's record changed: $(diff <(echo "$before") <(ticket_record "$tavelcore" "$work/cancel.out"))"

echo "PASS: the operator's stapling and paper reached the printed job $job_id after Ok and not after Cancel"
