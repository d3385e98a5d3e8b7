#!/bin/sh
# Runs a GUI test program under its own virtual X display (Xvfb), which
# xvfb-run starts on a free display number and stops afterwards, with a home
# folder of its own (own-home.sh). Under the
# leak checker, what the desktop libraries keep for the process's life is
# not reported.
here=$(cd "$(dirname "$0")" && pwd)
LSAN_OPTIONS="suppressions=$here/lsan-toolkit.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS
exec "$here/own-home.sh" xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$@"
