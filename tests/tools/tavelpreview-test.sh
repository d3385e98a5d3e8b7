#!/bin/sh
# tavelpreview writes a PNG of the preview asked for, fitted into the area for
# the main preview, and refuses an unknown kind or a missing record.
set -eu
tool=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf 'NUpCount=2\nDuplex=1\nStaple=4\n' > "$dir/record.txt"

env -u DISPLAY "$tool" main "$dir/record.txt" "$dir/main.png" 201x301
head -c 8 "$dir/main.png" | od -An -c | grep -q 'P   N   G' || { echo "no PNG written"; exit 1; }
size=$(od -An -tu1 -j16 -N8 "$dir/main.png" | tr -s ' ' | sed 's/^ //')
[ "$size" = "0 0 0 200 0 0 1 5" ] || { echo "unexpected size bytes: $size"; exit 1; }

env -u DISPLAY "$tool" cover - "$dir/cover.png" < "$dir/record.txt"
[ -s "$dir/cover.png" ] || { echo "no cover picture"; exit 1; }

if env -u DISPLAY "$tool" nonsense "$dir/record.txt" "$dir/x.png" 2>/dev/null; then echo "unknown kind accepted"; exit 1; fi
if env -u DISPLAY "$tool" main "$dir/none.txt" "$dir/x.png" 2>/dev/null; then echo "missing record accepted"; exit 1; fi
echo ok
