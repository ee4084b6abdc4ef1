#!/usr/bin/env bash
# Installs what is missing, builds QUARVO when needed and starts the program, with the project file given (if any).
#   bash scripts/run.sh [project file]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

project=()
if [ "$#" -gt 1 ]; then
  echo "usage: bash scripts/run.sh [project file]" >&2
  exit 2
fi
if [ "$#" -eq 1 ]; then
  # The program makes the project's folder its current one: give it the full path.
  if [ ! -e "$1" ] && [ ! -e "$1.qv4d" ]; then
    echo "run.sh: no project file '$1'" >&2
    exit 2
  fi
  project=("$(realpath -m "$1")")
fi

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja > /dev/null
cmake --build "$root/build" -j "$(nproc)" --target QUARVO2021 QUARVO2021_DLL

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<MESSAGE
run.sh: there is no display to show the program's window on.
On a machine without a screen, start it in a virtual one:
  xvfb-run -a -s "-screen 0 1600x1000x24" bash scripts/run.sh ${1:-}
MESSAGE
  exit 1
fi

exec "$root/build/bin/QUARVO2021" "${project[@]}"
