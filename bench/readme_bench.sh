#!/usr/bin/env bash
# Times pandolin-cli readme (Shift-JIS and UTF-8), convert, export and import on
# generated projects of 100,000 and 1,000,000 tree items, with peak memory,
# against cat copying the same input and output bytes. Usage: bench/readme_bench.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target benchmarks >/dev/null
cli="$build/src/cli/pandolin-cli"
work=$(mktemp -d)
# The built-in defaults, whatever the user's profile holds.
export XDG_CONFIG_HOME="$work/config"
trap 'rm -rf "$work"' EXIT

# Prints "seconds peak-KiB" of one run of the command.
measure() {
  /usr/bin/time -f "%e %M" -o "$work/time" "$@" >/dev/null
  cat "$work/time"
}

for items in 100000 1000000; do
  project="$work/p$items.pdl"
  "$build/bench/make_large_project" "$items" "$project"
  "$cli" readme "$project" -o "$work/ReadMe.txt"
  read -r readme_s readme_kb < <(measure "$cli" readme "$project" -o "$work/ReadMe.txt")
  read -r utf8_s utf8_kb < <(measure "$cli" readme "$project" -o "$work/ReadMe-utf8.txt" --encoding utf-8)
  read -r convert_s convert_kb < <(measure "$cli" convert "$project" "$work/copy.pdl")
  read -r export_s export_kb < <(measure "$cli" export "$project" -o "$work/p.json")
  read -r import_s import_kb < <(measure "$cli" import "$work/p.json" -o "$work/back.pdl")
  read -r cat_s _ < <(measure sh -c "cat '$project' > '$work/c1'; cat '$work/ReadMe.txt' > '$work/c2'")
  awk -v n="$items" -v p="$(stat -c %s "$project")" -v r="$(stat -c %s "$work/ReadMe.txt")" \
      -v rs="$readme_s" -v rk="$readme_kb" -v us="$utf8_s" -v uk="$utf8_kb" -v cs="$convert_s" -v ck="$convert_kb" -v c="$cat_s" \
      -v es="$export_s" -v ek="$export_kb" -v is="$import_s" -v ik="$import_kb" -v j="$(stat -c %s "$work/p.json")" 'BEGIN {
    printf "%8d items: project %.1f MB, ReadMe %.1f MB\n", n, p / 1048576, r / 1048576
    printf "   readme  %6.2f s  peak %7.1f MB\n", rs, rk / 1024
    printf "   readme in UTF-8 %6.2f s  peak %7.1f MB\n", us, uk / 1024
    printf "   convert %6.2f s  peak %7.1f MB\n", cs, ck / 1024
    printf "   export  %6.2f s  peak %7.1f MB (JSON %.1f MB)\n", es, ek / 1024, j / 1048576
    printf "   import  %6.2f s  peak %7.1f MB\n", is, ik / 1024
    printf "   cat of input and output %6.2f s (readme takes %.1f times as long)\n", c, (c > 0 ? rs / c : 0)
  }'
done
