#!/usr/bin/env bash
# The installed launcher entry and AppStream metadata pass the desktop's own validators, name
# the binary and icon that are installed, and carry every catalogue's translations of their texts.
#   desktop_files.sh BUILD SOURCE
. "$(dirname "$0")/InstalledLayout.sh"

desktop=$share/applications/$app_id.desktop
metainfo=$share/metainfo/$app_id.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses $desktop"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli refuses $metainfo"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
[ -x "$root/usr/games/$exec_name" ] || fail "Exec=$exec_name is not the installed binary"
[ -f "$share/icons/hicolor/256x256/apps/$icon_name.png" ] || fail "Icon=$icon_name is not installed"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metadata does not launch $app_id.desktop"
grep -q '<release version="[0-9]' "$metainfo" || fail "the metadata's release has no version"
# The game shows advertisements and store links, so its content rating must say so.
grep -Eq '<content_attribute id="money-advertising">(mild|moderate|intense)</content_attribute>' "$metainfo" ||
  fail "the content rating does not declare the advertisements and store links"
python3 "$source/tests/packaging/launcher_translations.py" "$source" "$desktop" "$metainfo" ||
  fail "the launcher's files lack the catalogues' translations"
echo "desktop entry and AppStream metadata are valid, in $(grep -c '^Name\[' "$desktop") more languages"
