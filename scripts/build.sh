#!/usr/bin/env bash
# Configures and builds Pandolin in build/ (Release with debug information).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset dev "$@" >/dev/null
cmake --build --preset dev
