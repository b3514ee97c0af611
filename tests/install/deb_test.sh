#!/usr/bin/env bash
# Makes the Debian package, unpacks it into a temporary folder and runs the
# unpacked pandolin-cli on the sample; lintian must report no error.
# usage: deb_test.sh BUILD_DIR EXAMPLES_DIR
set -euo pipefail
build=$1
examples=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
# lintian leaves a small database behind in the temporary folder
export TMPDIR=$work

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null
debs=("$work"/out/*.deb)
deb=${debs[0]}
echo "== $(basename "$deb"): $(stat -c %s "$deb") bytes"
dpkg-deb --field "$deb" Depends Recommends Installed-Size
# The dialogs are Japanese: a font for them comes with the package.
dpkg-deb --field "$deb" Recommends | grep -q 'fonts-ipafont-gothic | fonts-noto-cjk' ||
  { echo "the package recommends no Japanese font"; exit 1; }

dpkg-deb -x "$deb" "$work/root"
"$work/root/usr/bin/pandolin-cli" readme "$examples/sample.pdl" --download-url https://pandolin.example.jp/ -o "$work/ReadMe.txt"
cmp "$work/ReadMe.txt" "$examples/ReadMe.txt"

echo "== lintian"
lintian --fail-on error --info "$deb"
echo "packaged and unpacked"
