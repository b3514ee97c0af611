#!/usr/bin/env bash
# Times the live ReadMe preview in the main window (offscreen) on a generated
# project of 100,000 tree items. Usage: bench/preview_bench.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target benchmarks >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/make_large_project" 100000 "$work/p.pdl"
QT_QPA_PLATFORM=offscreen "$build/bench/preview_bench" "$work/p.pdl"
