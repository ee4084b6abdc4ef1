#!/usr/bin/env bash
# Rewrites tests/data/output_checksums.txt, the checksums of the engine's output files over the
# corpus of output_corpus_test.cpp, from the engine as it is built now.
#
# Run it only when a change to the engine is meant to change its output, and only after the
# golden files of the small projects (QUARVO_UPDATE_GOLDEN=1 on engine_tests) have been rewritten
# and read through: the checksums cannot show what changed, the golden files can.
#
# Usage: tests/engine/update_output_checksums.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}

[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja
cmake --build "$build" --target engine_tests
QUARVO_UPDATE_GOLDEN=1 "$build/bin/engine_tests" --gtest_filter='OutputCorpus.*'
git --no-pager diff --stat -- tests/data/output_checksums.txt
