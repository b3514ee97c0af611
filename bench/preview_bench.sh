#!/usr/bin/env bash
# Times the main window (offscreen) on a generated project of 1,000,000 tree
# items with Japanese names and a Japanese comment on every item with the
# text preview, and on one of 20,000 with the Markdown one (whose page is
# laid out whole at every refresh, about a minute at a million): a key to
# the preview in a form field and in a file comment, the longest stall
# while typing, the memory after refreshes, expand all and Delete.
#
# Release, a shared machine of 15 cores, median (range):
#                            text, 1,000,000 items    Markdown, 20,000 items
#   key in a field → shown   FIELD_NEW
#   longest stall meanwhile  STALL_NEW
#   memory, 28 refreshes     MEMORY_NEW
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
