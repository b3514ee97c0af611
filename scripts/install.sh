#!/usr/bin/env bash
# Builds the two programs, pandolin and pandolin-cli, in Release without the
# tests (in build-install/), and installs them stripped, with their desktop
# entry, icons, man pages, bash completion and help, into PREFIX; or, with
# --deb, makes the Debian package build-install/pandolin_*.deb instead.
#
# usage: scripts/install.sh [PREFIX]     PREFIX: /usr/local as root, else ~/.local
#        scripts/install.sh --deb
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { echo "usage: scripts/install.sh [PREFIX] | scripts/install.sh --deb"; }

deb=false
prefix=
for argument in "$@"; do
  case $argument in
    --deb) deb=true ;;
    -h | --help) usage; exit 0 ;;
    -*) echo "install.sh: unknown option $argument" >&2; usage >&2; exit 2 ;;
    *)
      [ -z "$prefix" ] || { echo "install.sh: one PREFIX only" >&2; exit 2; }
      prefix=$argument
      ;;
  esac
done
if $deb && [ -n "$prefix" ]; then
  echo "install.sh: --deb takes no PREFIX (the package installs under /usr)" >&2
  exit 2
fi
if [ -z "$prefix" ]; then
  if [ "$(id -u)" -eq 0 ]; then prefix=/usr/local; else prefix=$HOME/.local; fi
fi

if $deb; then scripts/setup.sh deb; else scripts/setup.sh run; fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-install -G Ninja -DCMAKE_BUILD_TYPE=Release -DPANDOLIN_TESTS=OFF "${launcher[@]}" >/dev/null
cmake --build build-install

if $deb; then
  (cd build-install && cpack -G DEB >/dev/null)
  install=(apt install "./$(ls build-install/pandolin_*.deb)")
  [ "$(id -u)" -eq 0 ] || install=(sudo "${install[@]}")
  echo "made $(ls build-install/pandolin_*.deb); install it with: ${install[*]}"
  exit 0
fi

sudo_cmd=()
mkdir -p "$prefix" 2>/dev/null || true
if [ ! -w "$prefix" ] && [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
"${sudo_cmd[@]}" cmake --install build-install --prefix "$prefix" --strip >/dev/null
echo "installed $prefix/bin/pandolin and $prefix/bin/pandolin-cli"
case ":$PATH:" in
  *":$prefix/bin:"*) ;;
  *) echo "note: $prefix/bin is not on PATH" ;;
esac
