#!/usr/bin/env bash
# The Debian package: built by CPack from the release build, checked by lintian (no errors;
# warnings are printed), installed with apt-get, its desktop entries and metainfo validated,
# fracmat and one calculator run from the installed paths, then removed again.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/install-deps.sh package

cmake -S . -B build/release -G Ninja -DFRACMAT_WERROR=ON >/dev/null
cmake --build build/release
rm -rf build/release/package
(cd build/release && cpack -G DEB >/dev/null)
deb=$(echo build/release/package/*.deb)
name=$(dpkg-deb -f "$deb" Package)
echo "built $deb"
dpkg-deb -f "$deb" Depends

echo "-- lintian (errors fail; warnings are listed)"
lintian_status=0
lintian --fail-on error "$deb" >build/release/package/lintian.log 2>&1 || lintian_status=$?
grep -v 'root privileges' build/release/package/lintian.log || true
[[ $lintian_status == 0 ]]

sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
remove() { $sudo apt-get remove -y -q --purge "$name" >/dev/null; }
trap remove EXIT
echo "-- install"
$sudo apt-get install -y -q --no-install-recommends "./$deb" >/dev/null

echo "-- installed files"
mapfile -t programs <build/release/calculators.txt
for program in "${programs[@]}"; do
  desktop-file-validate "/usr/share/applications/$program.desktop"
  appstreamcli validate --no-net "/usr/share/metainfo/io.github.fracmat.$program.metainfo.xml"
  [[ -L /usr/share/man/man1/$program.1.gz || -f /usr/share/man/man1/$program.1.gz ]]
done

# Every relative link of the installed read-me leads to a file the package ships.
echo "-- the read-me's links"
doc=/usr/share/doc/$name
[[ -f $doc/README.md ]]
broken=0
while IFS= read -r target; do
  target=${target%%#*}
  [[ -z $target || $target =~ ^[a-zA-Z][a-zA-Z+.-]*: ]] && continue
  [[ -e $doc/$target ]] || { echo "README.md links $target, which is not in $doc" >&2; broken=1; }
done < <(grep -oP '\]\(\K[^)[:space:]]+|^\[[^]]+\]:[[:space:]]*\K[^[:space:]]+' "$doc/README.md")
[[ $broken == 0 ]]

echo "-- fracmat det"
got=$(printf '1/2 2 0\n3 -4 1\n2 1/3 5\n' | /usr/bin/fracmat det)
[[ $got == '行列式的值为 -217/6' ]] || { echo "fracmat det printed [$got]" >&2; exit 1; }
/usr/bin/fracmat --version

# A calculator that starts shows its start-up warning box and waits for the user: still
# running after a few seconds is a start; an exit before that (a missing library or platform
# plugin) is a failure.
echo "-- detcalc starts"
status=0
QT_QPA_PLATFORM=offscreen timeout 5 /usr/bin/detcalc >build/release/package/detcalc.log 2>&1 ||
  status=$?
if [[ $status != 124 ]]; then
  echo "detcalc ended with status $status before its window could open:" >&2
  cat build/release/package/detcalc.log >&2
  exit 1
fi

echo "-- remove"
trap - EXIT
remove
if [[ -e /usr/bin/fracmat || -e /usr/bin/detcalc ]]; then
  echo "the programs are still installed after removing $name" >&2
  exit 1
fi
echo "package checks passed"
