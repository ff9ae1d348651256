#!/usr/bin/env bash
# The README's first command installs what building and playing need and nothing of the tests,
# the web build or the browser: every system header the game's objects include and every
# library the game loads comes from its play set or what that pulls in, the heavy tools are
# left to --all, and the release preset configures with the tests' libraries absent.
#   play_packages.sh BUILD SOURCE
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"$source/tools/install-deps" --list > "$work/play"
"$source/tools/install-deps" --list --all > "$work/all"
for heavy in emscripten chromium clang libgtest-dev libbenchmark-dev xvfb lintian; do
  ! grep -qx "$heavy" "$work/play" || fail "the play set installs $heavy"
  grep -qx "$heavy" "$work/all" || fail "--all does not install $heavy"
done

# The README's first command plays with the play set; its test command and CI take everything.
first=$(grep -m 1 '^    ' "$source/README.md")
grep -q '^    tools/install-deps && ' <<< "$first" || fail "the README's first command is not the play set's: $first"
grep -q '^    tools/install-deps --all && .*ctest' "$source/README.md" ||
  fail "the README's test command does not install everything"
grep -q '^tools/install-deps --all && ' "$source/.ci/run" || fail ".ci/run does not install everything"

# The play set with everything it depends on.
xargs -a "$work/play" apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts \
  --no-breaks --no-replaces --no-enhances 2> /dev/null | grep -v '^ ' | sed 's/:any$//' |
  sort -u > "$work/closure"
# The packages holding the files listed in FILE, one a line; a file no package holds fails.
# dpkg knows a file by the path its package ships, which on a merged /usr may be the /lib one.
owners() {
  xargs -a "$1" realpath | paste "$1" - |
    awk -F'\t' '{ print $1 "\t" $1; print $1 "\t" $2; r = $2; sub(/^\/usr/, "", r); print $1 "\t" r }' \
    > "$work/candidates"
  cut -f2 "$work/candidates" | sort -u | xargs dpkg -S 2> /dev/null > "$work/owned" || true
  awk -F'\t' 'NR == FNR { split($0, a, ": "); owner[a[2]] = a[1]; next }
       ($2 in owner) { found[$1] = 1; n = split(owner[$2], p, ", "); for (i = 1; i <= n; i++) print p[i] }
       { seen[$1] = 1 }
       END { for (f in seen) if (!(f in found)) { print "no package holds " f > "/dev/stderr"; exit 1 } }' \
    "$work/owned" "$work/candidates" | sed 's/:.*//' | sort -u
}
outside() {  # the owners of the files listed in FILE that the play set does not bring
  owners "$1" | comm -23 - "$work/closure"
}

# The game's own targets: the binary, its libraries and the icon maker the build runs.
ninja -C "$build" -t deps |
  awk '/^[^ ]/ { game = ($1 ~ /CMakeFiles\/hearthside(_core|_render|_audio|_desktop|_demo|_icons)?\.dir\//) }
       game && /^    \// && $1 !~ "^'"$source"'/" && $1 !~ "^'"$build"'/" { print $1 }' |
  sort -u > "$work/headers"
[ -s "$work/headers" ] || fail "the build's dependency log names no system header"
missing=$(outside "$work/headers")
[ -z "$missing" ] || fail "the game's headers come from packages the play set lacks: $missing"

ldd "$build/hearthside" | awk '$3 ~ /^\// { print $3 }' > "$work/libraries"
for library in libopenal.so.1 libEGL.so.1 libGLESv2.so.2; do  # opened at run time
  dpkg -S "*/$library" | head -n 1 | sed 's/^[^ ]* //' >> "$work/libraries"
done
missing=$(outside "$work/libraries")
[ -z "$missing" ] || fail "the game loads libraries from packages the play set lacks: $missing"

# What the build runs to make the game's files: msgfmt writes the launcher's languages in, and
# python3 with fontTools cuts the Japanese face from Noto Sans CJK.
msgfmt=$(sed -n 's/^HS_MSGFMT:[A-Z]*=//p' "$build/CMakeCache.txt")
[ -n "$msgfmt" ] || fail "the build names no msgfmt"
fonttools=$(/usr/bin/python3 -c 'import fontTools; print(fontTools.__file__)') ||
  fail "the system's python3 has no fontTools"
printf '%s\n' "$msgfmt" /usr/bin/python3 "$fonttools" \
  /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc > "$work/tools"
missing=$(outside "$work/tools")
[ -z "$missing" ] || fail "the build runs tools from packages the play set lacks: $missing"

(cd "$source" && cmake --preset release -B "$work/configure" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DCMAKE_DISABLE_FIND_PACKAGE_Python3=ON) \
  > "$work/configure.log" 2>&1 ||
  fail "the release preset does not configure without the tests' libraries: $(tail -n 20 "$work/configure.log")"
echo "play set: $(wc -l < "$work/play") packages ($(wc -l < "$work/closure") with what they pull in)," \
  "$(wc -l < "$work/headers") headers and $(wc -l < "$work/libraries") libraries covered"
