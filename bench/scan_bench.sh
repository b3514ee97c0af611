#!/usr/bin/env bash
# Times pandolin-cli scan on a generated folder of 100,000 entries (with
# --million, 1,000,000 as well) against find on the same folder, and scan
# followed by readme against tree -a writing to a file, with peak memory.
# Each command runs once to warm the cache, then the best of five runs counts.
# Usage: bench/scan_bench.sh [--million] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
sizes=(100000)
if [ "${1:-}" = "--million" ]; then
  sizes+=(1000000)
  shift
fi
build=${1:-build}
cmake --build "$build" --target pandolin-cli >/dev/null
cli="$build/src/cli/pandolin-cli"

if ! command -v tree >/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends tree >/dev/null
fi

work=$(mktemp -d)
# The built-in defaults, whatever the user's profile holds.
export XDG_CONFIG_HOME="$work/config"
trap 'rm -rf "$work"' EXIT

# Prints "seconds peak-KiB" of the fastest of five runs of the command line,
# after one run that warms the cache.
measure() {
  sh -c "$1" >/dev/null 2>&1
  for _ in 1 2 3 4 5; do
    /usr/bin/time -f "%e %M" -o "$work/time" sh -c "$1" >/dev/null 2>&1
    cat "$work/time"
  done | sort -n | head -1
}

for entries in "${sizes[@]}"; do
  folder="$work/folder$entries"
  python3 bench/gen_scan_folder.py "$folder" --entries "$entries" >/dev/null
  project="$work/project.pdl"
  cp examples/sample.pdl "$project"
  read -r find_s find_kb < <(measure "find '$folder'")
  read -r scan_s scan_kb < <(measure "'$cli' scan '$project' '$folder'")
  read -r readme_s readme_kb < <(measure "'$cli' readme '$project' -o '$work/ReadMe.txt'")
  read -r both_s _ < <(measure "'$cli' scan '$project' '$folder' && '$cli' readme '$project' -o '$work/ReadMe.txt'")
  read -r tree_s tree_kb < <(measure "tree -a '$folder' > '$work/tree.txt'")
  awk -v n="$entries" -v fs="$find_s" -v fk="$find_kb" -v ss="$scan_s" -v sk="$scan_kb" -v rs="$readme_s" \
      -v rk="$readme_kb" -v bs="$both_s" -v ts="$tree_s" -v tk="$tree_kb" 'BEGIN {
    printf "%8d entries\n", n
    printf "   find            %6.2f s  peak %7.1f MB\n", fs, fk / 1024
    printf "   scan            %6.2f s  peak %7.1f MB  (%.2f times find; goal at most 1.2)\n", ss, sk / 1024, (fs > 0 ? ss / fs : 0)
    printf "   readme          %6.2f s  peak %7.1f MB\n", rs, rk / 1024
    printf "   scan + readme   %6.2f s                 (%.2f of tree; goal at most 0.25)\n", bs, (ts > 0 ? bs / ts : 0)
    printf "   tree -a > file  %6.2f s  peak %7.1f MB\n", ts, tk / 1024
  }'
done
