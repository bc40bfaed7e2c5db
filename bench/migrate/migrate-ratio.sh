#!/usr/bin/env bash
# How `orbisk-cli migrate` compares with its floor: libmdb reading every table of the Access file
# (mdb-floor) plus the sqlite3 shell loading the same rows (the migrated league's .dump) into a
# fresh file. Runs both alternately and prints the median CPU time (user + system, the reader
# process included) of each, their ratio and the migration's peak memory.
#
#   bench/migrate/migrate-ratio.sh [--build DIR] [--runs N] [--mdb FILE]
#
# The league is ../shared/fixtures/mdb/bench100.mdb beside the main checkout (100 seasons x 127
# players) unless --mdb names another. Use a Release build and run it alone on the machine.
set -euo pipefail
source "$(dirname "$0")/../support/measure.sh"

mdb=
set -- "${options[@]+"${options[@]}"}"
while [ $# -gt 0 ]; do
  case $1 in
    --mdb) mdb=$2; shift 2 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done
if [ -z "$mdb" ]; then
  main=$(dirname "$(cd "$root" && git rev-parse --path-format=absolute --git-common-dir)")
  mdb=$main/../shared/fixtures/mdb/bench100.mdb
fi
floor=$build/bin/mdb-floor
require "$cli" "$floor" "$mdb"
command -v sqlite3 >/dev/null || { echo "missing: sqlite3" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cli" --database "$work/once.db" migrate --from "$mdb" >/dev/null
sqlite3 "$work/once.db" .dump >"$work/load.sql"

# Runs a command; appends "cpu-seconds peak-kB" to a file.
measure() {
  local out=$1
  shift
  rm -f "$work/run.db"
  /usr/bin/time -f '%U %S %M' -o "$work/time" "$@" >/dev/null
  awk '{ printf "%.3f %d\n", $1 + $2, $3 }' "$work/time" >>"$out"
}

: >"$work/migrate"
: >"$work/floor"
for ((i = 0; i < runs; i++)); do
  measure "$work/migrate" "$cli" --database "$work/run.db" migrate --from "$mdb"
  measure "$work/floor" sh -c '"$1" "$2" && sqlite3 "$3" <"$4"' floor "$floor" "$mdb" \
    "$work/run.db" "$work/load.sql"
done
migrate=$(median "$work/migrate" 1)
base=$(median "$work/floor" 1)
peak=$(awk '$2 > m { m = $2 } END { print m }' "$work/migrate")
echo "$(basename "$mdb"): $runs runs each, alternating"
printf '%12s %10s %7s %14s\n' "migrate [s]" "floor [s]" ratio "migrate peak"
printf '%12.3f %10.3f %7.2f %11d kB\n' "$migrate" "$base" \
  "$(awk -v a="$migrate" -v b="$base" 'BEGIN { print a / b }')" "$peak"
