#!/usr/bin/env bash
# The zip for Windows users: one folder holding the calculators and fracmat, without their
# debugging information (a seventh of the size), the read-me (Chinese and English) and the
# licence, both as UTF-8 with a byte-order mark and CR LF line breaks, as Notepad shows them
# best.
#   packaging/windows-zip.sh <Linux build> <folder of the .exe files> <folder for the zip>
# The Linux build gives the version and the list of calculators (calculators.txt); the zip is
# <folder for the zip>/fracmat-calculators-<version>-windows-x86_64.zip.
set -Eeuo pipefail
host=$1 programs=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$host/CMakeCache.txt")
name=fracmat-calculators-$version-windows-x86_64
zip_file=$work/$name.zip
as_windows_text() { # source, target
  { printf '\xef\xbb\xbf'; sed 's/$/\r/' "$1"; } >"$2"
}
rm -rf "${work:?}/$name" "$zip_file"
mkdir -p "$work/$name"
mapfile -t calculators <"$host/calculators.txt"
for program in "${calculators[@]}" fracmat; do
  x86_64-w64-mingw32-strip -o "$work/$name/$program.exe" "$programs/$program.exe"
done
as_windows_text "$here/windows-zip-readme.txt" "$work/$name/README.txt"
as_windows_text "$here/../LICENSE" "$work/$name/LICENSE.txt"
(cd "$work" && zip -q -X -r "$name.zip" "$name")
echo "Windows zip: $zip_file"
