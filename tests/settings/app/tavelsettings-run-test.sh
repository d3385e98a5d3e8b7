#!/bin/sh
# tavelsettings as a program: its exit statuses, started alone, with an
# argument and with a connection name no server answers; real key presses
# end the dialog. Runs inside a virtual display (run-with-display.sh).
#
# Usage: tavelsettings-run-test.sh TAVELSETTINGS
set -u
program=$1
home=$(mktemp -d)
maps="$home/maps"
trap 'window_maps_stop; rm -rf "$home"' EXIT
failures=0
. "$(dirname "$0")/../../support/window-maps.sh"

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Starts the program alone, presses key once its dialog is on screen, and
# prints its exit status.
run_alone_with_key() {
  HOME=$home XDG_CONFIG_HOME=$home/.config "$program" 2>/dev/null &
  pid=$!
  if ! timeout 20 xdotool search --sync --onlyvisible --class tavelsettings >/dev/null; then
    kill "$pid" 2>/dev/null
    echo "no-window"
    return
  fi
  sleep 0.5
  xdotool key "$1"
  wait "$pid"
  echo $?
}

unset TAVELPDECONNECTION

# Nothing draws with OpenGL: the software renderer (tens of megabytes) is
# never loaded. The toolkit readies it on the first start on a display only
# (it notes on the display what it found), so this case comes first.
HOME=$home XDG_CONFIG_HOME=$home/.config "$program" 2>/dev/null &
pid=$!
if timeout 20 xdotool search --sync --onlyvisible --class tavelsettings >/dev/null; then
  sleep 0.5
  ! grep -q '_dri\.so' "/proc/$pid/maps" || fail "the OpenGL renderer was loaded"
  xdotool key Escape
else
  fail "first start: no window"
  kill "$pid" 2>/dev/null
fi
wait "$pid"

# Alone, OK by the Return key: status 1, the job settings written to a file
# only its owner reads.
status=$(run_alone_with_key Return)
[ "$status" = 1 ] || fail "alone + Return: status $status, expected 1"
config="$home/.corvane VRT 4400 Printer Driver x86"
[ -f "$config" ] || fail "alone + Return: no configuration file"
if [ -f "$config" ]; then
  mode=$(stat -c %a "$config")
  [ "$mode" = 600 ] || fail "configuration file mode $mode, expected 600"
  grep -q '^GLOBAL1=' "$config" || fail "configuration file lacks GLOBAL1"
fi

# Alone, Cancel by the Escape key: status 0. The dialog comes on screen at
# its final size, not first at a smaller one.
window_maps_watch "$maps" || fail "cannot watch the windows"
HOME=$home XDG_CONFIG_HOME=$home/.config "$program" 2>/dev/null &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --class tavelsettings | head -n 1)
if [ -n "$window" ]; then
  sleep 0.5
  xdotool key Escape
fi
wait "$pid"
status=$?
window_maps_stop
[ "$status" = 0 ] || fail "alone + Escape: status $status, expected 0"
size=$(window_mapped_size "$maps" "${window:-0}")
[ "$size" = 826x650 ] || fail "the dialog came on screen at ${size:-no size}, expected 826x650"

# A configuration with an entry without a name, left readable by everyone
# with an old password entry in it: the program starts (no toolkit
# assertion), and Cancel leaves the file readable by its owner alone.
printf 'GLOBAL3=secret\n=x\nLanguage=0\n' >"$config"
chmod 0644 "$config"
status=$(run_alone_with_key Escape)
[ "$status" = 0 ] || fail "nameless entry + Escape: status $status, expected 0"
mode=$(stat -c %a "$config")
[ "$mode" = 600 ] || fail "configuration file left mode $mode after Cancel, expected 600"
rm -f "$config"

# What stands in the configuration's place is no file to read: a folder, a
# FIFO no one writes to, a link to an endless device, a link to a file
# that does not exist yet. The program neither aborts nor waits at start:
# its dialog comes with the defaults and standard error says why. The key
# (Return saves) ends it at once: nothing on the way out waits for a click.
hostile_start() { # NAME MAKE KEY STATUS SAID...
  name=$1 make=$2 key=$3 expected=$4
  shift 4
  rm -rf "$config" "$home/gone"
  eval "$make"
  timeout 30 env HOME="$home" "$program" 2>"$home/said" &
  pid=$!
  if ! timeout 20 xdotool search --sync --onlyvisible --class tavelsettings >/dev/null; then
    kill "$pid" 2>/dev/null
    wait "$pid"
    fail "$name: no window (status $?): $(cat "$home/said")"
    return
  fi
  sleep 0.5
  xdotool key "$key"
  wait "$pid"
  status=$?
  [ "$status" = "$expected" ] || fail "$name: status $status, expected $expected: $(cat "$home/said")"
  for words in "$@"; do
    grep -qF "$words" "$home/said" || fail "$name: standard error does not say \"$words\": $(cat "$home/said")"
  done
}
hostile_start "a folder" 'mkdir "$config"' Escape 0 "$config is a folder; starting with the defaults"
hostile_start "a FIFO" 'mkfifo "$config"' Escape 0 "$config is a FIFO; starting with the defaults"
hostile_start "a link to /dev/zero" 'ln -s /dev/zero "$config"' Escape 0 "is a link to what is not a file"
hostile_start "a dangling link" 'ln -s "$home/gone" "$config"' Return 1 \
  "$config is a link to a file that does not exist; starting with the defaults" \
  "Settings not saved: $config is a link to a file that does not exist."
[ ! -e "$home/gone" ] || fail "a dangling link: the settings were written through it"
rm -rf "$config"

# Any argument: start-up fails before any window (a window would wait for
# a key until the timeout).
HOME=$home XDG_CONFIG_HOME=$home/.config timeout 20 "$program" --help >/dev/null 2>&1
status=$?
[ "$status" = 255 ] || fail "argument: status $status, expected 255"

# A connection name that no server answers: the same.
HOME=$home XDG_CONFIG_HOME=$home/.config TAVELPDECONNECTION=no-such-service timeout 20 "$program" >/dev/null 2>&1
status=$?
[ "$status" = 255 ] || fail "unreachable connection: status $status, expected 255"

[ "$failures" = 0 ] && echo "all cases passed"
exit "$failures"
