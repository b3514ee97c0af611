#!/usr/bin/env bash
# Installs what building and testing Pandolin needs on Debian 12, skipping
# what is already there. "setup.sh run" installs only what building and
# starting the desktop program needs, "setup.sh deb" that and what making the
# Debian package needs.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev libgl-dev libicu-dev libarchive-dev zlib1g-dev
  qt6-translations-l10n
  fonts-ipafont-gothic
  librsvg2-bin
)
if [ "${1:-}" = deb ]; then
  packages+=(dpkg-dev file)
elif [ "${1:-}" != run ]; then
  packages+=(
    libgtest-dev googletest cmark-gfm pandoc python3-markdown bash-completion
    nkf uchardet python3
    xvfb xauth openbox
    clang libclang-rt-14-dev clang-format
    desktop-file-utils appstream shared-mime-info libglib2.0-bin file
    acl attr
    unzip p7zip-full libarchive-tools zip
    dpkg-dev lintian mandoc python3-jsonschema jq
    locales
  )
  # The tests install the Markdown renderers from npm into the build folder;
  # a Node.js from elsewhere with its own npm is kept.
  command -v npm >/dev/null || packages+=(nodejs npm)
fi

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The scan's test of Shift-JIS file names runs under a ja_JP.SJIS locale.
# Shift-JIS is no superset of ASCII (0x5C, 0x7E), which localedef warns of.
if [ "${1:-}" != run ] && [ "${1:-}" != deb ] && ! locale -a 2>/dev/null | grep -qix 'ja_JP\.sjis'; then
  echo "Making the locale ja_JP.SJIS"
  "${sudo_cmd[@]}" localedef --no-warnings=ascii -i ja_JP -f SHIFT_JIS ja_JP.SJIS
fi
