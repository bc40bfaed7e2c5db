#!/usr/bin/env bash
# How `orbisk-cli calc --all` on PostgreSQL compares with the same run on SQLite. Runs itself
# beside a throwaway server that tests/postgres/run-on-postgres.sh starts, writes the benchmark
# league into both engines, then runs the calculation alternately on fresh copies (SQLite: a
# copied file; PostgreSQL: a database made from the league as its template), on a league never
# calculated and on one calculated before. Prints the median wall time of each, their ratio,
# and the command-line tool's CPU time (the server's work is not in it).
#
#   bench/postgres-ratio.sh [--build DIR] [--runs N] [--seasons S] [--players P]
#
# Use a Release build and run it alone on the machine.
set -euo pipefail
source "$(dirname "$0")/support/measure.sh"
[ ${#options[@]} -eq 0 ] || { echo "unknown argument: ${options[0]}" >&2; exit 2; }

if [ -z "${ORBISK_TEST_POSTGRES:-}" ]; then
  export ORBISK_BENCH_BUILD=$build ORBISK_BENCH_RUNS=$runs ORBISK_BENCH_SEASONS=$seasons \
    ORBISK_BENCH_PLAYERS=$players
  exec bash "$root/tests/postgres/run-on-postgres.sh" "$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
fi
require "$cli" "$writer"
server=$ORBISK_TEST_POSTGRES
sql() { PGOPTIONS="-c client_min_messages=warning" psql -q -X "${server}postgres" -c "$1" >/dev/null; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$writer" "$work/fresh.db" "$seasons" "$players"
cp "$work/fresh.db" "$work/calculated.db"
"$cli" --database "$work/calculated.db" calc --all >/dev/null
for league in fresh calculated; do
  sql "CREATE DATABASE $league"
  "$writer" "$server$league" "$seasons" "$players"
done
"$cli" --database "${server}calculated" calc --all >/dev/null

# Runs calc --all on a fresh copy of a league; appends "wall-seconds cpu-seconds" to a file.
measure() {
  local engine=$1 league=$2 out=$3 database
  if [ "$engine" = sqlite ]; then
    cp "$work/$league.db" "$work/run.db"
    database=$work/run.db
  else
    sql "DROP DATABASE IF EXISTS run"
    sql "CREATE DATABASE run TEMPLATE $league"
    database=${server}run
  fi
  /usr/bin/time -f '%e %U %S' -o "$work/time" "$cli" --database "$database" calc --all >/dev/null
  awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }' "$work/time" >>"$out"
}

echo "league: $seasons seasons x $players players; $runs runs each, alternating"
printf '%-12s %12s %12s %7s %14s %14s\n' league "sqlite [s]" "postgres [s]" ratio \
  "sqlite cpu [s]" "client cpu [s]"
for league in fresh calculated; do
  : >"$work/sqlite.$league"
  : >"$work/postgres.$league"
  for ((i = 0; i < runs; i++)); do
    measure sqlite "$league" "$work/sqlite.$league"
    measure postgres "$league" "$work/postgres.$league"
  done
  lite=$(median "$work/sqlite.$league" 1)
  pg=$(median "$work/postgres.$league" 1)
  printf '%-12s %12.3f %12.3f %7.2f %14.3f %14.3f\n' "$league" "$lite" "$pg" \
    "$(awk -v a="$pg" -v b="$lite" 'BEGIN { print a / b }')" \
    "$(median "$work/sqlite.$league" 2)" "$(median "$work/postgres.$league" 2)"
done
