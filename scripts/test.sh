#!/usr/bin/env bash
# Installs what is missing, builds Pandolin and runs every test: the whole
# suite, the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short run of every fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

export QT_QPA_PLATFORM=offscreen
# Every core runs tests, unless the caller says how many.
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

echo "== source format"
scripts/check-format.sh

echo "== build and test"
scripts/build.sh
ctest --preset dev

# The optimiser finds what the test build's does not (GCC's -Wrestrict): a
# warning in the Release build fails here too.
echo "== the two programs in Release, warnings as errors"
cmake --preset release-strict >/dev/null
cmake --build --preset release-strict

echo "== build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan

echo "== fuzz every reader for a short while"
fuzz/run.sh "${PANDOLIN_FUZZ_SECONDS:-20}"
