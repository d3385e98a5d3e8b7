#!/usr/bin/env bash
# Every page of the settings dialog reached as a user reaches it: real mouse
# clicks and wheel turns (xdotool) on the page-button bar, first on
# tavelsettings started alone, then on the one tavelpde-sim opens through the
# plug-in on a queue of a private CUPS server. Alone: forward with the right
# arrow, clicking each page button as it comes into view, and back with the
# wheel; through the plug-in: forward with the wheel, back with the left
# arrow. After every
# click the clicked button, and no other, shows the selected picture, the
# page button chosen before does not when pointed at, each scroll step moves
# the row, and nothing wrote a toolkit warning or assertion to standard
# error. The dialog must come on screen at its final size.
#
# With --shots DIR it also captures each page, as the first pass shows it,
# into DIR/page-<name>.png. Given only TAVELSETTINGS it runs the first part.
#
# Runs inside a virtual display (run-with-display.sh). On failure the work
# folder stays, with a screenshot (failure.png) and the programs' standard
# error.
#
# usage: pages-e2e.sh [--shots DIR] TAVELSETTINGS [TAVELFILTER TAVELPDE-SIM BUNDLE PPD]
set -euo pipefail

shots=
if [[ "${1:-}" == --shots ]]; then
  shots=$(realpath -m "$2")
  shift 2
  mkdir -p "$shots"
fi
settings=$(realpath "$1")
here=$(dirname "$0")

source "$here/../support/private-cupsd.sh"
source "$here/../support/print-dialog.sh"
source "$here/../support/window-maps.sh"
for tool in xdotool import convert xev; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh)"
done

# ---- The layout ------------------------------------------------------------------------------
# Measured on the dialog's fixed 826x650 layout (checked before any click),
# relative to its top-left corner: the arrows are 34 pixels wide at either
# edge, centred 20 pixels in; the bar shows the row between them, from x 38
# to 38 left of the right edge. The page buttons are 108 pixels wide with 10
# between them, the first starting at x 43 when the row is at its start;
# one arrow click or wheel step moves the row by one button. A button's
# 58-pixel picture starts 25 pixels right of its left edge at y 12; the
# selected picture is filled with light blue around its drawing, where the
# others are clear: 4 pixels in from the middle of each of its edges.
readonly dialog_size=826x650 bar_y=45
readonly first_left=43 button_width=108 pitch=118 view_left=38
readonly picture_left=25 picture_top=12 selected_fill='srgb(200,215,245)'
readonly fill_x=(4 53 29 29) fill_y=(29 29 4 53)
readonly pages=(generic layout finishing paper cover trays-pps tabs-pps tab-settings screen forms shifting
                post-processing workflow options about)

# ---- State of one run ------------------------------------------------------------------------
dialog=          # the dialog's window
dialog_width=
errors=          # the file its program writes standard error to
start=0          # the row's start, in buttons
shown=0          # the page shown
step="starting"  # what the run is doing, for a failure's message

pages_failure() {
  import -window root "$cupsd_work/failure.png" 2>/dev/null || true
  echo "pages-e2e: failed at: $step; screenshot and logs in $cupsd_work" >&2
}

# Sets left to the left edge of button $1 in the dialog. (Plain arithmetic
# and no subshells: on a loaded machine every fork counts.)
button_left() { left=$((first_left + pitch * ($1 - start))); }
in_view() {
  local left
  button_left "$1"
  ((left >= view_left && left + button_width <= dialog_width - view_left))
}

# Nothing the toolkit complains about so far.
quiet() {
  if grep -Ei 'Gtk-CRITICAL|Gtk-WARNING|GLib-CRITICAL|GLib-GObject-CRITICAL|assert' "$errors" >&2; then
    fail "$step: a toolkit warning or assertion on standard error"
  fi
}

# The buttons in view that show the selected picture now, by number, each
# followed by a space.
selected_buttons() {
  local k i left format=
  for ((k = 0; k < ${#pages[@]}; k++)); do
    in_view "$k" || continue
    button_left "$k"
    format+="$k"
    for i in "${!fill_x[@]}"; do
      format+=" %[pixel:p{$((left + picture_left + fill_x[i])),$((picture_top + fill_y[i]))}]"
    done
    format+=$'\n'
  done
  import -window "$dialog" -format "$format" info: 2>/dev/null | awk -v fill="$selected_fill" '
    { for (i = 2; i <= NF && $i == fill; i++) {} if (i > NF) printf "%s ", $1 }'
}

# The buttons that should look selected: the page shown, when in view.
expected_selected() { if in_view "$shown"; then echo "$shown "; fi; }

# Waits until exactly the expected buttons show the selected picture, the
# same in two looks in a row: the click or the scroll step has been drawn.
wait_selected() {
  local want deadline=$((SECONDS + 60)) now='' last=''
  want=$(expected_selected)
  while ((SECONDS < deadline)); do
    now=$(selected_buttons)
    if [[ "$now" == "$want" && "$now" == "$last" ]]; then
      quiet
      return 0
    fi
    last=$now
    sleep 0.1
  done
  fail "$step: the buttons that look selected are [${now% }], not [${want% }]"
}

# Moves the row one button: $1 is right or left, $2 arrow or wheel (the
# wheel turns over the gap after the first button in view), and waits for
# the step to be drawn: the shown page's button, when it was in view, shows
# the selected picture where the step moved it (or is gone); else the
# window changes.
scroll() {
  local direction=$1 by=$2 point button=1 before=
  case "$by $direction" in
    "arrow right") point="$((dialog_width - 20)) $bar_y" ;;
    "arrow left") point="20 $bar_y" ;;
    "wheel right") point="$((first_left + button_width + 5)) $bar_y" button=5 ;;
    "wheel left") point="$((first_left + button_width + 5)) $bar_y" button=4 ;;
  esac
  step="$by $direction from start $start"
  in_view "$shown" || before=$(look "$dialog")
  # shellcheck disable=SC2086  # the point is two numbers
  xdotool mousemove --window "$dialog" $point click "$button"
  if [[ $direction == right ]]; then start=$((start + 1)); else start=$((start - 1)); fi
  if [[ -z "$before" ]]; then wait_selected; else wait_repainted "$dialog" "$before"; quiet; fi
}

# Scrolls page button $1 into view by $2 (arrow or wheel), clicks it and
# waits until the dialog shows it chosen.
open_page() {
  local k=$1 by=$2 left
  while ! in_view "$k"; do
    button_left "$k"
    if ((left < view_left)); then scroll left "$by"; else scroll right "$by"; fi
  done
  step="the ${pages[k]} page button, after scrolling by $by"
  button_left "$k"
  xdotool mousemove --window "$dialog" $((left + button_width / 2)) "$bar_y" click 1
  shown=$k
  wait_selected
}

# The button chosen before ($1) looks normal while the pointer is on it.
check_previous_when_pointed_at() {
  local k=$1 before left
  in_view "$k" || return 0
  step="pointing at the ${pages[k]} page button after choosing another"
  before=$(look "$dialog")
  button_left "$k"
  xdotool mousemove --window "$dialog" $((left + button_width / 2)) "$bar_y"
  wait_repainted "$dialog" "$before"
  [[ "$(selected_buttons)" == "$(expected_selected)" ]] || fail "$step: it shows the selected picture"
}

# The walk over the dialog $2 of run $1 whose standard error goes to $3:
# every page forward, scrolling by $4 (arrow or wheel), then every page back,
# scrolling by $5. In the first run the forward pass also points at each
# button chosen before and, with shots, captures each page.
click_through() {
  local name=$1 forward=$4 back=$5 k
  dialog=$2 errors=$3 start=0 shown=0
  step="$name: the dialog's size"
  eval "$(xdotool getwindowgeometry --shell "$dialog" | grep -E '^(WIDTH|HEIGHT)=')"
  dialog_width=$WIDTH
  [[ "${WIDTH}x$HEIGHT" == "$dialog_size" ]] ||
    fail "$step: ${WIDTH}x$HEIGHT, not the $dialog_size its points are measured on"
  wait_repainted "$dialog" ""
  quiet

  for ((k = 0; k < ${#pages[@]}; k++)); do
    open_page "$k" "$forward"
    [[ $name == alone ]] || continue
    # As a user meets it: choose Layout, then point at Basic; the same after
    # the row scrolled.
    if ((k == 1 || k == 8)); then check_previous_when_pointed_at $((k - 1)); fi
    if [[ -n "$shots" ]]; then
      wait_repainted "$dialog" ""
      import -window "$dialog" "$shots/page-${pages[k]}.png"
    fi
  done
  for ((k = ${#pages[@]} - 1; k >= 0; k--)); do open_page "$k" "$back"; done
}

# ---- Alone -----------------------------------------------------------------------------------
cupsd_work=$(mktemp -d /tmp/tavel-pages-e2e.XXXXXX)
cupsd_failure_hook=pages_failure
trap cupsd_cleanup EXIT
trap 'exit 1' INT TERM
export HOME="$cupsd_work/home"
export XDG_CONFIG_HOME="$HOME/.config"
mkdir -p "$HOME"
unset TAVELPDECONNECTION

alone_pid=
alone_stop() {
  window_maps_stop
  [[ -n "$alone_pid" ]] || return 0
  kill "$alone_pid" 2>/dev/null || true
  wait "$alone_pid" 2>/dev/null || true
}
cupsd_exit_hooks+=(alone_stop)

step="alone: the dialog opens"
window_maps_watch "$cupsd_work/maps.txt" || fail "cannot watch the windows"
"$settings" 2> "$cupsd_work/alone.err" &
alone_pid=$!
window=$(timeout 90 xdotool search --sync --onlyvisible --class tavelsettings | head -n 1) || true
[[ -n "$window" ]] || fail "$step: no window"
mapped=$(window_mapped_size "$cupsd_work/maps.txt" "$window")
[[ "$mapped" == "$dialog_size" ]] || fail "alone: the dialog came on screen at ${mapped:-no size}, not $dialog_size"
window_maps_stop
click_through alone "$window" "$cupsd_work/alone.err" arrow wheel
step="alone: Cancel"
xdotool key Escape
wait "$alone_pid" || true
alone_pid=
quiet
echo "alone: all fifteen pages reached by the arrows and by the wheel"

(($# >= 5)) || exit 0

# ---- Through the plug-in --------------------------------------------------------------------
filter=$(realpath "$2")
sim=$(realpath "$3")
bundle=$(realpath "$4")
ppd=$(realpath "$5")
alone_work=$cupsd_work
cupsd_prepare "$filter"
rm -rf "$alone_work"
cupsd_failure_hook=pages_failure
cupsd_start
cupsd_add_queue vrt4400 "$ppd"
export HOME="$cupsd_work/home"
export XDG_CONFIG_HOME="$HOME/.config"
mkdir -p "$HOME"
printf 'Duplex=1\n' > "$cupsd_work/record.txt"

step="plug-in: the dialog opens"
settings_dialog_open plugin "$sim" "$bundle" vrt4400 "$cupsd_work/record.txt"
click_through plugin "$settings_dialog" "$cupsd_work/plugin.err" wheel arrow
step="plug-in: Cancel"
xdotool key Escape
settings_dialog_closed plugin
quiet
echo "PASS: all fifteen pages reached by the arrows and by the wheel, alone and through the plug-in"
