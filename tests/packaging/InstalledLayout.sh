# Shared by the install tests: installs BUILD under a fresh DESTDIR with prefix /usr and sets
#   work  the temporary folder (removed on exit)    root  the DESTDIR
#   share root/usr/share                             app   share/hearthside (the assets)
# and the list of files the launcher, the icon theme and AppStream expect.
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr > "$work/install.log"
share=$root/usr/share
app=$share/hearthside
app_id=io.hearthside.Hearthside
expected_files=(
  usr/games/hearthside
  usr/share/hearthside/pictures.json
  usr/share/hearthside/sounds.json
  usr/share/hearthside/demo/Demo.json
  usr/share/applications/$app_id.desktop
  usr/share/metainfo/$app_id.metainfo.xml
  usr/share/icons/hicolor/64x64/apps/hearthside.png
  usr/share/icons/hicolor/128x128/apps/hearthside.png
  usr/share/icons/hicolor/256x256/apps/hearthside.png
  usr/share/icons/hicolor/512x512/apps/hearthside.png
  usr/share/man/man6/hearthside.6.gz
  usr/share/doc/hearthside/copyright
  usr/share/doc/hearthside/changelog.gz
)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
