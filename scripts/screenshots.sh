#!/bin/sh
# Screenshots of the program's windows in English and Chinese, taken on a
# virtual X display, and pictures of the printed report, into
# build/screenshots/.
set -e
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
scripts/build.sh
BUILD_DIR="${M52T_BUILD_DIR:-build}"
mkdir -p "$BUILD_DIR/screenshots"
xvfb-run -a -s "-screen 0 1400x900x24" sh -c "
  '$BUILD_DIR/tools/m52t-screenshots' '$BUILD_DIR/screenshots' &&
  '$BUILD_DIR/tools/screenshot_grid' '$BUILD_DIR/dist/V200/language' '$BUILD_DIR/screenshots'"
# The printed report: a list, a detail and a settings page in both languages.
"$BUILD_DIR/tools/report_pictures" "$BUILD_DIR/screenshots"
