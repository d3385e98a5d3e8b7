#!/usr/bin/env bash
# Sets up a fresh machine, builds the driver and runs its main job on the
# bundled sample input: the sample PostScript job printed through the CUPS
# filter with the sample settings, as CUPS would run it for the printer.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVEL_TESTS=OFF
cmake --build build/release

# The job options a print ticket with the sample settings gives the filter.
options=$(build/release/tools/tavelcore/tavelcore options < resources/samples/sample-settings.txt)
printed=build/release/sample-job.prn
PPD=resources/ppd/tavel-vrt4400.ppd build/release/filter/tavelfilter \
  1 "$(id -un)" "tavel sample job" 1 "$options" resources/samples/sample-job.ps > "$printed"
echo "The printer-ready job (PJL header and PostScript) is in $printed"
