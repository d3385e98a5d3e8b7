#!/usr/bin/env bash
# The settings application with the longest paper list the print dialog may
# send (4,096 papers), as a user works it: a stand-in of the print dialog's
# side serves the connection, real clicks (xdotool) open the Layout page
# and its paper-size choice, real keys pick the last paper but two from its
# menu, and a click on Ok sends the record back, which must name that
# paper. (A run takes about ten seconds in a debug build; it took a
# minute before the paper choices were filled in linear time. The
# deadlines only end a run that hangs.)
#
# Runs inside a virtual display (run-with-display.sh). On failure the work
# folder stays, with a screenshot (failure.png) and the programs' output.
#
# usage: papers-e2e.sh TAVELSETTINGS MANY-PAPERS-PEER
set -euo pipefail

settings=$(realpath "$1")
peer=$(realpath "$2")
here=$(dirname "$0")
source "$here/../support/private-cupsd.sh"
source "$here/../support/print-dialog.sh"
for tool in xdotool import; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh)"
done

# ---- The layout ------------------------------------------------------------------------------
# Measured on the dialog's fixed 826x650 layout, relative to its top-left
# corner: the Layout page's button (the second of the page-button bar), its
# paper-size choice, and Ok.
readonly dialog_size=826x650
readonly layout_button=(215 45) paper_choice=(383 426) ok_button=(763 626)
readonly papers=4096 picked="Paper 4094"

work=$(mktemp -d /tmp/tavel-papers-e2e.XXXXXX)
peer_pid=
finish() {
  local status=$?
  if [[ -n "$peer_pid" ]]; then kill "$peer_pid" 2>/dev/null || true; wait "$peer_pid" 2>/dev/null || true; fi
  if ((status == 0)); then
    rm -rf "$work"
  else
    import -window root "$work/failure.png" 2>/dev/null || true
    echo "papers-e2e: the work folder stays: $work" >&2
  fi
}
trap finish EXIT
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config"
mkdir -p "$HOME"

click() { xdotool mousemove --window "$dialog" "$1" "$2" click 1; }

# ---- The dialog over the connection ----------------------------------------------------------
"$peer" "$settings" "$papers" > "$work/peer.out" 2> "$work/peer.err" &
peer_pid=$!
dialog=$(timeout 90 xdotool search --sync --onlyvisible --name '^many-papers$' | head -n 1) || true
[[ -n "$dialog" ]] || fail "the settings dialog did not show"
size=$(xdotool getwindowgeometry "$dialog" | awk '/Geometry/ { print $2 }')
[[ "$size" == "$dialog_size" ]] || fail "the dialog is $size, not $dialog_size: the clicks would miss"
wait_repainted "$dialog" ""

# ---- Layout page, paper size: the last paper but two -----------------------------------------
before=$(look "$dialog")
click "${layout_button[@]}"
wait_repainted "$dialog" "$before"
click "${paper_choice[@]}"
sleep 1
xdotool key --delay 100 End Up Up Return
sleep 1
before=$(look "$dialog")
click "${ok_button[@]}"

# ---- The record the print dialog got back ----------------------------------------------------
deadline=$((SECONDS + 90))
while kill -0 "$peer_pid" 2>/dev/null; do
  ((SECONDS < deadline)) || fail "the settings dialog did not close after Ok"
  sleep 0.2
done
wait "$peer_pid" || fail "the print dialog's side failed: $(cat "$work/peer.err")"
peer_pid=
grep -qx 'started=1 exit=1' "$work/peer.out" || fail "the settings program did not end as after Ok: $(cat "$work/peer.out")"
grep -qx "TargetPaperSizeName=$picked" "$work/peer.out" ||
  fail "the record does not name $picked: $(grep TargetPaperSizeName "$work/peer.out" || echo no record)"

echo "PASS: of $papers papers, the one picked from the paper-size menu reached the record"
