#!/usr/bin/env bash
# Times pandolin-cli pack on a generated folder of 100,000 small files and
# folders, scanned into a project, against Info-ZIP's zip -r -q and
# libarchive's bsdtar -a -cf x.zip on the same folder, with peak memory and
# the archives' sizes. pack does more than either: it writes the ReadMe,
# checks every item of the tree against the folder, reads the archive back
# entry by entry and takes its SHA-256. Each command runs once to warm the
# cache, then the best of three runs counts.
# Usage: bench/pack_bench.sh [--entries N] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
entries=100000
if [ "${1:-}" = "--entries" ]; then
  entries=$2
  shift 2
fi
build=${1:-build}
cmake --build "$build" --target pandolin-cli >/dev/null
cli="$(pwd)/$build/src/cli/pandolin-cli"
for tool in zip bsdtar; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/setup.sh installs it"; exit 1; }
done

work=$(mktemp -d)
# The built-in defaults, whatever the user's profile holds.
export XDG_CONFIG_HOME="$work/config"
trap 'rm -rf "$work"' EXIT

# Prints "seconds peak-KiB" of the fastest of three runs of the command line
# (run in the work folder, each after removing the archive it makes), after
# one run that warms the cache.
measure() {
  (cd "$work" && rm -f Tool.zip pack.zip zip.zip bsdtar.zip && sh -c "$1" >/dev/null 2>&1)
  for _ in 1 2 3; do
    (cd "$work" && rm -f Tool.zip pack.zip zip.zip bsdtar.zip &&
      /usr/bin/time -f "%e %M" -o "$work/time" sh -c "$1" >/dev/null 2>&1)
    cat "$work/time"
  done | sort -n | head -1
}

python3 bench/gen_scan_folder.py "$work/Tool" --entries "$entries" --bytes 600 >/dev/null
project="$work/tool.pdl"
"$cli" new "$project" --no-profile
"$cli" scan "$project" "$work/Tool" --no-profile -q
"$cli" set "$project" data_name=pack.zip
"$cli" readme "$project" --no-profile -o "$work/Tool/ReadMe.txt"

read -r pack_s pack_kb < <(measure "'$cli' pack '$project' --no-profile")
pack_bytes=$(cd "$work" && "$cli" pack "$project" --no-profile >/dev/null && stat -c %s pack.zip)
read -r dry_s dry_kb < <(measure "'$cli' pack '$project' --no-profile --dry-run")
read -r zip_s zip_kb < <(measure "zip -r -q zip.zip Tool")
zip_bytes=$(cd "$work" && zip -r -q zip.zip Tool && stat -c %s zip.zip)
read -r bsdtar_s bsdtar_kb < <(measure "bsdtar -a -cf bsdtar.zip Tool")
bsdtar_bytes=$(cd "$work" && bsdtar -a -cf bsdtar.zip Tool && stat -c %s bsdtar.zip)
content=$(find "$work/Tool" -type f -printf '%s\n' | awk '{ total += $1 } END { print total }')

awk -v n="$entries" -v c="$content" -v ps="$pack_s" -v pk="$pack_kb" -v pb="$pack_bytes" -v ds="$dry_s" \
    -v dk="$dry_kb" -v zs="$zip_s" -v zk="$zip_kb" -v zb="$zip_bytes" -v bs="$bsdtar_s" -v bk="$bsdtar_kb" \
    -v bb="$bsdtar_bytes" 'BEGIN {
  printf "%d files and folders, %.1f MB in the files\n", n, c / 1e6
  printf "   pandolin-cli pack          %6.2f s  peak %6.1f MB  archive %6.1f MB\n", ps, pk / 1024, pb / 1e6
  printf "   pandolin-cli pack --dry-run%6.2f s  peak %6.1f MB\n", ds, dk / 1024
  printf "   zip -r -q                  %6.2f s  peak %6.1f MB  archive %6.1f MB\n", zs, zk / 1024, zb / 1e6
  printf "   bsdtar -a -cf x.zip        %6.2f s  peak %6.1f MB  archive %6.1f MB\n", bs, bk / 1024, bb / 1e6
  printf "   pack / zip %.2f, pack / bsdtar %.2f\n", (zs > 0 ? ps / zs : 0), (bs > 0 ? ps / bs : 0)
}'
