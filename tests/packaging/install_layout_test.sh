#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a user gets: program and library in
# one folder, a launcher on the PATH that starts the program from there (also through a link),
# a desktop entry with the program's icon in the icon theme's folders, and the file types of its
# projects, which the desktop opens with the program.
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
entry="$prefix/share/applications/quarvo.desktop"
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$entry" || fail "desktop entry is not valid"
fi

# The icon the entry names, in every size of the theme, each a PNG picture of that size.
grep -qx 'Icon=quarvo' "$entry" || fail "desktop entry names no icon"
for size in 16 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/quarvo.png"
  [ -f "$icon" ] || fail "no icon of size $size"
  [ "$(od -An -tx1 -N8 "$icon" | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "icon of size $size is no PNG"
  read -r -a header < <(od -An -tu1 -j16 -N8 "$icon")
  width=$(( (header[0] << 24) | (header[1] << 16) | (header[2] << 8) | header[3] ))
  height=$(( (header[4] << 24) | (header[5] << 16) | (header[6] << 8) | header[7] ))
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "icon of size $size is ${width}x$height"
done

# The project files' types: the entry names each, the package defines each with its extension, and
# the desktop's database built from the package finds them by extension.
package="$prefix/share/mime/packages/quarvo-projects.xml"
[ -f "$package" ] || fail "no file types in $prefix/share/mime/packages"
mime_types=$(sed -n 's/^MimeType=//p' "$entry")
declare -A extension_of=(
  [application/x-quarvo-project]=qv4d
  [application/x-quarvo-2014-project]=qv3d
  [application/x-quarvo-2-project]=qvd
)
for type in "${!extension_of[@]}"; do
  case ";$mime_types" in *";$type;"*) ;; *) fail "desktop entry does not name $type" ;; esac
  grep -q "<mime-type type=\"$type\">" "$package" || fail "$type is not defined"
done
if command -v update-mime-database > /dev/null; then
  mkdir -p "$work/mime/packages"
  cp "$package" "$work/mime/packages/"
  update-mime-database "$work/mime" > "$work/mime.log" 2>&1 || { cat "$work/mime.log" >&2; fail "file types do not build"; }
  for type in "${!extension_of[@]}"; do
    grep -qx "[0-9]*:$type:\*\.${extension_of[$type]}" "$work/mime/globs2" || fail "*.${extension_of[$type]} is not $type"
    grep -qx "$type:quarvo" "$work/mime/icons" || fail "$type has not the program's icon"
  done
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
