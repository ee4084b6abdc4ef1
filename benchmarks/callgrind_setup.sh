# Shared by the instruction-count scripts (sourced from the repository's root, after
# `set -euo pipefail`): installs valgrind when it is missing, since the build does not need it,
# configures the build folder when it has none, and gives the helpers below.

if ! command -v valgrind >/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends valgrind
fi

# Other builds may share the machine: four jobs unless told otherwise.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-4}
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja

# The total instruction count of a callgrind output file, with thousands separated by commas.
callgrind_total() {
  sed -n 's/^totals: *\([0-9]*\).*/\1/p' "$1" | sed ':a;s/\B[0-9]\{3\}\>/,&/;ta'
}
