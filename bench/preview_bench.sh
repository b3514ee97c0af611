#!/usr/bin/env bash
# Times the main window (offscreen) on a generated project of 1,000,000 tree
# items with Japanese names and a Japanese comment on every item, with the
# text preview and with the Markdown one, and on one of 20,000 with the
# Markdown one: a key to the preview in a form field and in a file comment,
# the longest stall of the window (from the pause before each key, where a
# rendered page is laid out, until the preview shows it), the memory after
# refreshes, expand all and Delete.
#
# Release, 1,000,000 items (text), on a shared machine of 15 cores; medians
# (ranges) of 10 keys over several runs, and before the preview replaced only
# what changed and stopped holding the file tree's listing:
#   a key in a form field until the preview shows it   3.6–5.3 ms (3.2–20)   was 776–830 ms
#     the longest stall of the window meanwhile        1.6–2.0 ms (1.1–2.1)  was 22–27 ms
#   a key in a file comment until the preview shows it 18–30 ms (16–61)      was 749–818 ms
#     the longest stall of the window meanwhile        1.6–1.9 ms (1.4–33)   was 22–26 ms
#   memory after 28 refreshes                          218 MB, 1.42 x the 153 MB after opening; was 2.58 x
# The Markdown preview, old (the page laid out again by the text browser on
# the interface thread, whole at every key) and new (a ReadMe past 256 KiB
# shown as its source, its tree lines made when drawn), side by side:
#   20,000 items (3.3 MB, shown as its source, made whole): a key 10 ms (7–13), was
#     1.24 s (1.18–1.27); the longest stall 1.5–1.8 ms (1.2–8.3), was 93–99 ms
#     (88–132); memory 1.55 x the 39 MB after opening, was 4.1 x
#   1,000,000 items (152 MB): the first ReadMe after 80 s, then the window
#     busy for good (no key shown within 120 s); then made whole at every key
#     (a key 0.67–0.68 s (0.59–0.75), a file comment 0.66 s (0.64–0.68),
#     memory 250 MB, 1.62 x); now only the places that changed re-made and
#     spliced in, as for text: a key 4.2–4.3 ms (3.8–20), a file comment
#     29–32 ms (18–62), the longest stall 1.3–1.7 ms (1.2–7.9; 33 ms on the
#     first comment key, which copies the shared tree), memory 218 MB, 1.42 x
#     the 154 MB after opening
#   20,000 items: spliced, a key 1.5 ms (1.2–1.7), was 13.9 ms (8.1–15.3);
#     memory 1.18 x, was 1.54 x
#   1,500 items (244 KiB, under the bound, rendered): a key 29 ms (28–30),
#     was 80 ms (78–93), the page no longer laid out twice; the longest stall
#     15 ms (14–22), as before: the text browser's own layout of the page
# Usage: bench/preview_bench.sh [--items N] [--markdown-items N] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
items=1000000
markdown_items=20000
while [ $# -gt 0 ]; do
  case "$1" in
    --items) items=$2; shift 2 ;;
    --markdown-items) markdown_items=$2; shift 2 ;;
    *) break ;;
  esac
done
build=${1:-build}
cmake --build "$build" --target benchmarks >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
"$build/bench/make_large_project" "$items" "$work/p.pdl" --japanese
QT_QPA_PLATFORM=offscreen "$build/bench/preview_bench" "$work/p.pdl"
QT_QPA_PLATFORM=offscreen "$build/bench/preview_bench" "$work/p.pdl" --markdown
"$build/bench/make_large_project" "$markdown_items" "$work/m.pdl" --japanese
QT_QPA_PLATFORM=offscreen "$build/bench/preview_bench" "$work/m.pdl" --markdown
