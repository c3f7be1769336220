#!/bin/sh
# Everything from a fresh Debian 12 machine to the running program.
set -e
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
scripts/build.sh
BUILD_DIR="${M52T_BUILD_DIR:-build}"
exec "$BUILD_DIR/dist/V200/m52t-cli" --version "$@"
