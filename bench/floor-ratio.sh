#!/usr/bin/env bash
# How `orbisk-cli calc --all` compares with the SQLite floor: the sqlite3 shell doing the same
# reads and writes in one transaction with no computation (sqlite_floor.py). Builds a league
# with the benchmark generator, then runs the calculation and the floor alternately on fresh
# copies, on a league never calculated and on one calculated before, and prints the median CPU
# time (user + system) of each, their ratio and the calculation's peak memory.
#
#   bench/floor-ratio.sh [--build DIR] [--runs N] [--seasons S] [--players P] [--floor FILE]
#
# Use a Release build and run it alone on the machine, e.g. under
# `flock /tmp/orbisk-cpu.lock`. The floor script is looked for beside the main checkout
# (../shared/bench/sqlite_floor.py) unless --floor names it.
set -euo pipefail
source "$(dirname "$0")/support/measure.sh"

floor=
set -- "${options[@]+"${options[@]}"}"
while [ $# -gt 0 ]; do
  case $1 in
    --floor) floor=$2; shift 2 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done
if [ -z "$floor" ]; then
  main=$(dirname "$(cd "$root" && git rev-parse --path-format=absolute --git-common-dir)")
  floor=$main/../shared/bench/sqlite_floor.py
fi
require "$cli" "$writer" "$floor"
command -v sqlite3 >/dev/null || { echo "missing: sqlite3" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$writer" "$work/fresh.db" "$seasons" "$players"
cp "$work/fresh.db" "$work/calculated.db"
"$cli" --database "$work/calculated.db" calc --all >/dev/null
python3 "$floor" "$work/fresh.db" >"$work/floor-fresh.sql"
python3 "$floor" "$work/calculated.db" >"$work/floor-calculated.sql"

# Runs a command on a fresh copy of a league; appends "cpu-seconds peak-kB" to a file.
measure() {
  local league=$1 out=$2
  shift 2
  cp "$work/$league.db" "$work/run.db"
  /usr/bin/time -f '%U %S %M' -o "$work/time" "$@" >/dev/null
  awk '{ printf "%.3f %d\n", $1 + $2, $3 }' "$work/time" >>"$out"
}

echo "league: $seasons seasons x $players players; $runs runs each, alternating"
printf '%-14s %10s %10s %7s %12s\n' league "calc [s]" "floor [s]" ratio "calc peak"
for league in fresh calculated; do
  : >"$work/calc.$league"
  : >"$work/floor.$league"
  for ((i = 0; i < runs; i++)); do
    measure "$league" "$work/calc.$league" "$cli" --database "$work/run.db" calc --all
    measure "$league" "$work/floor.$league" sh -c 'sqlite3 "$1" <"$2"' floor "$work/run.db" \
      "$work/floor-$league.sql"
  done
  calc=$(median "$work/calc.$league" 1)
  base=$(median "$work/floor.$league" 1)
  peak=$(awk '$2 > m { m = $2 } END { print m }' "$work/calc.$league")
  printf '%-14s %10.3f %10.3f %7.2f %9d kB\n' "$league" "$calc" "$base" \
    "$(awk -v a="$calc" -v b="$base" 'BEGIN { print a / b }')" "$peak"
done
