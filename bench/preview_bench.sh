#!/usr/bin/env bash
# Times the main window (offscreen) on a generated project of 1,000,000 tree
# items with Japanese names and a Japanese comment on every item, with the
# text preview and with the Markdown one: a key to the preview, the longest
# stall while typing, the memory after refreshes, expand all and Delete.
# Usage: bench/preview_bench.sh [--items N] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
items=1000000
if [ "${1:-}" = "--items" ]; then
  items=$2
  shift 2
fi
build=${1:-build}
cmake --build "$build" --target benchmarks >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
"$build/bench/make_large_project" "$items" "$work/p.pdl" --japanese
QT_QPA_PLATFORM=offscreen "$build/bench/preview_bench" "$work/p.pdl"
QT_QPA_PLATFORM=offscreen "$build/bench/preview_bench" "$work/p.pdl" --markdown
