# Shared by the package tests: InstalledLayout.sh's folders, then CPack's .deb of BUILD as
#   deb  the package file
. "$(dirname "${BASH_SOURCE[0]}")/InstalledLayout.sh"

cd "$work"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" > "$work/cpack.log" 2>&1 ||
  fail "cpack did not make the package: $(tail -n 20 "$work/cpack.log")"
deb=$(find "$work/package" -maxdepth 1 -name 'hearthside_*.deb' | head -n 1)
[ -n "$deb" ] || fail "cpack made no hearthside .deb: $(ls "$work/package")"
