#!/usr/bin/env bash
# Takes a screenshot of each page of the settings dialog under a virtual
# display: runs the click-through test on tavelsettings started alone (its
# own empty home folder, the default settings), which reaches every page by
# real clicks on the arrows and page buttons and captures each as
# page-<name>.png.
#
# Usage: scripts/screenshot-pages.sh [BUILD_DIR [OUTPUT_DIR]]
# Defaults: build/debug, resources/screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/debug}
output=$(realpath -m "${2:-resources/screenshots}")
program=$build/settings/tavelsettings
[[ -x $program ]] || { echo "screenshot-pages: build $program first" >&2; exit 1; }

tests/support/run-with-display.sh tests/e2e/pages-e2e.sh --shots "$output" "$program"
ls "$output"/page-*.png
