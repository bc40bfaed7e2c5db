#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need.
# Idempotent: installs only what is missing, running apt-get update once when needed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql qt6-charts-dev libqt6opengl6-dev
  libqt6svg6 qt6-qpa-plugins qt6-translations-l10n libgl-dev
  libfreexl-dev libgsf-1-dev liborcus-dev libboost-dev libzip-dev libsqlite3-dev mdbtools-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  sqlite3 postgresql xvfb xauth fonts-dejavu-core poppler-utils
  desktop-file-utils dpkg-dev file chromium
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  echo "setup: installing ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
