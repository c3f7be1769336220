#!/bin/sh
# Builds and renders the channel grid and the channel edit dialog, English
# and Chinese, into <build>/screenshots/ (no display needed).
set -e
cd "$(dirname "$0")/.."
BUILD_DIR="${M52T_BUILD_DIR:-build}"
scripts/build.sh
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
"$BUILD_DIR/bench/screenshot_grid" "$BUILD_DIR/dist/V200/language" "$BUILD_DIR/screenshots"
