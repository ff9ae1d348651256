#!/usr/bin/env bash
# Debian's own checker accepts the package: no error and no warning, and an optimised build
# carries the hardening Debian asks for. The copyright file is machine-readable, names every
# font face the package ships and carries the notice of DejaVu, which the game draws with.
#   lintian.sh BUILD SOURCE
set -euo pipefail
. "$(dirname "$0")/BuiltPackage.sh"

report=$(lintian --display-info --tag-display-limit 0 --fail-on none "$deb" 2> "$work/lintian.err") ||
  fail "lintian did not run: $(cat "$work/lintian.err")"
bad=$(grep -E '^[EW]: ' <<< "$report" || true)
[ -z "$bad" ] || fail "lintian finds errors or warnings:
$bad"
hardening=(hardening-no-bindnow hardening-no-relro hardening-no-pie)
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
# Checked copies of the C library's functions exist only where the optimiser runs.
[ "$build_type" = Debug ] || hardening+=(hardening-no-fortify-functions)
for tag in "${hardening[@]}"; do
  if grep -qw -- "$tag" <<< "$report"; then fail "the binary lacks its hardening: $tag"; fi
done

copyright=$root/usr/share/doc/hearthside/copyright
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in the machine-readable format"
grep -q 'Bitstream Vera' "$copyright" || fail "the copyright file lacks DejaVu's notice"
# Each face in the package matches a Files pattern (its path in the source tree, whose assets
# are installed in usr/share/hearthside).
patterns=$(sed -n 's/^Files: *//p' "$copyright" | tr ' ' '\n')
while IFS= read -r face; do
  [ -n "$face" ] || continue
  source_path=assets/${face#./usr/share/hearthside/}
  covered=0
  while IFS= read -r pattern; do
    # shellcheck disable=SC2053 # the pattern is a glob on purpose
    [[ "$pattern" != '*' && "$source_path" == $pattern ]] && covered=1
  done <<< "$patterns"
  [ "$covered" -eq 1 ] || fail "the copyright file has no stanza for the font $face"
done < <(dpkg-deb --contents "$deb" | awk '{print $NF}' | grep -Ei '\.(ttf|otf|ttc|woff2?)$' || true)
echo "lintian: no errors or warnings ($(grep -c '^[IP]: ' <<< "$report" || true) notes)"
