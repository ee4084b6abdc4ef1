#!/usr/bin/env bash
# Rewrites tests/data/output_checksums.txt, the checksums of the engine's output files over the
# corpus of output_corpus_test.cpp.
#
#   tests/engine/update_output_checksums.sh [build folder]
#       From the engine as it is built now. Only for a change that is meant to change the output,
#       and only after the golden files of the small projects (QUARVO_UPDATE_GOLDEN=1 on
#       engine_tests) have been rewritten and read through: the checksums cannot show what
#       changed, the golden files can.
#
#   tests/engine/update_output_checksums.sh --writer-from <commit> [build folder]
#       From a copy of the working tree whose output writer (the line formatter, the result rows
#       and the formatter's tests) is taken from <commit>, then checks that the tree as it is writes
#       the same bytes. With a commit from before the present writer, this shows that a change of
#       the engine's results was checksummed through a writer that is known to be exact, and that
#       the present writer agrees with it on every file of the corpus.
set -euo pipefail
cd "$(dirname "$0")/../.."
# Other builds may share the machine: four jobs unless told otherwise.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-4}

writer_from=
if [ "${1:-}" = --writer-from ]; then
  writer_from=${2:?a commit must follow --writer-from}
  shift 2
fi
build=${1:-build}
fixture=tests/data/output_checksums.txt
writer_files=(engine/line_format.h engine/line_format.cpp engine/results_report.cpp tests/engine/line_format_test.cpp)

regenerate() {  # source folder, build folder
  [ -f "$2/CMakeCache.txt" ] || cmake -S "$1" -B "$2" -G Ninja >/dev/null
  cmake --build "$2" --target engine_tests
  QUARVO_UPDATE_GOLDEN=1 "$2/bin/engine_tests" --gtest_filter='OutputCorpus.*' >/dev/null
}

if [ -z "$writer_from" ]; then
  regenerate . "$build"
else
  copy=$(mktemp -d)
  trap 'rm -rf "$copy"' EXIT
  git ls-files -z | xargs -0 cp --parents -t "$copy"
  for file in "${writer_files[@]}"; do
    git show "$writer_from:$file" >"$copy/$file"
  done
  regenerate "$copy" "$copy/build"
  cp "$copy/$fixture" "$fixture"
  [ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja >/dev/null
  cmake --build "$build" --target engine_tests
  "$build/bin/engine_tests" --gtest_filter='OutputCorpus.*'
fi
git --no-pager diff --stat -- "$fixture"
