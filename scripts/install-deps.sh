#!/usr/bin/env bash
# Installs every Debian package that building, running and testing QUARVO needs.
# The README, CI and every developer call this one script; add a package here, nowhere else.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libxlsxwriter-dev
  clang libclang-rt-14-dev
  fonts-liberation xvfb xauth
  desktop-file-utils shared-mime-info
  poppler-utils
  python3-openpyxl
  locales
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done

if [ "${#missing[@]}" -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update
"${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
