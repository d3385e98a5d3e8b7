#!/usr/bin/env bash
# No program or library the build makes searches the current folder for
# libraries: an empty element in a run path (at its start, at its end, or
# between two colons) means the working folder to the loader, so whoever
# controls the folder a program is started in would choose its libraries.
# Every ELF file below each folder given is read, programs and shared
# objects alike.
#
# usage: runpath-test.sh FOLDER...
set -uo pipefail

checked=0
failures=0
while IFS= read -r -d '' file; do
  [[ $(head -c 4 "$file" 2>/dev/null | od -An -c | tr -d ' ') == 177ELF ]] || continue
  checked=$((checked + 1))
  while IFS= read -r path; do
    if [[ -z $path || $path == :* || $path == *: || $path == *::* ]]; then
      echo "FAIL: $file searches the current folder: run path [$path]" >&2
      failures=$((failures + 1))
    fi
  done < <(readelf -d "$file" 2>/dev/null | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*: \[\(.*\)\]$/\2/p')
done < <(find "$@" -type f \( -perm -u+x -o -name '*.so' -o -name '*.so.*' \) ! -path '*/CMakeFiles/*' -print0)

((checked > 0)) || { echo "FAIL: no ELF file found in $*" >&2; exit 1; }
((failures == 0)) || exit 1
echo "PASS: $checked ELF files, no run path with an empty element"
