#!/usr/bin/env bash
# Builds the fuzz targets with clang (ASan + UBSan + libFuzzer) and runs each for a bounded time.
# Usage: scripts/fuzz.sh [seconds per target, default 60] [target ...]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

seconds=${1:-60}
shift || true

cmake -S . -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARVO_FUZZ=ON -DQUARVO_SANITIZE=ON
cmake --build build-fuzz --target fuzz_all

targets=("$@")
if [ "${#targets[@]}" -eq 0 ]; then
  mapfile -t targets < <(cd build-fuzz/bin && ls fuzz_*)
fi

failed=0
for target in "${targets[@]}"; do
  corpus="$PWD/fuzz/corpus/${target#fuzz_}"
  work=$(mktemp -d)
  echo "== $target for ${seconds}s"
  # The checked-in corpus is only read; new inputs and findings go to a scratch folder.
  if ! "build-fuzz/bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -close_fd_mask=2 \
      -artifact_prefix="$work/" "$work" "$corpus" >"$work.log" 2>&1; then
    failed=1
    grep -E 'ERROR|SUMMARY|Test unit written|==[0-9]+==' "$work.log" | head -n 20 >&2
    mkdir -p fuzz/findings && cp "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-* fuzz/findings/ 2>/dev/null || true
  fi
  grep -E 'stat::number_of_executed_units' "$work.log" || true
  rm -rf "$work" "$work.log"
done
exit "$failed"
