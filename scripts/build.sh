#!/usr/bin/env bash
# Configures and builds Pandolin in build/ (Release with debug information).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/launcher.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPANDOLIN_WERROR=ON "${launcher[@]}" "$@" >/dev/null
cmake --build build
