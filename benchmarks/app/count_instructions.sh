#!/usr/bin/env bash
# Counts the instructions of one read of the largest run's plot-data file into the result plots
# (ReadPlotData) with callgrind. The project is written, run and opened before the read, outside
# the count. Like the engine's counts, these depend on the compiler and the build type, not on the
# load of the machine.
#
# Usage: benchmarks/app/count_instructions.sh [build folder, default build]
# valgrind is not among the packages the build needs; when it is missing this script installs it.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}

source benchmarks/callgrind_setup.sh
cmake --build "$build" --target read_plot_data_run >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
valgrind --tool=callgrind --toggle-collect='ReadPlotData*' --callgrind-out-file="$work/callgrind.out" \
  "$build/bin/read_plot_data_run" >"$work/log" 2>&1 || { cat "$work/log" >&2; exit 1; }
printf 'Instructions of one plot-data read of the largest run (100 tip movements of 500 rows): %s\n' \
  "$(callgrind_total "$work/callgrind.out")"
