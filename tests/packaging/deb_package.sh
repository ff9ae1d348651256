#!/usr/bin/env bash
# CPack's Debian package: it builds, holds the installed layout, and its dependencies are the
# libraries the binary links, as dpkg-shlibdeps finds them, and those it opens itself: OpenAL,
# and the GL ES and EGL libraries that libepoxy opens.
#   deb_package.sh BUILD SOURCE
set -euo pipefail
. "$(dirname "$0")/BuiltPackage.sh"

contents=$(dpkg-deb --contents "$deb")
for file in "${expected_files[@]}"; do
  grep -q " \./$file\$" <<< "$contents" || fail "the package lacks /$file"
done
depends=$(dpkg-deb --field "$deb" Depends)
# Libraries the binary really links, named by the packages that hold them.
for library in libglfw libepoxy libc6 libstdc++; do
  grep -q "$library" <<< "$depends" || fail "Depends does not name $library: $depends"
done
# Libraries opened at run time, named by the packages this machine has them from.
for library in libopenal.so.1 libEGL.so.1 libGLESv2.so.2; do
  owner=$(dpkg -S "*/$library" | head -n 1 | cut -d: -f1)
  [ -n "$owner" ] || fail "no package holds $library"
  grep -Eq "(^|, )$owner( |,|$)" <<< "$depends" ||
    fail "Depends does not name $owner, which holds $library: $depends"
done
grep -q "fonts-dejavu-core" <<< "$depends" || fail "Depends lacks the fonts the game reads: $depends"
echo "package $(basename "$deb"): $(wc -l <<< "$contents") entries, Depends: $depends"
