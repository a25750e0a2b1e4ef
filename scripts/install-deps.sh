#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Pelagrix needs.
# Packages already present are skipped, so a second run costs a few seconds.
set -euo pipefail

PAKETE=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-svg-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-documentation-tools qt6-translations-l10n
  libqt6svg6
  libbenchmark-dev libgtest-dev libnova-dev liberfa-dev
  tzdata fonts-liberation fonts-dejavu-core poppler-utils gpsbabel
  xvfb xauth x11-xkb-utils xdotool imagemagick
  desktop-file-utils appstream librsvg2-bin dpkg-dev
)

fehlend=()
for p in "${PAKETE[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done

if [ ${#fehlend[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
fi
