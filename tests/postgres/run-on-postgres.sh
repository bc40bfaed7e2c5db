#!/usr/bin/env bash
# Runs test executables against a throwaway PostgreSQL server: initdb into a temporary folder,
# a server on a free loopback port, ORBISK_TEST_POSTGRES pointing at it, and everything removed
# afterwards. Exits 77 (skipped) when PostgreSQL is not installed.
set -euo pipefail

bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
  echo "PostgreSQL ist nicht installiert; übersprungen."
  exit 77
fi

dir=$(mktemp -d)
as_owner=()
if [ "$(id -u)" -eq 0 ]; then
  # initdb refuses to run as root.
  chown postgres "$dir"
  as_owner=(runuser -u postgres --)
fi
stop() {
  "${as_owner[@]}" "$bin/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$dir"
}
trap stop EXIT

"${as_owner[@]}" "$bin/initdb" -D "$dir/data" -A trust -U postgres -E UTF8 --no-locale >/dev/null
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
"${as_owner[@]}" "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w \
  -o "-p $port -k $dir -c listen_addresses=127.0.0.1 -c fsync=off -c synchronous_commit=off" \
  start >/dev/null

export ORBISK_TEST_POSTGRES="postgresql://postgres@127.0.0.1:$port/"
status=0
for test in "$@"; do
  echo "== $(basename "$test") auf PostgreSQL"
  "$test" || status=1
done
exit $status
