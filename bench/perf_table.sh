#!/usr/bin/env bash
# Prints the table of large-project speeds: pandolin-cli readme (Shift-JIS,
# UTF-8 and Markdown), convert, export, import and scan, each timed side by
# side with cat copying the same input and output bytes (find on the same
# folder for scan; the UTF-8 and Markdown ReadMes with the one before),
# as the median of several alternating runs, with the ratio and peak memory,
# at 100,000 and 1,000,000 items; then the ReadMes, export and import again
# on a project whose names and comments are all Japanese. Ratios only mean something on one machine
# in one run; the seconds are shown for reference.
# Usage: bench/perf_table.sh [--runs N] [--sizes "100000 1000000"] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=5
sizes="100000 1000000"
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --sizes) sizes=$2; shift 2 ;;
    *) break ;;
  esac
done
build=${1:-build}
cmake --build "$build" --target benchmarks >/dev/null
cli="$(pwd)/$build/src/cli/pandolin-cli"
work=$(mktemp -d)
# The built-in defaults, whatever the user's profile holds.
export XDG_CONFIG_HOME="$work/config"
trap 'rm -rf "$work"' EXIT

# Runs a shell command line once, leaving "seconds peak-KiB" in $work/one.
run_once() {
  local start end
  start=$EPOCHREALTIME
  /usr/bin/time -f "%M" -o "$work/kb" sh -c "$1" >/dev/null 2>&1
  end=$EPOCHREALTIME
  echo "$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.4f", e - s }') $(cat "$work/kb")" >"$work/one"
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

# Times the command line against the reference command line, alternating
# runs after one warm-up of each. Prints "command-s reference-s peak-KiB"
# (medians; the peak is the command's largest).
side_by_side() {
  local command=$1 reference=$2
  : >"$work/a"
  : >"$work/b"
  run_once "$command"
  run_once "$reference"
  for _ in $(seq "$runs"); do
    run_once "$command"
    cat "$work/one" >>"$work/a"
    run_once "$reference"
    cat "$work/one" >>"$work/b"
  done
  echo "$(cut -d' ' -f1 "$work/a" | median) $(cut -d' ' -f1 "$work/b" | median) $(cut -d' ' -f2 "$work/a" | sort -n | tail -1)"
}

size_of() { stat -c %s "$1"; }

# One row: label, command seconds, reference seconds, reference name, peak
# KiB, bytes in and out (0 to leave the memory ratio out).
row() {
  awk -v label="$1" -v c="$2" -v r="$3" -v ref="$4" -v kb="$5" -v bytes="$6" 'BEGIN {
    memory = bytes > 0 ? sprintf("%5.2f x in+out", kb * 1024 / bytes) : ""
    printf "  %-28s %7.3f s  %-22s %7.3f s  %6.2f x   peak %7.1f MB  %s\n", label, c, ref, r, (r > 0 ? c / r : 0), kb / 1024, memory
  }'
}

catting() { printf "cat '%s' > '%s'; cat '%s' > '%s'" "$1" "$work/c1" "$2" "$work/c2"; }

idle_kb=$(run_once "'$cli' --version" && cut -d' ' -f2 "$work/one")
awk -v runs="$runs" -v kb="$idle_kb" 'BEGIN {
  printf "pandolin-cli, median of %d runs each; peak memory of pandolin-cli --version: %.1f MB\n", runs, kb / 1024 }'

for items in $sizes; do
  project="$work/p.pdl"
  readme="$work/ReadMe.txt"
  json="$work/p.json"
  "$build/bench/make_large_project" "$items" "$project"
  "$cli" readme "$project" -o "$readme"
  "$cli" export "$project" -o "$json"
  "$build/bench/make_large_project" "$items" "$work/tiny.pdl" --tiny
  p=$(size_of "$project") r=$(size_of "$readme") j=$(size_of "$json") t=$(size_of "$work/tiny.pdl")
  awk -v n="$items" -v p="$p" -v r="$r" -v j="$j" -v t="$t" 'BEGIN {
    printf "\n%d items: project %.1f MB, ReadMe %.1f MB, JSON %.1f MB, project of tiny records %.1f MB\n",
      n, p / 1048576, r / 1048576, j / 1048576, t / 1048576 }'

  read -r sjis_s cat_s kb < <(side_by_side "'$cli' readme '$project' -o '$readme'" "$(catting "$project" "$readme")")
  row "readme (Shift-JIS)" "$sjis_s" "$cat_s" "cat in+out" "$kb" $((p + r))
  read -r utf8_s sjis_s kb < <(side_by_side "'$cli' readme '$project' -o '$work/u.txt' --encoding utf-8" \
    "'$cli' readme '$project' -o '$readme'")
  row "readme --encoding utf-8" "$utf8_s" "$sjis_s" "readme (Shift-JIS)" "$kb" $((p + $(size_of "$work/u.txt")))
  read -r md_s utf8_s kb < <(side_by_side "'$cli' readme '$project' -o '$work/m.md' --format markdown" \
    "'$cli' readme '$project' -o '$work/u.txt' --encoding utf-8")
  row "readme --format markdown" "$md_s" "$utf8_s" "readme (UTF-8)" "$kb" $((p + $(size_of "$work/m.md")))
  read -r s cat_s kb < <(side_by_side "'$cli' convert '$project' '$work/copy.pdl'" "$(catting "$project" "$project")")
  row "convert" "$s" "$cat_s" "cat in+out" "$kb" $((2 * p))
  read -r s cat_s kb < <(side_by_side "'$cli' export '$project' -o '$json'" "$(catting "$project" "$json")")
  row "export" "$s" "$cat_s" "cat in+out" "$kb" $((p + j))
  read -r s cat_s kb < <(side_by_side "'$cli' import '$json' -o '$work/back.pdl'" "$(catting "$json" "$project")")
  row "import" "$s" "$cat_s" "cat in+out" "$kb" $((p + j))
  read -r s cat_s kb < <(side_by_side "'$cli' convert '$work/tiny.pdl' '$work/tiny2.pdl'" "$(catting "$work/tiny.pdl" "$work/tiny.pdl")")
  row "convert (tiny records)" "$s" "$cat_s" "cat in+out" "$kb" $((2 * t))
  awk -v kb="$kb" -v idle="$idle_kb" -v t="$t" 'BEGIN {
    printf "  %-28s peak above --version: %.2f x the file\n", "", (kb - idle) * 1024 / t }'
  # Reading alone: the project opened as both programs open it, nothing written.
  read -r s cat_s kb < <(side_by_side "'$build/bench/read_project' '$work/tiny.pdl'" "cat '$work/tiny.pdl' > '$work/c1'")
  read_idle_kb=$(run_once "'$build/bench/read_project' examples/sample.pdl" && cut -d' ' -f2 "$work/one")
  row "read (tiny records)" "$s" "$cat_s" "cat in" "$kb" "$t"
  awk -v kb="$kb" -v idle="$read_idle_kb" -v t="$t" 'BEGIN {
    printf "  %-28s peak above reading the sample: %.2f x the file\n", "", (kb - idle) * 1024 / t }'

  folder="$work/folder"
  python3 bench/gen_scan_folder.py "$folder" --entries "$items" >/dev/null
  cp examples/sample.pdl "$work/scan.pdl"
  read -r s find_s kb < <(side_by_side "'$cli' scan '$work/scan.pdl' '$folder'" "find '$folder'")
  row "scan of $items entries" "$s" "$find_s" "find" "$kb" 0
  rm -rf "$folder"

  # Every name 10 to 40 kanji and kana, a Japanese comment on every item:
  # every text is converted, and the file tree's columns are measured.
  "$build/bench/make_large_project" "$items" "$work/ja.pdl" --japanese
  "$cli" readme "$work/ja.pdl" -o "$work/ja.txt"
  "$cli" export "$work/ja.pdl" -o "$work/ja.json"
  p=$(size_of "$work/ja.pdl") r=$(size_of "$work/ja.txt") j=$(size_of "$work/ja.json")
  awk -v n="$items" -v p="$p" -v r="$r" -v j="$j" 'BEGIN {
    printf "%d items of Japanese names and comments: project %.1f MB, ReadMe %.1f MB, JSON %.1f MB\n",
      n, p / 1048576, r / 1048576, j / 1048576 }'
  read -r s cat_s kb < <(side_by_side "'$cli' readme '$work/ja.pdl' -o '$work/ja.txt'" "$(catting "$work/ja.pdl" "$work/ja.txt")")
  row "readme (Shift-JIS)" "$s" "$cat_s" "cat in+out" "$kb" $((p + r))
  read -r utf8_s sjis_s kb < <(side_by_side "'$cli' readme '$work/ja.pdl' -o '$work/ja-u.txt' --encoding utf-8" \
    "'$cli' readme '$work/ja.pdl' -o '$work/ja.txt'")
  row "readme --encoding utf-8" "$utf8_s" "$sjis_s" "readme (Shift-JIS)" "$kb" $((p + $(size_of "$work/ja-u.txt")))
  read -r md_s utf8_s kb < <(side_by_side "'$cli' readme '$work/ja.pdl' -o '$work/ja.md' --format markdown" \
    "'$cli' readme '$work/ja.pdl' -o '$work/ja-u.txt' --encoding utf-8")
  row "readme --format markdown" "$md_s" "$utf8_s" "readme --encoding utf-8" "$kb" $((p + $(size_of "$work/ja.md")))
  read -r s cat_s kb < <(side_by_side "'$cli' export '$work/ja.pdl' -o '$work/ja.json'" "$(catting "$work/ja.pdl" "$work/ja.json")")
  row "export" "$s" "$cat_s" "cat in+out" "$kb" $((p + j))
  read -r s cat_s kb < <(side_by_side "'$cli' import '$work/ja.json' -o '$work/ja-back.pdl'" "$(catting "$work/ja.json" "$work/ja.pdl")")
  row "import" "$s" "$cat_s" "cat in+out" "$kb" $((p + j))
  rm -f "$work"/ja*
done
