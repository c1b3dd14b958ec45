#!/usr/bin/env bash
# Renders every screen and state of the utility's window, from the real window under Xvfb (xcb,
# Mesa llvmpipe), into PNG files: <out>/<language>/<screen>.png for English, Arabic (right to
# left) and Japanese. Then checks that each expected file was made.
#
#   bash scripts/screenshots.sh <tst_ui executable> <output folder>
set -euo pipefail
runner=$1
out=$2
top=$(cd "$(dirname "$0")/.." && pwd)

languages=(en ar ja)
shots=(
    initializing initializing-error
    configure configure-entered configure-configuring configure-invalid-id configure-error
    configure-error-long
    configure-native
    restore restore-restoring restore-error restore-pin restore-pin-invalid restore-update
    restore-update-panel restore-devbuild restore-devbuild-panel restore-by-user
    preferences preferences-languages preferences-configured
    advanced-on advanced-tray-off advanced-launch-error
    log log-nowrap-end
)

rm -rf "$out"
mkdir -p "$out"
export BREVANE_SCREENSHOT_DIR=$out
bash "$top/scripts/xvfb-session.sh" \
    bash "$top/scripts/isolated.sh" "$runner" -input "$top/tests/ui/tst_screens.qml"

missing=0
for language in "${languages[@]}"; do
    for shot in "${shots[@]}"; do
        if [[ ! -s "$out/$language/$shot.png" ]]; then
            echo "missing: $language/$shot.png" >&2
            missing=$((missing + 1))
        fi
    done
done
made=$(find "$out" -name '*.png' | wc -l)
echo "$made screenshots in $out, $missing missing"
[[ $missing -eq 0 ]]
