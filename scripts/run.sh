#!/bin/sh
# Everything from a fresh Debian 12 machine to the running program.
# Without a configured serial port the program starts with a simulated radio
# attached (--demo), so a first run can read and write something.
set -e
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
scripts/build.sh
BUILD_DIR="${M52T_BUILD_DIR:-build}"
PROGRAM="$BUILD_DIR/dist/V200/m52t-cps"
SETUP="$BUILD_DIR/dist/language/mysetup.ini"
set --
if ! grep -qE '^comPortName=.+' "$SETUP" 2>/dev/null; then
  set -- --demo
fi
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ]; then
  echo "No display here: m52t-cps runs on a virtual X display (xvfb-run); close it with Ctrl+C." >&2
  exec xvfb-run -a "$PROGRAM" "$@"
fi
exec "$PROGRAM" "$@"
