#!/usr/bin/env bash
# CPack's Debian package: it builds, holds the installed layout, and its dependencies are the
# libraries the binary links, as dpkg-shlibdeps finds them, and OpenAL, which it loads itself.
#   deb_package.sh BUILD SOURCE
set -euo pipefail
. "$(dirname "$0")/InstalledLayout.sh"

cd "$work"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" > "$work/cpack.log" 2>&1 ||
  fail "cpack did not make the package: $(tail -n 20 "$work/cpack.log")"
deb=$(find "$work/package" -maxdepth 1 -name 'hearthside_*.deb' | head -n 1)
[ -n "$deb" ] || fail "cpack made no hearthside .deb: $(ls "$work/package")"
contents=$(dpkg-deb --contents "$deb")
for file in "${expected_files[@]}"; do
  grep -q " \./$file\$" <<< "$contents" || fail "the package lacks /$file"
done
depends=$(dpkg-deb --field "$deb" Depends)
# Libraries the binary really links or loads, named by the packages that hold them.
for library in libglfw libopenal libepoxy libc6 libstdc++; do
  grep -q "$library" <<< "$depends" || fail "Depends does not name $library: $depends"
done
grep -q "fonts-dejavu-core" <<< "$depends" || fail "Depends lacks the fonts the game reads: $depends"
echo "package $(basename "$deb"): $(wc -l <<< "$contents") entries, Depends: $depends"
