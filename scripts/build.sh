#!/bin/sh
# Configures and builds into ./build (override with M52T_BUILD_DIR); prints the
# compiler's output only when the build fails.
set -e
cd "$(dirname "$0")/.."
BUILD_DIR="${M52T_BUILD_DIR:-build}"
mkdir -p "$BUILD_DIR"
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > "$BUILD_DIR/configure.log" 2>&1 ||
    { cat "$BUILD_DIR/configure.log"; exit 1; }
fi
cmake --build "$BUILD_DIR" > "$BUILD_DIR/build.log" 2>&1 || { cat "$BUILD_DIR/build.log"; exit 1; }
