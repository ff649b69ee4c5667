#!/usr/bin/env bash
# Unpacks Debian's source package of GMP into a folder, fetched with apt through a private
# copy of the system's Debian package sources turned into source entries, so the system's
# configuration stays untouched. Other repositories are left out: they may publish no
# sources. Prints the path of the unpacked source. Debian's source leaves the manual out and
# regenerates the build files; the libraries need neither, so the manual's makefile is dropped
# from configure.
#
#   tools/fetch-gmp-source.sh <folder>
set -Eeuo pipefail
work=$(realpath -m "$1")
apt="$work/apt"
mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
grep -hs '^deb .*/debian' /etc/apt/sources.list /etc/apt/sources.list.d/*.list |
  sed 's/^deb /deb-src /' >"$apt/sources.list.d/debian.list" || true
for file in /etc/apt/sources.list.d/*.sources; do
  if grep -qs '^URIs:.*/debian' "$file"; then
    sed 's/^Types:.*$/Types: deb-src/' "$file" >"$apt/sources.list.d/$(basename "$file")"
  fi
done
options=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt/sources.list.d"
  -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -q)
timeout 600 apt-get "${options[@]}" update >"$work/apt-update.log"
(cd "$work" && timeout 600 apt-get "${options[@]}" source gmp >"$work/apt-source.log" 2>&1)
source=$(find "$work" -maxdepth 1 -type d -name 'gmp-*' | head -n 1)
sed -i 's| doc/Makefile||' "$source/configure"
echo "$source"
