#!/bin/sh
# Everything from a fresh Debian 12 machine to a finished test run.
set -e
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
scripts/build.sh
BUILD_DIR="${M52T_BUILD_DIR:-build}"
export QT_QPA_PLATFORM=offscreen
cd "$BUILD_DIR" && ctest --output-on-failure -j"$(nproc)" "$@"
