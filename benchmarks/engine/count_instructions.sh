#!/usr/bin/env bash
# Counts the instructions of one engine call (IQUARVO) on the largest project with callgrind, for
# the print switch and head-load cases of the engine benchmark. Instruction counts, unlike times, do
# not depend on the load of the machine; they depend on the compiler and the build type and, a
# little, on the routines the C library picks for the processor. They are the figures to compare
# before and after a change to the engine's output code.
#
# Usage: benchmarks/engine/count_instructions.sh [build folder, default build]
# valgrind is not among the packages the build needs; when it is missing this script installs it.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}

source benchmarks/callgrind_setup.sh
cmake --build "$build" --target largest_project_run >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "Instructions of one IQUARVO call on the largest project (500 increments, 100 tip movements, 30 layers)"
printf '%-34s %15s\n' "case" "instructions"
for run in "1 0" "0 0" "1 50" "0 50"; do
  read -r print_switch head_loads <<<"$run"
  case $print_switch in 0) printed="every element" ;; *) printed="summary only" ;; esac
  out="$work/callgrind.$print_switch.$head_loads"
  valgrind --tool=callgrind --toggle-collect=IQUARVO --callgrind-out-file="$out" \
    "$build/bin/largest_project_run" "$print_switch" "$head_loads" >"$work/log" 2>&1 || { cat "$work/log" >&2; exit 1; }
  printf '%-34s %15s\n' "$printed, $head_loads head loads" "$(callgrind_total "$out")"
done
