#!/usr/bin/env bash
# Installs the build into a temporary prefix, validates the desktop entry, the
# MIME package and the metainfo with their tools, and runs the installed
# pandolin-cli on the sample.
# usage: install_test.sh BUILD_DIR EXAMPLES_DIR APP_ID
set -euo pipefail
build=$1
examples=$2
id=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/usr
export XDG_CONFIG_HOME=$work/config

cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(
  bin/pandolin
  bin/pandolin-cli
  "share/applications/$id.desktop"
  "share/mime/packages/$id.xml"
  "share/metainfo/$id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$id.svg"
  share/man/man1/pandolin.1.gz
  share/man/man1/pandolin-cli.1.gz
  share/bash-completion/completions/pandolin-cli
  share/pandolin/help/pandolin.html
  share/pandolin/pandolin-project.schema.json
)
for size in 16 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for file in "${expected[@]}"; do
  [ -s "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
for size in 16 256; do
  file -b "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "PNG image data, $size x $size" ||
    { echo "the ${size}x${size} icon is no PNG of that size"; exit 1; }
done

echo "== desktop-file-validate"
desktop-file-validate "$prefix/share/applications/$id.desktop"
grep -qx "Exec=pandolin %f" "$prefix/share/applications/$id.desktop"
grep -qx "MimeType=application/x-pandolin-project;" "$prefix/share/applications/$id.desktop"

echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"

echo "== update-mime-database"
messages=$(XDG_DATA_DIRS="$prefix/share" update-mime-database "$prefix/share/mime" 2>&1)
[ -z "$messages" ] || { echo "$messages"; exit 1; }
# A desktop knows a project by its name and, without the extension, by its
# first bytes.
cp "$examples/sample.pdl" "$work/sample.pdl"
cp "$examples/sample.pdl" "$work/sample"
for project in "$work/sample.pdl" "$work/sample"; do
  type=$(XDG_DATA_DIRS="$prefix/share" gio info -a standard::content-type "$project" | sed -n 's/^ *standard::content-type: //p')
  [ "$type" = application/x-pandolin-project ] || { echo "$project is $type"; exit 1; }
done

echo "== man pages and completion"
for page in pandolin pandolin-cli; do
  gzip -t "$prefix/share/man/man1/$page.1.gz"
  # Every message, the style ones too: a page to read is a page without any.
  messages=$(mandoc -T lint -W style "$prefix/share/man/man1/$page.1.gz" 2>&1 || true)
  [ -z "$messages" ] || { echo "$messages"; exit 1; }
done
# Each command of pandolin-cli is a paragraph of its own, tagged with its name.
commands=$("$prefix/bin/pandolin-cli" --help | sed -n '/^commands:/,/^$/p' | awk 'NR > 1 && NF { print $1 }')
rendered=$(mandoc -T utf8 "$prefix/share/man/man1/pandolin-cli.1.gz" | col -b)
for command in $commands; do
  grep -qE "^ {7}$command( |$)" <<<"$rendered" || { echo "pandolin-cli(1) has no paragraph for $command"; exit 1; }
done
bash -n "$prefix/share/bash-completion/completions/pandolin-cli"
# The name that starts the program from the shell (gtk-launch NAME) is the
# installed entry's, and pandolin(1) says it.
mandoc -T utf8 "$prefix/share/man/man1/pandolin.1.gz" | col -b | grep -q "gtk-launch $id" ||
  { echo "pandolin(1) does not name the desktop entry $id"; exit 1; }

echo "== the installed programs"
"$prefix/bin/pandolin" --version | grep -qx "pandolin [0-9.]*"
"$prefix/bin/pandolin-cli" --version | grep -qx "pandolin-cli [0-9.]*"
"$prefix/bin/pandolin-cli" readme "$examples/sample.pdl" --download-url https://pandolin.example.jp/ -o "$work/ReadMe.txt"
cmp "$work/ReadMe.txt" "$examples/ReadMe.txt"
echo "installed and valid"
