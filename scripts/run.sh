#!/usr/bin/env bash
# Installs what is missing, builds Pandolin and starts it. Arguments are
# passed on to the program (a project file to open).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
if [ -x build/src/app/pandolin ]; then
  exec build/src/app/pandolin "$@"
fi
# Until the desktop program exists: the ReadMe of the sample project.
exec build/src/cli/pandolin-cli readme "${1:-examples/sample.pdl}"
