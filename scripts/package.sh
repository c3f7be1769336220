#!/bin/sh
# Builds the Debian package m52t-cps_<version>_<arch>.deb into the build folder.
set -e
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
scripts/build.sh
BUILD_DIR="${M52T_BUILD_DIR:-build}"
cd "$BUILD_DIR"
cpack -G DEB > cpack.log 2>&1 || { cat cpack.log; exit 1; }
ls -1 "$(pwd)"/m52t-cps_*.deb
