#!/usr/bin/env bash
# Configures and builds Pandolin in build/ (Release with debug information).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPANDOLIN_WERROR=ON "$@" >/dev/null
cmake --build build
