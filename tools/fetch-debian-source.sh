#!/usr/bin/env bash
# Unpacks one of Debian's source packages (gmp, mpfr4, flint, flint-arb) into a folder,
# fetched with apt through a private copy of the system's Debian package sources turned into
# source entries, so the system's configuration stays untouched. Other repositories are left
# out: they may publish no sources. The package lists are fetched once per folder, so several
# packages unpacked into one folder cost one update. Prints the path of the unpacked source.
#
#   tools/fetch-debian-source.sh <folder> <package>
set -Eeuo pipefail
work=$(realpath -m "$1")
package=$2
apt="$work/apt"
options=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt/sources.list.d"
  -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -q)
if [[ ! -f "$apt/updated" ]]; then
  mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
  grep -hs '^deb .*/debian' /etc/apt/sources.list /etc/apt/sources.list.d/*.list |
    sed 's/^deb /deb-src /' >"$apt/sources.list.d/debian.list" || true
  for file in /etc/apt/sources.list.d/*.sources; do
    if grep -qs '^URIs:.*/debian' "$file"; then
      sed 's/^Types:.*$/Types: deb-src/' "$file" >"$apt/sources.list.d/$(basename "$file")"
    fi
  done
  timeout 600 apt-get "${options[@]}" update >"$work/apt-update.log"
  touch "$apt/updated"
fi
(cd "$work" && timeout 600 apt-get "${options[@]}" source "$package" >"$work/apt-source-$package.log" 2>&1)
source=$(find "$work" -maxdepth 1 -type d -name "$package-[0-9]*" | head -n 1)
# Debian's GMP source leaves the manual out and regenerates the build files; the libraries
# need neither, so the manual's makefile is dropped from configure.
if [[ "$package" == gmp ]]; then
  sed -i 's| doc/Makefile||' "$source/configure"
fi
echo "$source"
