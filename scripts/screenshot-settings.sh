#!/usr/bin/env bash
# Takes a screenshot of the settings application's main dialog under a
# virtual display: starts tavelsettings alone (default settings, its own
# empty home folder), waits for the dialog, captures it and cancels it.
#
# Usage: scripts/screenshot-settings.sh [TAVELSETTINGS [OUTPUT.png]]
# Defaults: build/debug/settings/tavelsettings and
# resources/screenshots/main-dialog.png.
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-build/debug/settings/tavelsettings}
output=${2:-resources/screenshots/main-dialog.png}
mkdir -p "$(dirname "$output")"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

export TAVEL_SHOT_PROGRAM=$program TAVEL_SHOT_OUTPUT=$output TAVEL_SHOT_HOME=$home
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c '
  set -euo pipefail
  unset TAVELPDECONNECTION
  HOME=$TAVEL_SHOT_HOME "$TAVEL_SHOT_PROGRAM" 2>/dev/null &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --class tavelsettings | head -n 1)
  sleep 1
  import -window "$window" "$TAVEL_SHOT_OUTPUT"
  xdotool key Escape
  wait "$pid" || true
'
echo "wrote $output"
