#!/usr/bin/env bash
# Counts the instructions of one engine call (IQUARVO) on the largest project with callgrind, for
# the print switch and head-load cases of the engine benchmark. Instruction counts, unlike times,
# are the same on every machine with the same compiler and build type, so they are the figures to
# compare before and after a change to the engine's output code.
#
# Usage: benchmarks/engine/count_instructions.sh [build folder, default build]
# valgrind is not among the packages the build needs; when it is missing this script installs it.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}

if ! command -v valgrind >/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends valgrind
fi

[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja
cmake --build "$build" --target largest_project_run >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "Instructions of one IQUARVO call on the largest project (500 increments, 100 tip movements, 30 layers)"
printf '%-34s %15s\n' "case" "instructions"
for args in "1 0" "0 0" "1 50" "0 50"; do
  set -- $args
  case $1 in 0) printed="every element" ;; *) printed="summary only" ;; esac
  out="$work/callgrind.$1.$2"
  valgrind --tool=callgrind --toggle-collect=IQUARVO --callgrind-out-file="$out" \
    "$build/bin/largest_project_run" "$1" "$2" >"$work/log" 2>&1 || { cat "$work/log" >&2; exit 1; }
  total=$(sed -n 's/^totals: *\([0-9]*\).*/\1/p' "$out")
  printf '%-34s %15s\n' "$printed, $2 head loads" "$(echo "$total" | sed ':a;s/\B[0-9]\{3\}\>/,&/;ta')"
done
