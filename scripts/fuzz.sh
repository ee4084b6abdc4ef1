#!/usr/bin/env bash
# Builds the fuzz targets with clang (ASan + UBSan + libFuzzer) and runs each for a bounded time.
# Usage: scripts/fuzz.sh [seconds per target, default 60] [target ...]
# Long runs by hand: FUZZ_JOBS=4 runs that many targets at once (default 1), and FUZZ_KEEP=1 keeps
# each target's grown corpus in build-fuzz/corpus/<name>, so the next run goes on from it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

seconds=${1:-60}
shift || true
jobs=${FUZZ_JOBS:-1}

cmake -S . -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARVO_FUZZ=ON -DQUARVO_SANITIZE=ON
cmake --build build-fuzz --target fuzz_all

targets=("$@")
if [ "${#targets[@]}" -eq 0 ]; then
  mapfile -t targets < <(cd build-fuzz/bin && ls fuzz_*)
fi

# The engine target writes and reads files on every run; memory-backed files make it much faster.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi

# Inputs may grow to libFuzzer's default length (4096 bytes) unless a target needs more: plot data
# reach the padding of the t-z curves and the counts of the library's limits only in files of some
# size.
declare -A max_len=([fuzz_plot_data]=131072)

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# Runs one target; its log ends with the fuzzer's statistics. A run counts as hung after 60 s, far
# beyond any input now that the readers refuse counts beyond what a table or the library takes. The
# checked-in corpus is only read; new inputs go to a scratch folder (or the kept one) and findings
# to fuzz/findings/.
run_target() {
  local target=$1 corpus="$PWD/fuzz/corpus/${1#fuzz_}" work artifacts status=0
  artifacts=$(mktemp -d)
  if [ "${FUZZ_KEEP:-0}" = 1 ]; then
    work="$PWD/build-fuzz/corpus/${target#fuzz_}"
    mkdir -p "$work"
  else
    work=$(mktemp -d)
  fi
  local options=()
  [ -z "${max_len[$target]:-}" ] || options+=(-max_len="${max_len[$target]}")
  "build-fuzz/bin/$target" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 -print_final_stats=1 \
    -close_fd_mask=2 -artifact_prefix="$artifacts/" "${options[@]}" "$work" "$corpus" >"$logs/$target.log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    mkdir -p fuzz/findings
    cp "$artifacts"/* fuzz/findings/ 2>/dev/null || true
  fi
  [ "${FUZZ_KEEP:-0}" = 1 ] || rm -rf "$work"
  rm -rf "$artifacts"
  echo "$status" >"$logs/$target.status"
}

for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    wait -n || true
  done
  echo "== $target for ${seconds}s"
  run_target "$target" &
done
wait

failed=0
for target in "${targets[@]}"; do
  if [ "$(cat "$logs/$target.status")" != 0 ]; then
    failed=1
    echo "!! $target found a fault (input in fuzz/findings/):" >&2
    grep -E 'ERROR|SUMMARY|invariant|Test unit written|==[0-9]+==' "$logs/$target.log" | head -n 20 >&2
  fi
  echo "$target: $(grep -oE 'stat::number_of_executed_units: [0-9]+' "$logs/$target.log" || echo 'no statistics')"
done
exit "$failed"
