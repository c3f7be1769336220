#!/bin/sh
# Installs the Debian 12 packages the build and the tests need; silent and
# quick when they are all there already. M52T_EXTRA_PACKAGES adds more (the
# fuzz script's clang).
set -e
PACKAGES="g++ cmake ninja-build qt6-base-dev qt6-serialport-dev xvfb xauth fonts-dejavu-core fonts-wqy-microhei poppler-utils dpkg-dev desktop-file-utils appstream ${M52T_EXTRA_PACKAGES:-}"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
echo "Installing:$missing" >&2
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq >/dev/null
$SUDO apt-get install -y -qq --no-install-recommends $missing >/dev/null
