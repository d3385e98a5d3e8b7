# shellcheck shell=sh
# The size each top-level window had when the X server first put it on
# screen, for tests that run inside a virtual display without a window
# manager (the windows are then children of the root window). POSIX sh;
# sourced by the test scripts:
#
#   window_maps_watch FILE        starts recording the root window's
#                                 substructure events into FILE
#   window_maps_stop              stops recording
#   window_mapped_size FILE ID    prints WIDTHxHEIGHT of window ID (decimal
#                                 or 0x hex, as xdotool prints it) at its
#                                 first map; nothing when it never mapped

window_maps_pid=

window_maps_watch() {
  command -v xev >/dev/null || { echo "xev is not installed (scripts/install-deps.sh)" >&2; return 1; }
  xev -root -event substructure -event property > "$1" 2>/dev/null &
  window_maps_pid=$!
  # Recording once xev reports a change of a root property of our own.
  tries=0
  until grep -q PropertyNotify "$1" 2>/dev/null; do
    [ "$tries" -lt 300 ] || return 1
    xprop -root -f _TAVEL_WINDOW_MAPS 8s -set _TAVEL_WINDOW_MAPS "$tries" 2>/dev/null
    sleep 0.1
    tries=$((tries + 1))
  done
}

window_maps_stop() {
  [ -n "$window_maps_pid" ] || return 0
  kill "$window_maps_pid" 2>/dev/null || true
  wait "$window_maps_pid" 2>/dev/null || true
  window_maps_pid=
}

window_mapped_size() {
  awk -v want="$(printf '0x%x' "$2")" '
    /^(CreateNotify|ConfigureNotify|MapNotify) event/ { kind = $1; next }
    kind != "" {
      line = $0; kind_now = kind; kind = ""
      if (!match(line, /window 0x[0-9a-f]+, /)) next
      id = substr(line, RSTART + 7, RLENGTH - 9)
      if (id != want) next
      if (kind_now == "MapNotify") { if (size != "") print size; exit }
      if (match(line, /width [0-9]+, height [0-9]+/)) {
        split(substr(line, RSTART, RLENGTH), f, /[ ,]+/)
        size = f[2] "x" f[4]
      }
    }' "$1"
}
