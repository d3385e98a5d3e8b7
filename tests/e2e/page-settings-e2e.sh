#!/usr/bin/env bash
# A page-specific setting added as a user adds one, end to end: tavelpde-sim
# opens the plug-in on a queue of a private CUPS server and presses
# "Settings"; in the real tavelsettings, real clicks and keys (xdotool) open
# the Page Settings page through its page button, double-click the line
# "Please double-click here to add a page-specific setting", pick "Insert
# Blank Sheet" in the menu that opens, pick "Tray 1" in the new row's Paper
# Tray menu and press Ok. The ticket's record must hold the entry, and
# nothing may write a toolkit assertion or warning to standard error.
#
# Runs inside a virtual display (run-with-display.sh). On failure the work
# folder stays, with a screenshot (failure.png) and the plug-in's calls.
#
# usage: page-settings-e2e.sh TAVELFILTER TAVELPDE-SIM BUNDLE TAVELCORE PPD
set -euo pipefail

filter=$(realpath "$1")
sim=$(realpath "$2")
bundle=$(realpath "$3")
tavelcore=$(realpath "$4")
ppd=$(realpath "$5")
here=$(dirname "$0")

source "$here/../support/private-cupsd.sh"
source "$here/../support/print-dialog.sh"
command -v xprop >/dev/null || fail "xprop is not installed (scripts/install-deps.sh)"

step="starting"
page_settings_failure() {
  import -window root "$cupsd_work/failure.png" 2>/dev/null || true
  echo "page-settings-e2e: failed at: $step; screenshot and logs in $cupsd_work" >&2
}

# ---- Where to click ------------------------------------------------------------------------
# Points inside the settings dialog, relative to its top-left corner, on its
# fixed 826x650 layout: the Page Settings page button is the sixth of the
# tool bar (x 97 + 118 * 5, y 45); on its page the list's first line is
# centred at y 195, its hint text starts at x 21, and the Paper Tray column
# spans x 332 to 425; Ok is 62 pixels left of the right edge, 24 above the
# bottom.
readonly dialog_size=826x650
readonly page_button="687 45" first_line_hint="191 195" first_row_tray="384 195" ok_button="764 626"

# ---- Real input --------------------------------------------------------------------------
# Clicks ($2 times) at point $1 of the dialog, which opens a menu, and
# picks its item by the keys that follow; the pointer first leaves the
# menu, so that no item is lit by it. Waits for the dialog to show the pick.
pick_in_menu() {
  local point=$1 clicks=$2 before
  shift 2
  # shellcheck disable=SC2086  # the point is two numbers
  xdotool mousemove --window "$settings_dialog" $point
  wait_repainted "$settings_dialog" ""
  before=$(look "$settings_dialog")
  xdotool click --repeat "$clicks" --delay 80 1
  wait_app_popup POPUP_MENU open
  wait_repainted "$(app_popup POPUP_MENU)" ""
  xdotool mousemove 0 0 sleep 0.3 key --delay 120 "$@"
  wait_app_popup POPUP_MENU gone
  wait_repainted "$settings_dialog" "$before"
}

# Nothing the toolkit complains about so far.
quiet() {
  if grep -Ei 'Gtk-CRITICAL|Gtk-WARNING|GLib-CRITICAL|GLib-GObject-CRITICAL|assert' "$cupsd_work/ok.err" >&2; then
    fail "$step: a toolkit warning or assertion on standard error"
  fi
}

# ---- The server, the queue, the dialog -----------------------------------------------------
cupsd_prepare "$filter"
cupsd_failure_hook=page_settings_failure
cupsd_start
cupsd_add_queue vrt4400 "$ppd"
export HOME="$cupsd_work/home"
mkdir -p "$HOME"
printf 'Duplex=1\n' > "$cupsd_work/record.txt"

step="the settings dialog opens"
settings_dialog_open ok "$sim" "$bundle" vrt4400 "$cupsd_work/record.txt"
wait_repainted "$settings_dialog" ""
eval "$(xdotool getwindowgeometry --shell "$settings_dialog" | grep -E '^(WIDTH|HEIGHT)=')"
[[ "${WIDTH}x$HEIGHT" == "$dialog_size" ]] ||
  fail "the settings dialog is ${WIDTH}x$HEIGHT, not the $dialog_size its points are measured on"

step="the Page Settings page button"
before=$(look "$settings_dialog")
# shellcheck disable=SC2086  # the point is two numbers
xdotool mousemove --window "$settings_dialog" $page_button click 1
wait_repainted "$settings_dialog" "$before"

step="a double click on the new-row line, Insert Blank Sheet"
pick_in_menu "$first_line_hint" 2 Down Down Return   # Same as Body, Insert Blank Sheet
quiet
step="the new row's Paper Tray, Tray 1"
pick_in_menu "$first_row_tray" 1 Down Down Return    # Auto, Tray 1
quiet
import -window "$settings_dialog" "$cupsd_work/page-settings.png"

step="Ok"
# shellcheck disable=SC2086  # the point is two numbers
xdotool mousemove --window "$settings_dialog" $ok_button click 1
settings_dialog_closed ok
quiet

step="the ticket's record"
lists=$(ticket_record "$tavelcore" "$cupsd_work/ok.out" | "$tavelcore" lists)
grep -qx 'trays: 1 entries' <<<"$lists" || fail "$step: not one page-specific setting: $lists"
grep -q '^  pages none InsertBlankSheet source=Tray1 ' <<<"$lists" ||
  fail "$step: not the blank sheet from tray 1: $lists"
echo "PASS: the page-specific setting added through the real menus came back in the ticket"
