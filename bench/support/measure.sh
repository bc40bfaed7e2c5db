# Shared by the scripts that compare calc --all with a yardstick (floor-ratio.sh,
# postgres-ratio.sh): their common options and the median of measured figures. Source it.
#
#   --build DIR    a Release build with orbisk-cli and write-bench-league (build-release)
#   --runs N       runs of each side (5)
#   --seasons S, --players P   the generated league (100 x 127)
# Options this file does not know are left in the array `options`.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${ORBISK_BENCH_BUILD:-$root/build-release}
runs=${ORBISK_BENCH_RUNS:-5}
seasons=${ORBISK_BENCH_SEASONS:-100}
players=${ORBISK_BENCH_PLAYERS:-127}
options=()
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --seasons) seasons=$2; shift 2 ;;
    --players) players=$2; shift 2 ;;
    *) options+=("$1"); shift ;;
  esac
done
cli=$build/bin/orbisk-cli
writer=$build/bin/write-bench-league

# Fails unless every named file exists.
require() {
  local tool
  for tool in "$@"; do
    [ -e "$tool" ] || { echo "missing: $tool" >&2; exit 2; }
  done
}

# The median of column COLUMN of the numbers in FILE.
median() {
  sort -n -k"$2" "$1" |
    awk -v k="$2" '{ v[NR] = $k } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
