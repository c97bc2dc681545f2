#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks one part of the
# installed tree as the desktop reads it:
#   check-tree.sh BUILD layout|desktop|appstream|icons|manual|handbook
set -euo pipefail
here=$(dirname "$0")
. "$here/install-tree.sh"
build=$1
check=$2

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
install_tree "$build" "" "$prefix"
id=org.example.Cubango
entry=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml

# The value of Key in the [Desktop Entry] group.
entry_value() {
  sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$1"'=//p}' "$entry"
}

case $check in
layout)
  for f in lib/cubango/cubango lib/cubango/cbg.rk8 lib/cubango/cbg@2x.rk8 lib/cubango/cbg@3x.rk8 \
    lib/cubango/cbg.book \
    bin/cubango "share/applications/$id.desktop" \
    "share/metainfo/$id.metainfo.xml" share/man/man6/cubango.6.gz share/doc/cubango/copyright \
    share/doc/cubango/changelog.gz lib/cubango/cbg.de.rk8 \
    lib/cubango/cbg@2x.de.rk8 lib/cubango/cbg@3x.de.rk8 lib/cubango/translations/cubango_de.qm; do
    [ -e "$prefix/$f" ] || fail "$f is not installed"
  done
  [ -x "$prefix/lib/cubango/cubango" ] || fail "the program is not executable"
  # The event sounds beside the pictures, every one the build made.
  [ -n "$(ls "$build/bin/sounds")" ] || fail "the build made no sounds"
  diff <(ls "$build/bin/sounds") <(ls "$prefix/lib/cubango/sounds") ||
    fail "the installed sounds differ from the build's"
  # Debian's games layout is the package's alone.
  [ ! -e "$prefix/games" ] && [ ! -e "$prefix/lib/games" ] && [ ! -e "$prefix/share/lintian" ] ||
    fail "the package's layout in a plain install: $(cd "$prefix" && find games lib/games share/lintian 2>/dev/null)"
  # A relative link keeps working wherever the tree lands (DESTDIR, a .deb).
  [ -L "$prefix/bin/cubango" ] || fail "bin/cubango is not a link"
  case $(readlink "$prefix/bin/cubango") in
  /*) fail "bin/cubango links to an absolute path: $(readlink "$prefix/bin/cubango")" ;;
  esac
  [ "$(readlink -f "$prefix/bin/cubango")" = "$(readlink -f "$prefix/lib/cubango/cubango")" ] ||
    fail "bin/cubango does not lead to the program folder"
  # Staged under DESTDIR the tree is the same, and nothing lands outside it.
  install_tree "$build" "$tmp/stage" /usr
  diff <(cd "$prefix" && find . | sort) <(cd "$tmp/stage/usr" && find . | sort) ||
    fail "a DESTDIR install differs from a prefix install"
  [ "$(ls "$tmp/stage")" = usr ] || fail "DESTDIR install wrote outside the prefix"
  grep -qx 'Exec=/usr/bin/cubango' "$tmp/stage/usr/share/applications/$id.desktop" ||
    fail "the staged menu entry does not start /usr/bin/cubango"
  # Installing again over an existing tree works (an upgrade).
  install_tree "$build" "" "$prefix"
  ;;
desktop)
  out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $out"
  [ -z "$out" ] || fail "desktop-file-validate: $out"
  # The menu starts the installed link, also where its folder is not on PATH.
  [ "$(entry_value Exec)" = "$prefix/bin/cubango" ] ||
    fail "Exec=$(entry_value Exec), not the installed $prefix/bin/cubango"
  [ "$(entry_value Icon)" = "$id" ] || fail "Icon is $(entry_value Icon), not $id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the AppStream metadata does not launch $id.desktop"
  ;;
appstream)
  # --strict: warnings and notes fail too, only pedantic hints pass.
  out=$(appstreamcli validate --no-net --strict --explain "$metainfo" 2>&1) ||
    fail "appstreamcli: $out"
  grep -q '<screenshot type="default">' "$metainfo" || fail "no default screenshot"
  grep -q "<binary>$(basename "$(readlink "$prefix/bin/cubango")")</binary>" "$metainfo" ||
    fail "the metadata does not name the installed program"
  ;;
icons)
  # The Icon name resolves in the hicolor theme at each size the desktop
  # asks for, each a square PNG of that size.
  icon=$(entry_value Icon)
  for size in 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
    [ -f "$png" ] || fail "no $size pixel icon for $icon"
    file -b "$png" | grep -q "^PNG image data, $size x $size," ||
      fail "$png is not a $size x $size PNG: $(file -b "$png")"
  done
  # And the theme lookup itself finds them, with the system's hicolor index
  # (hicolor-icon-theme) as a desktop has it, and only through the tree.
  index=/usr/share/icons/hicolor/index.theme
  if [ -n "${ICON_LOOKUP:-}" ] && [ -f "$index" ]; then
    ! "$ICON_LOOKUP" "$icon" /usr/share/icons >/dev/null 2>&1 ||
      fail "the system already has an icon named $icon"
    found=$("$ICON_LOOKUP" "$icon" "$prefix/share/icons" /usr/share/icons 2>&1) ||
      fail "the icon theme does not find $icon: $found"
    for size in 48 64 128 256; do
      grep -qx "${size}x$size" <<<"$found" || fail "the theme has no $size pixel $icon: $found"
    done
  fi
  ;;
manual)
  command -v groff >/dev/null || {
    echo "groff missing"
    exit 77
  }
  page=$prefix/share/man/man6/cubango.6.gz
  out=$(gzip -dc "$page" | groff -man -ww -z 2>&1) || fail "groff: $out"
  [ -z "$out" ] || fail "groff: $out"
  # whatis reads the NAME line.
  lexgrog "$page" | grep -q 'cubango - ' || fail "no NAME line: $(lexgrog "$page")"
  ;;
handbook)
  # The HTML manual with the game's documents, a page for English and each
  # language, every page's links and pictures leading to an installed file.
  book=$prefix/share/doc/cubango/manual
  [ -f "$book/index.html" ] || fail "no manual in $book"
  read -ra languages <<<"${CUBANGO_LANGUAGES:-}"
  pages=$(find "$book" -name 'index*.html' | wc -l)
  [ "$pages" -eq $((${#languages[@]} + 1)) ] ||
    fail "$pages manual pages for ${#languages[@]} languages and English"
  for page in "$book"/index*.html; do
    links=$(grep -o -E '(href|src)="[^"#]+"' "$page" | sed -E 's/^(href|src)="//; s/"$//')
    [ -n "$links" ] || fail "$page links to nothing"
    for link in $links; do
      case $link in
      *://*) fail "$page leads off the installed manual: $link" ;;
      esac
      [ -f "$book/$link" ] || fail "$page: $link is not installed"
    done
  done
  ;;
*)
  fail "unknown check $check"
  ;;
esac
