#!/usr/bin/env bash
# Times the main window (offscreen) on a generated project of 1,000,000 tree
# items with Japanese names and a Japanese comment on every item with the
# text preview, and on one of 20,000 with the Markdown one (whose page is
# laid out whole at every refresh, about a minute at a million): a key to
# the preview in a form field and in a file comment, the longest stall
# while typing, the memory after refreshes, expand all and Delete.
#
# Release, 1,000,000 items (text), on a shared machine of 15 cores; medians
# (ranges) of 10 keys over several runs, and before the preview replaced only
# what changed and stopped holding the file tree's listing:
#   a key in a form field until the preview shows it   3.6–5.3 ms (3.2–20)   was 776–830 ms
#     the longest stall of the window meanwhile        1.6–2.0 ms (1.1–2.1)  was 22–27 ms
#   a key in a file comment until the preview shows it 18–30 ms (16–61)      was 749–818 ms
#     the longest stall of the window meanwhile        1.6–1.9 ms (1.4–33)   was 22–26 ms
#   memory after 28 refreshes                          218 MB, 1.42 x the 153 MB after opening; was 2.58 x
# The Markdown preview of 20,000 items, made whole at every key: a key
# 1.2 s, the longest stall 99 ms, memory 4.1 x the 39 MB after opening.
#
# Usage: bench/preview_bench.sh [--items N] [--markdown-items N] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
items=1000000
markdown_items=20000
while [ $# -gt 0 ]; do
  case "$1" in
    --items) items=$2; shift 2 ;;
    --markdown-items) markdown_items=$2; shift 2 ;;
    *) break ;;
  esac
done
build=${1:-build}
cmake --build "$build" --target benchmarks >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
"$build/bench/make_large_project" "$items" "$work/p.pdl" --japanese
QT_QPA_PLATFORM=offscreen "$build/bench/preview_bench" "$work/p.pdl"
"$build/bench/make_large_project" "$markdown_items" "$work/m.pdl" --japanese
QT_QPA_PLATFORM=offscreen "$build/bench/preview_bench" "$work/m.pdl" --markdown
