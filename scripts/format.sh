#!/usr/bin/env bash
# Formats the C and C++ sources of the tree with the repository's .clang-format; with --check
# changes nothing and fails when a file is not formatted.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.c')
if [ "${1:-}" = "--check" ]; then
    if ! clang-format --dry-run --Werror "${files[@]}"; then
        echo "Some sources are not formatted; run: bash scripts/format.sh" >&2
        exit 1
    fi
else
    clang-format -i "${files[@]}"
fi
