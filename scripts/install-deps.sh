#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing.
#   scripts/install-deps.sh [LIST...]
# Package lists: scripts/packages/LIST.txt, one package a line, "#" for comments; without a
# LIST, every list.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

lists=()
for name in "$@"; do
  lists+=("$here/packages/$name.txt")
done
[[ $# -gt 0 ]] || lists=("$here"/packages/*.txt)
wanted=$(grep -hv '^\s*#' "${lists[@]}" | awk 'NF {print $1}' | sort -u)
# What is installed, and what installed packages provide: a Node.js from elsewhere that brings
# its own npm provides npm and conflicts with Debian's.
installed=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package} ${Provides}\n' |
  awk '$1 == "ii" { $1 = ""; gsub(/\([^)]*\)|,/, ""); print }' | tr ' ' '\n' | sed 's/:.*//' | sort -u)
missing=()
for package in $wanted; do
  grep -qxF "$package" <<<"$installed" || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
