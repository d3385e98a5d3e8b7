#!/bin/sh
# Runs a test program against a real Secret Service: a D-Bus session of its
# own and a gnome-keyring daemon whose login keyring lives in a fresh home
# folder, unlocked with a throw-away password. The bus, the daemon and the
# folder go when the program ends; the user's own keyring is never touched.
set -eu
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tavel-keyring-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/run"
HOME=$scratch XDG_DATA_HOME=$scratch/data XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/run
export HOME XDG_DATA_HOME XDG_CONFIG_HOME XDG_RUNTIME_DIR
unset DBUS_SESSION_BUS_ADDRESS
# Under the leak checker, what GIO keeps for libsecret's item proxies is not
# reported; the whole stack of each allocation is needed to tell it apart.
here=$(cd "$(dirname "$0")" && pwd)
LSAN_OPTIONS="suppressions=$here/lsan-secret-service.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
export LSAN_OPTIONS ASAN_OPTIONS
# No display for the keyring's unlock prompt: a locked collection stays
# locked at once instead of waiting for someone to answer a prompt.
unset DISPLAY WAYLAND_DISPLAY

# Inside the session: the daemon in the foreground, so it can be stopped;
# the program once the daemon owns the Secret Service's name on the bus.
inside='
printf tavel | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
daemon=$!
tries=0
until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q true; do
  tries=$((tries + 1))
  if [ $tries -gt 100 ]; then echo "gnome-keyring did not start" >&2; kill $daemon; exit 1; fi
  sleep 0.05
done
status=0
"$@" || status=$?
kill $daemon 2>/dev/null || true
wait $daemon 2>/dev/null || true
exit $status
'
status=0
dbus-run-session -- sh -c "$inside" keyring "$@" || status=$?
exit $status
