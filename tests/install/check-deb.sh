#!/usr/bin/env bash
# Builds the .deb from the build's packaging settings into a temporary
# folder and checks what the system's package tool would install from it.
#   check-deb.sh BUILD LANGUAGE...
set -euo pipefail
here=$(dirname "$0")
. "$here/install-tree.sh"
build=$1
shift
languages=("$@")
[ ${#languages[@]} -gt 0 ] || {
  echo "usage: check-deb.sh BUILD LANGUAGE..."
  exit 2
}
for tool in dpkg-deb dpkg-parsechangelog lintian hardening-check; do
  command -v $tool >/dev/null || {
    echo "$tool missing"
    exit 77
  }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
deb=$(build_deb "$build" "$tmp") || exit 1

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = cubango ] || fail "package name $(field Package)"
[ "$(field Section)" = games ] || fail "section $(field Section)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture $(field Architecture)"
# Depends: the Qt libraries the program links, found by the library scan,
# the platform plugin Qt and the sound driver libcanberra load at run time,
# which the scan cannot see, and
# the icon theme whose index lets menus find the icons.
depends=$(field Depends)
for dep in libqt6widgets6 libqt6gui6 libqt6core6 libc6 qt6-qpa-plugins hicolor-icon-theme \
  libcanberra0 libcanberra-pulse; do
  grep -Eq "(^|, )$dep( |,|$)" <<<"$depends" || fail "Depends lacks $dep: $depends"
done

contents=$(dpkg-deb --contents "$deb")
listed() {
  grep -Eq " \./$1( |$)" <<<"$contents" || fail "the package lacks /$1"
}
# Debian's games layout: the program folder in /usr/lib/games, the command
# in /usr/games, a changelog beside the copyright.
id=org.example.Cubango
program=usr/lib/games/cubango
listed $program/cubango
listed $program/cbg.rk8
listed $program/cbg@2x.rk8
listed $program/cbg@3x.rk8
listed $program/cbg.book
# Every event sound the build made.
for sound in "$build"/bin/sounds/*.wav; do
  listed "$program/sounds/$(basename "$sound")"
done
# Each language: its catalogue and its pictures with words at every density.
for lang in "${languages[@]}"; do
  listed $program/cbg.$lang.rk8
  listed "$program/cbg@2x.$lang.rk8"
  listed "$program/cbg@3x.$lang.rk8"
  listed $program/translations/cubango_$lang.qm
done
listed "usr/games/cubango -> \.\./lib/games/cubango/cubango"
listed "usr/share/applications/$id.desktop"
listed "usr/share/metainfo/$id.metainfo.xml"
listed "usr/share/man/man6/cubango.6.gz"
listed usr/share/doc/cubango/copyright
listed usr/share/doc/cubango/changelog.gz
for size in 48 64 128 256; do
  listed "usr/share/icons/hicolor/${size}x$size/apps/$id.png"
done
# Everything goes below /usr, as a Debian package must, and nothing of the
# layout of a plain install comes along.
if grep -Ev ' \./(usr/.*)?$| \./usr/.* -> ' <<<"$contents" | grep -q .; then
  fail "files outside /usr: $(grep -Ev ' \./(usr/.*)?$' <<<"$contents")"
fi
! grep -Eq ' \./usr/(bin|lib/cubango)/' <<<"$contents" ||
  fail "the plain install's layout in the package: $(grep -E ' \./usr/(bin|lib/cubango)/' <<<"$contents")"

dpkg-deb -x "$deb" "$tmp/x"
root=$tmp/x
# The menu entry starts the command where the package puts it, and the
# manual page names the folder the pictures are read from.
grep -qx 'Exec=/usr/games/cubango' "$root/usr/share/applications/$id.desktop" ||
  fail "the menu entry: $(grep '^Exec=' "$root/usr/share/applications/$id.desktop")"
gzip -dc "$root/usr/share/man/man6/cubango.6.gz" | grep -qF "/$program/cbg.rk8" ||
  fail "the manual page does not name /$program/cbg.rk8"
# The changelog's latest entry is this version.
logged=$(gzip -dc "$root/usr/share/doc/cubango/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[ "$logged" = "$(field Version)" ] || fail "the changelog's latest entry is $logged, not $(field Version)"

# A packaged program carries no debugging symbols.
file -b "$root/$program/cubango" | grep -q ', stripped' ||
  fail "the packaged program is not stripped: $(file -b "$root/$program/cubango")"
if [ "${RELEASE_BUILD:-1}" != 1 ]; then
  echo "not a release build: the hardening check and Debian's checker left out"
  exit 0
fi

# The usual hardening. Debian 12's C start files carry no control-flow (CET)
# marking, so no program linked here can have it: that check is left out.
out=$(hardening-check --nocfprotection "$root/$program/cubango" 2>&1) || fail "hardening-check: $out"

# Debian's package checker passes it. Any tag fails but an override, which
# the package carries with its reason (share/lintian/overrides/cubango) and
# lintian prints as O: with the reason as N: lines.
tags=$(lintian --pedantic --display-info --display-experimental --show-overrides \
  --fail-on error,warning "$deb" 2>"$tmp/lintian.err") ||
  fail "lintian: $tags $(cat "$tmp/lintian.err")"
! grep -Ev '^[ON]: ' <<<"$tags" | grep -q . || fail "lintian: $tags"
