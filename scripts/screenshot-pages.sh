#!/usr/bin/env bash
# Takes a screenshot of pages of the settings dialog under a virtual
# display: runs the pages' window test, which shows every page through its
# button, with TAVEL_SHOT_DIR set, so that it captures each page it shows
# as page-<name>.png.
#
# Usage: scripts/screenshot-pages.sh [BUILD_DIR [OUTPUT_DIR [PanelClass...]]]
# Defaults: build/debug, resources/screenshots, every page.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/debug}
output=$(realpath -m "${2:-resources/screenshots}")
shift $(( $# > 2 ? 2 : $# ))
mkdir -p "$output"
program=$build/tests/settings/panels/settings_pages_gui_tests
[[ -x $program ]] || { echo "screenshot-pages: build $program first" >&2; exit 1; }

export TAVEL_SHOT_DIR=$output TAVEL_SHOT_PAGES="$*"
tests/support/run-with-display.sh "$program" --gtest_filter='Pages.*'
ls "$output"/page-*.png
