#!/usr/bin/env bash
# Installs what building the desktop program needs, builds only the program
# (Release, in build-run/, no tests) and starts it. Arguments are passed on
# to the program (a project file to open).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run
cmake --preset release >/dev/null
cmake --build --preset release --target pandolin
exec build-run/src/app/pandolin "$@"
