#!/usr/bin/env bash
# Installs what is missing, builds Pandolin and runs every test: the whole
# suite, the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short run of every fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

export QT_QPA_PLATFORM=offscreen

echo "== source format"
scripts/check-format.sh

echo "== build and test"
scripts/build.sh
ctest --test-dir build --output-on-failure -j2

echo "== build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
source scripts/launcher.sh
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPANDOLIN_SANITIZE=ON -DPANDOLIN_WERROR=ON "${launcher[@]}" >/dev/null
cmake --build build-asan
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j2

echo "== fuzz every reader for a short while"
fuzz/run.sh "${PANDOLIN_FUZZ_SECONDS:-20}"
