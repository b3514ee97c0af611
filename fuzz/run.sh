#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs each for SECONDS (default 20) on its
# corpus. A crash leaves its input in build-fuzz/findings/ and fails the run.
# Long run: fuzz/run.sh 3600
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
build=build-fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >/dev/null

seeds="$build/seeds"
rm -rf "$seeds"
"$build/fuzz/make_fuzz_corpus" "$seeds/project" "$seeds/defaults"
cp examples/sample.pdl "$seeds/project/"
mkdir -p "$build/findings"

run_target() {
  local target=$1 seed=$2
  local corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  echo "fuzzing $target for ${seconds}s"
  "$build/fuzz/$target" -max_total_time="$seconds" -max_len=70000 -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix="$build/findings/$target-" -print_final_stats=0 \
    "$corpus" "$seed" fuzz/corpus/"$target" 2>"$build/$target.log" ||
    { tail -40 "$build/$target.log"; echo "$target found a fault"; return 1; }
  grep -E '^(#[0-9]+ *DONE|Done)' "$build/$target.log" | tail -1
}

run_target fuzz_project_file "$seeds/project"
run_target fuzz_read_generate "$seeds/project"
run_target fuzz_defaults_file "$seeds/defaults"
run_target fuzz_project_json fuzz/corpus/fuzz_project_json
run_target fuzz_gitignore fuzz/corpus/fuzz_gitignore
