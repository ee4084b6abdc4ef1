#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a user gets: program and library in
# one folder, a launcher on the PATH that starts the program from there (also through a link),
# and a desktop entry.
# Arguments: the build folder, the cmake program, 1 when the build has the program target.
set -euo pipefail
build=$1
cmake=$2
has_program=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix with blank"

fail() { echo "FAILED: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" > "$work/install.log" || { cat "$work/install.log" >&2; fail "install"; }

programs="$prefix/lib/quarvo"
[ -f "$programs/QUARVO2021_DLL.so" ] || fail "the library is not in $programs"
if [ "$has_program" = 1 ]; then
  [ -x "$programs/QUARVO2021" ] || fail "the program is not in $programs"
fi
[ -x "$prefix/bin/quarvo" ] || fail "no launcher in $prefix/bin"
grep -qx 'Exec=quarvo %f' "$prefix/share/applications/quarvo.desktop" || fail "desktop entry does not start the launcher"
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$prefix/share/applications/quarvo.desktop" || fail "desktop entry is not valid"
fi

# The launcher, called through a link from elsewhere, starts the program in the program folder
# with the arguments as given.
cat > "$programs/QUARVO2021" <<'STUB'
#!/bin/sh
printf '%s|' "$0" "$@"
STUB
chmod +x "$programs/QUARVO2021"
mkdir "$work/elsewhere"
ln -s "$prefix/bin/quarvo" "$work/elsewhere/quarvo"
started=$("$work/elsewhere/quarvo" "my pile.qv4d" second)
expected="$(readlink -f "$programs")/QUARVO2021|my pile.qv4d|second|"
[ "$(readlink -f "${started%%|*}")|${started#*|}" = "$expected" ] || fail "launcher started [$started], expected [$expected]"
echo "install layout as expected"
