#!/usr/bin/env bash
# From the print dialog to the settings application and back: tavelpde-sim
# drives the plug-in of a bundle whose Resources hold corvane_VRT_4400.so and
# tavelsettings, on a queue of a private CUPS server. Pressing "Settings"
# starts the real tavelsettings over the settings connection; a real key
# press ends its dialog. The application's configuration holds a department
# name and enhanced security, which the dialog puts into the record it
# opens; its installed units (a stapler alone) let the record keep its
# stapling: after OK (Return) that record is in the ticket and in the CUPS
# options, after Cancel (Escape) the ticket keeps the plug-in's record.
# Runs inside a virtual display (run-with-display.sh).
#
# usage: settings-ui-e2e.sh TAVELFILTER TAVELPDE-SIM BUNDLE TAVELCORE PPD
set -euo pipefail

filter=$(realpath "$1")
sim=$(realpath "$2")
bundle=$(realpath "$3")
tavelcore=$(realpath "$4")
ppd=$(realpath "$5")
source "$(dirname "$0")/../support/private-cupsd.sh"
source "$(dirname "$0")/../support/print-dialog.sh"

# ---- The server, the queue and the user's configuration -----------------------------------
cupsd_prepare "$filter"
work=$cupsd_work
cupsd_start
cupsd_add_queue vrt4400 "$ppd"
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config"
mkdir -p "$HOME"
printf 'GLOBAL1=1\nGLOBAL4=Dept42\nInstallableOptions=AQAAAAAAAAAAAQAA\n' > "$HOME/.corvane VRT 4400 Printer Driver x86"
printf 'Staple=4\nDuplex=1\n' > "$work/record.txt"

# Runs the print dialog with a press of "Settings", presses key in the
# settings dialog once it shows, and leaves the ticket in $work/KEY.out and
# the calls in $work/KEY.err.
press_settings() {
  local key=$1
  settings_dialog_open "$key" "$sim" "$bundle" vrt4400 "$work/record.txt"
  wait_repainted "$settings_dialog" ""
  xdotool key "$key"
  settings_dialog_closed "$key"
}

# Every record chunk of the ticket is also among the CUPS options.
chunks_in_options() {
  local options chunk
  options=$(ticket_options "$1")
  for chunk in $(grep '^T_PCD' "$1"); do
    [[ " $options " == *" $chunk "* ]] || return 1
  done
}

# ---- OK: the dialog's record comes back ---------------------------------------------------
press_settings Return
record=$(ticket_record "$tavelcore" "$work/Return.out")
grep -qx 'AccountTrackDepartmentName=Dept42' <<<"$record" || fail "OK: no department name from the dialog"
grep -qx 'EnhancedSecurity=1' <<<"$record" || fail "OK: no enhanced security from the dialog"
grep -qx 'Staple=4' <<<"$record" || fail "OK: the plug-in's stapling was lost"
chunks_in_options "$work/Return.out" || fail "OK: the CUPS options do not carry the ticket's record"

# ---- Cancel: nothing comes back -----------------------------------------------------------
press_settings Escape
record=$(ticket_record "$tavelcore" "$work/Escape.out")
grep -qx 'AccountTrackDepartmentName=NoName' <<<"$record" || fail "Cancel: the record changed"
grep -qx 'EnhancedSecurity=0' <<<"$record" || fail "Cancel: the record changed"

# ---- OK with the units never learned: nothing is stripped ---------------------------------
# The queue's printer has no host to ask, and the configuration names no units.
printf 'GLOBAL1=1\nGLOBAL4=Dept42\n' > "$HOME/.corvane VRT 4400 Printer Driver x86"
press_settings Return
record=$(ticket_record "$tavelcore" "$work/Return.out")
grep -qx 'Staple=4' <<<"$record" || fail "OK with unknown units: the plug-in's stapling was lost"
handed=$(ticket_record "$tavelcore" "$work/Escape.out")
[[ $(grep '^MediaTypeTray3=' <<<"$record") == $(grep '^MediaTypeTray3=' <<<"$handed") ]] ||
  fail "OK with unknown units: the media of tray 3 changed"

echo "PASS: the settings dialog's record reached the ticket after OK and not after Cancel, and kept what unknown units cannot show"
