#!/usr/bin/env bash
# The game as a player has it after cmake --install: everything in place under the prefix, and
# the binary, started from an unrelated folder, finds its assets beside itself and keeps the
# player's progress in the XDG data folder.
#   installed_game.sh BUILD SOURCE
. "$(dirname "$0")/InstalledLayout.sh"

for file in "${expected_files[@]}"; do
  [ -f "$root/$file" ] || fail "cmake --install did not lay out $file"
done
[ -x "$root/usr/games/hearthside" ] || fail "the installed binary is not executable"
# The whole assets tree, folders the build does not know of included.
while IFS= read -r -d '' file; do
  cmp -s "$source/assets/$file" "$app/$file" || fail "assets/$file is not installed as it is"
done < <(cd "$source/assets" && find . -type f ! -name '*.md' -print0)
for size in 64 128 256 512; do
  png=$share/icons/hicolor/${size}x$size/apps/hearthside.png
  # The PNG header's width and height, big-endian at bytes 16 and 20.
  dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$dims" = "${size}x$size" ] || fail "the ${size} px icon is $dims"
done

# A scene only the installed assets have: found by name, the binary reads its own share
# folder and not the source tree it was built from.
cat > "$app/scenes/InstallProbe.json" <<'SCENE'
{"objects": [{"name": "Probe", "components": [{"class": "Camera"}]}]}
SCENE
first=Demo
[ -f "$app/scenes/Title.json" ] && first=Title
main_scenes=()
[ -f "$app/scenes/Main.json" ] || main_scenes=(--scenes "$source/tests/Scripts/Flow")

mkdir -p "$work/elsewhere" "$work/home"
cd "$work/elsewhere"
run() {
  env HOME="$work/home" XDG_DATA_HOME="$work/xdg" \
    "$root/usr/games/hearthside" --headless "$@"
}
out=$(printf 'scene InstallProbe\nprint scene\nscene %s\nprint scene\n' "$first" | run) ||
  fail "the installed game did not run: $out"
grep -qx '= scene InstallProbe' <<< "$out" || fail "the installed assets were not read: $out"
grep -qx "= scene $first" <<< "$out" || fail "the installed game did not reach $first: $out"
if [ "$first" = Title ]; then  # with no scene named, the game opens on its title screen
  out=$(printf 'print scene\n' | run) || fail "the installed game did not start: $out"
  grep -qx '= scene Title' <<< "$out" || fail "the installed game did not open on Title: $out"
fi

out=$(printf 'scene Main\ncall SaveManager SetGimmickFlag 0\n' | run "${main_scenes[@]}") ||
  fail "the installed game did not save: $out"
store=$work/xdg/hearthside/preferences.store
[ -f "$store" ] || fail "nothing was saved in \$XDG_DATA_HOME/hearthside: $(find "$work" -newer "$app/scenes/InstallProbe.json" -type f)"
grep -q SAVE_DATA "$store" || fail "the saved store holds no progress"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the game wrote into its working folder: $(ls -A "$work/elsewhere")"
[ ! -e "$work/home/.local/share/hearthside" ] || fail "the game saved under HOME, not XDG_DATA_HOME"
echo "installed game: $first reached, progress saved in $store"
