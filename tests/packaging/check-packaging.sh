#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that the programs start from there and
# that the desktop entry validates; builds the .deb and checks the files it holds.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
for program in orbisk orbisk-cli; do
  version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$work/prefix/bin/$program" --version)
  echo "$program --version: $version"
  [[ $version == *"$(sed -n 's/^project(OrbiskStatistik VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")"* ]]
done
desktop-file-validate "$work/prefix/share/applications/orbisk.desktop"
test -s "$work/prefix/share/icons/hicolor/scalable/apps/orbisk.svg"
test -s "$work/prefix/share/doc/orbisk/README.md"

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/orbisk_*_amd64.deb)
echo "built $(basename "$deb")"
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/orbisk ./usr/bin/orbisk-cli ./usr/bin/orbisk-reader \
            ./usr/share/applications/orbisk.desktop \
            ./usr/share/icons/hicolor/scalable/apps/orbisk.svg ./usr/share/doc/orbisk/README.md; do
  grep -q " $file\$" <<<"$contents" || { echo "missing in the package: $file"; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6widgets6 libqt6sql6-sqlite qt6-translations-l10n libmdb3; do
  grep -q "$package" <<<"$depends" || { echo "no dependency on $package"; exit 1; }
done
echo "packaging ok"
