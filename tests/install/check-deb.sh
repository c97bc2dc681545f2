#!/usr/bin/env bash
# Builds the .deb from the build's packaging settings into a temporary
# folder and checks what the system's package tool would install from it.
#   check-deb.sh BUILD
set -euo pipefail
here=$(dirname "$0")
. "$here/install-tree.sh"
build=$1
command -v dpkg-deb >/dev/null || {
  echo "dpkg-deb missing"
  exit 77
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
log=$("${CPACK:-cpack}" --config "$build/CPackConfig.cmake" -G DEB -B "$tmp" 2>&1) || {
  printf '%s\n' "$log" >&2
  fail "cpack failed"
}
debs=("$tmp"/cubango_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single cubango .deb in: $(ls "$tmp")"
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = cubango ] || fail "package name $(field Package)"
[ "$(field Section)" = games ] || fail "section $(field Section)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture $(field Architecture)"
# Depends: the Qt libraries the program links, found by the library scan,
# the platform plugin Qt loads at run time, which the scan cannot see, and
# the icon theme whose index lets menus find the icons.
depends=$(field Depends)
for dep in libqt6widgets6 libqt6gui6 libqt6core6 libc6 qt6-qpa-plugins hicolor-icon-theme; do
  grep -Eq "(^|, )$dep( |,|$)" <<<"$depends" || fail "Depends lacks $dep: $depends"
done

contents=$(dpkg-deb --contents "$deb")
listed() {
  grep -Eq " \./$1( |$)" <<<"$contents" || fail "the package lacks /$1"
}
id=org.example.Cubango
listed usr/lib/cubango/cubango
listed usr/lib/cubango/cbg.rk8
listed "usr/bin/cubango -> \.\./lib/cubango/cubango"
listed "usr/share/applications/$id.desktop"
listed "usr/share/metainfo/$id.metainfo.xml"
listed "usr/share/man/man6/cubango.6(\.gz)?"
for size in 48 64 128 256; do
  listed "usr/share/icons/hicolor/${size}x$size/apps/$id.png"
done
# Everything goes below /usr, as a Debian package must.
if grep -Ev ' \./(usr/.*)?$| \./usr/.* -> ' <<<"$contents" | grep -q .; then
  fail "files outside /usr: $(grep -Ev ' \./(usr/.*)?$' <<<"$contents")"
fi
# A packaged program carries no debugging symbols.
dpkg-deb -x "$deb" "$tmp/x"
file -b "$tmp/x/usr/lib/cubango/cubango" | grep -q ', stripped' ||
  fail "the packaged program is not stripped: $(file -b "$tmp/x/usr/lib/cubango/cubango")"
