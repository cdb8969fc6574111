#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy, warnings as errors, on the C++ files under
# src/ that changed: since the merge base with origin/main, or in the last commit when HEAD is
# that base (a clean clone of main), plus anything not yet committed. A changed header is
# checked through its own .cpp file, or through the first file that includes it.
#   bash scripts/clang_tidy.sh            the changed files
#   bash scripts/clang_tidy.sh --all      all of src/ (about 8 s a file)
#   bash scripts/clang_tidy.sh FILE...    the files named
# Without origin/main to compare with, it checks all of src/. It reads the compile commands
# of the sanitize preset, so that build must have run first: the commands name its
# precompiled headers.
set -euo pipefail
cd "$(dirname "$0")/.."

db=build/sanitize
if [ ! -f "$db/compile_commands.json" ]; then
  echo "clang-tidy: $db/compile_commands.json is missing; build the sanitize preset first" >&2
  exit 1
fi

all_sources() { git ls-files 'src/*.cpp'; }

# The .cpp file that brings a header into a translation unit: its own, one that includes
# it, or, for a header only other headers include, the file that brings in one of those.
source_for_header() {
  local header=$1 depth=${2:-0} user
  if [ -f "${header%.h}.cpp" ]; then
    echo "${header%.h}.cpp"
    return
  fi
  user=$(git grep -l -F "#include \"${header#src/}\"" -- 'src/*.cpp' | head -n 1 || true)
  if [ -n "$user" ]; then
    echo "$user"
    return
  fi
  user=$(git grep -l -F "#include \"${header#src/}\"" -- 'src/*.h' | head -n 1 || true)
  if [ -n "$user" ] && [ "$depth" -lt 8 ]; then source_for_header "$user" $((depth + 1)); fi
}

changed_sources() {
  local base
  base=$(git merge-base HEAD origin/main)
  if [ "$base" = "$(git rev-parse HEAD)" ] && git rev-parse -q --verify HEAD^ >/dev/null; then
    base=HEAD^
  fi
  local file
  git diff --name-only --diff-filter=d "$base" -- 'src/*.cpp' 'src/*.h' | while read -r file; do
    case $file in
      *.h) source_for_header "$file" ;;
      *) echo "$file" ;;
    esac
  done | sort -u
}

if [ $# -gt 0 ] && [ "$1" = "--all" ]; then
  files=$(all_sources)
elif [ $# -gt 0 ]; then
  files=$(printf '%s\n' "$@")
elif git rev-parse -q --verify origin/main >/dev/null; then
  files=$(changed_sources)
else
  files=$(all_sources)
fi

if [ -z "$files" ]; then
  echo "clang-tidy: no changed file under src/"
  exit 0
fi
echo "clang-tidy: $(echo "$files" | wc -l) file(s)"
# Each file's count of warnings in system headers, which the checks never show, is left out.
set +e
echo "$files" | xargs -n 1 -P "$(nproc)" clang-tidy --quiet --warnings-as-errors='*' -p "$db" 2>&1 |
  grep -v '^[0-9]* warnings\? generated\.$'
status=("${PIPESTATUS[@]}")
set -e
exit "${status[1]}"
