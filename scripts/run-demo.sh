#!/usr/bin/env bash
# Sets the machine up, builds, creates a demo league (once) and starts the desktop program on
# it. Without a display it says so and prints a season table in the terminal instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORBISK_BUILD_DIR:-$root/build}
league=${ORBISK_DEMO_LEAGUE:-$build/demo-league}
bash "$root/scripts/build.sh"
cli="$build/bin/orbisk-cli"
if [ ! -f "$league/database/orbisk.db" ]; then
  mkdir -p "$league"
  "$cli" --league "$league" demo
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Kein Bildschirm gefunden (DISPLAY ist nicht gesetzt): das Programm kann kein Fenster öffnen."
  echo "Statt dessen die Punkte der ersten Saison der Demo-Liga $league:"
  echo
  "$cli" --league "$league" show punkte --format text
  exit 0
fi
cd "$league"
exec "$build/bin/orbisk" -import "$@"
