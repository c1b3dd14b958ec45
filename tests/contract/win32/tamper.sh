#!/bin/sh
# tamper.sh IN OUT: copies a signed executable and changes one byte of its DOS stub text, which
# the Authenticode digest covers but the loader never reads.
set -eu
cp "$1" "$2.tmp"
offset=$(grep -obUa "This program" "$2.tmp" | head -n 1 | cut -d: -f1)
[ -n "$offset" ]
printf 'X' | dd of="$2.tmp" bs=1 seek="$offset" conv=notrunc status=none
mv "$2.tmp" "$2"
