#!/usr/bin/env bash
# The bash completion, loaded as bash-completion loads it, offers every
# command the tool's help lists and, after "-", every option that a
# command's usage names, the common ones too.
# usage: completion_test.sh PANDOLIN_CLI COMPLETION_SCRIPT
set -eo pipefail
cli=$1
script=$2

source /usr/share/bash-completion/bash_completion
source "$script"

# The words offered for the command line "pandolin-cli WORD...", the cursor
# at the end of the last word.
offered() {
  COMP_WORDS=(pandolin-cli "$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="${COMP_WORDS[*]}"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _pandolin_cli
  printf '%s\n' "${COMPREPLY[@]}"
}

failures=0
expect_offered() { # WORD CONTEXT OFFERED...
  local word=$1 context=$2
  shift 2
  # A loop, not grep -q in a pipe: under pipefail, grep leaving early would
  # make the writer's SIGPIPE a failure.
  local offered
  for offered in "$@"; do
    [ "$offered" = "$word" ] && return 0
  done
  echo "not offered: $word ($context); offered: $*"
  failures=$((failures + 1))
}

mapfile -t commands < <("$cli" --help | sed -n '/^commands:/,/^$/p' | awk 'NR > 1 && NF { print $1 }')
[ ${#commands[@]} -ge 7 ] || { echo "too few commands in the help: ${commands[*]}"; exit 1; }
mapfile -t first < <(offered "")
for command in "${commands[@]}" --help --version; do
  expect_offered "$command" "first word" "${first[@]}"
done
mapfile -t afterHelp < <(offered help "")
for command in "${commands[@]}"; do
  [ "$command" = help ] || expect_offered "$command" "after help" "${afterHelp[@]}"
done

for command in "${commands[@]}"; do
  [ "$command" = help ] && continue
  # The synopsis: the usage up to its first blank line.
  synopsis=$("$cli" help "$command" | sed '/^$/q')
  mapfile -t options < <(grep -oE -- '(^|[][ |])--?[a-z][a-z-]*' <<<"$synopsis" | sed 's/^[][ |]//' | sort -u)
  mapfile -t given < <(offered "$command" -)
  for option in "${options[@]}" -q --no-profile --help; do
    expect_offered "$option" "$command" "${given[@]}"
  done
done

# File names: a project first; scan's FOLDER offers folders only.
places=$(mktemp -d)
trap 'rm -rf "$places"' EXIT
mkdir "$places/Tool"
touch "$places/tool.pdl" "$places/notes.txt"
cd "$places"
expect_only() { # CONTEXT EXPECTED -- WORD...
  local context=$1 expected=$2
  shift 3
  local given
  given=$(offered "$@" | sort | paste -sd ' ')
  [ "$given" = "$expected" ] || { echo "$context: offered '$given', not '$expected'"; failures=$((failures + 1)); }
}
expect_only "scan's project" "Tool tool.pdl" -- scan ""
expect_only "scan's folder" "Tool" -- scan tool.pdl ""
expect_only "scan's folder after options" "Tool" -- scan --exclude x -o out.pdl tool.pdl ""
expect_only "readme's project" "Tool tool.pdl" -- readme ""
cd - >/dev/null

if [ $failures -gt 0 ]; then
  echo "$failures missing"
  exit 1
fi
echo "every command and option offered"
