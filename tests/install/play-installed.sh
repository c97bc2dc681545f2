#!/usr/bin/env bash
# The installed game as a player meets it, under a real X server with a
# window manager: installed into a temporary prefix that is then made
# read-only, started with a fresh home through its command, one move played,
# closed; the roster and settings must land in the player's own folders and
# nothing in the installed tree may change. A second start, from the menu
# entry, must find the roster again.
#   play-installed.sh BUILD [tree|deb]
# tree: what `cmake --install --prefix` gives; deb: the .deb's files,
# unpacked into a temporary root (never installed into the system).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/install-tree.sh"
build=$1
from=${2:-tree}
for tool in Xvfb openbox xdotool xprop xwininfo import; do
  command -v "$tool" >/dev/null || {
    echo "$tool missing"
    exit 77
  }
done

# How long, in seconds, a loaded machine may take to show what a click did
# and to open a window; a passing run never waits these out.
shown_s=15
opened_s=30

tmp=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  chmod -R u+w "$tmp" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
chmod 755 "$tmp"
cd "$tmp"

# 1. Install, then freeze the tree and note what is in it.
case $from in
tree)
  prefix=$tmp/prefix
  install_tree "$build" "" "$prefix"
  command=$prefix/bin/cubango
  program=$prefix/lib/cubango
  ;;
deb)
  deb=$(build_deb "$build" "$tmp/deb") || exit 1
  dpkg-deb -x "$deb" "$tmp/root"
  rm -rf "$tmp/deb"
  prefix=$tmp/root/usr
  command=$prefix/games/cubango
  program=$prefix/lib/games/cubango
  ;;
*) fail "unknown layout $from" ;;
esac
chmod -R a-w "$prefix"
snapshot() { (cd "$prefix" && find . -printf '%p %y %s %m %T@\n' | sort); }
snapshot >"$tmp/tree-before"

# 2. A fresh home whose data and config folders do not exist yet. Under root
# the game runs as nobody (as-player.sh), who must own it.
home=$tmp/home
mkdir -p "$home" "$tmp/run"
chmod 700 "$tmp/run"
[ "$(id -u)" -ne 0 ] || chown nobody:nogroup "$home" "$tmp/run"
data=$home/.local/share/Velworks/CBG
conf=$home/.config/Velworks/CBG.conf
# No sound server: the game plays on quietly, and starts none of its own.
game_env=(HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
  XDG_RUNTIME_DIR="$tmp/run" QT_QPA_PLATFORM=xcb PULSE_SERVER="unix:$tmp/run/no-sound-server")

# 3. A display of our own and openbox, so windows get activated and closed
# as on a desktop.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
  grep -q . "$tmp/display" 2>/dev/null && break
  sleep 0.1
done
grep -q . "$tmp/display" || {
  echo "Xvfb did not start: $(cat "$tmp/xvfb.log")"
  exit 77
}
export DISPLAY=:$(head -n1 "$tmp/display")
mkdir -p "$tmp/wm"
HOME=$tmp/wm openbox >"$tmp/wm.log" 2>&1 &
pids+=($!)
for _ in $(seq $((opened_s * 10))); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
  fail "openbox did not take the screen: $(cat "$tmp/wm.log")"

# The first visible window titled exactly $1, waiting up to $2 seconds.
wait_window() {
  local id
  for _ in $(seq $(($2 * 10))); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) || true
    [ -n "$id" ] && {
      echo "$id"
      return
    }
    sleep 0.1
  done
  return 1
}
# Where the view starts in window $1: under the menu bar, at the bottom.
view_top() {
  echo $(($(xwininfo -id "$1" | sed -n 's/^ *Height: *//p') - 413))
}
# A fingerprint of the screen area W x H at (X, Y) of the view of window $1.
area() {
  local x y
  x=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left Y: *//p')
  import -window root -crop "$4x$5+$((x + $2))+$((y + $(view_top "$1") + $3))" rgb:- | md5sum
}
# Clicks at (X, Y) of the view of window $1.
click_view() {
  xdotool mousemove --window "$1" "$2" $(($(view_top "$1") + $3)) click 1
}
# Waits up to shown_s seconds for the area W x H at (X, Y) of window $1 to
# differ from fingerprint $6.
wait_change() {
  for _ in $(seq $((shown_s * 10))); do
    [ "$(area "$1" "$2" "$3" "$4" "$5")" != "$6" ] && return 0
    sleep 0.1
  done
  return 1
}
# Waits up to shown_s seconds for process $1 to end.
wait_gone() {
  for _ in $(seq $((shown_s * 10))); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}

# Dismisses the About box a first start shows, then gives the main window.
open_game() {
  local about main
  main=$(wait_window Cubango $opened_s) || fail "no main window; $(cat "$tmp"/game*.log 2>/dev/null)"
  about=$(wait_window "Cubango: About" $opened_s) || fail "no About box on a first start"
  xdotool windowactivate --sync "$about" key Return
  for _ in $(seq $((shown_s * 10))); do
    xdotool search --onlyvisible --name '^Cubango: About$' >/dev/null 2>&1 || break
    sleep 0.1
  done
  ! xdotool search --onlyvisible --name '^Cubango: About$' >/dev/null 2>&1 ||
    fail "the About box did not close on Return"
  xdotool windowactivate --sync "$main"
  [ "$(xwininfo -id "$main" | sed -n 's/^ *Width: *//p')" = 592 ] && [ "$(view_top "$main")" -gt 0 ] ||
    fail "main window is $(xdotool getwindowgeometry "$main"), not the view under a menu bar"
  echo "$main"
}
# Closes window $1 of process $2 with alt+F4, pressing again when a busy
# window manager lost the key.
close_game() {
  for _ in 1 2 3; do
    xdotool windowactivate --sync "$1" key alt+F4 2>/dev/null || true
    for _ in $(seq 50); do
      kill -0 "$2" 2>/dev/null || return 0
      sleep 0.1
    done
  done
}

# 4. First start through the command on PATH; Start, then block (1,1) cell 1.
"$here/as-player.sh" env "${game_env[@]}" "$command" >"$tmp/game1.log" 2>&1 &
game=$!
pids+=("$game")
main=$(open_game)
cell=(238 54 32 32)
status=(192 380 398 25) # the line under the board, which names the player to move
empty=$(area "$main" "${cell[@]}")
idle=$(area "$main" "${status[@]}")
click_view "$main" 95 330
wait_change "$main" "${status[@]}" "$idle" || fail "Start did not begin a game"
click_view "$main" 254 70
wait_change "$main" "${cell[@]}" "$empty" || fail "the clicked cell shows no tile"
close_game "$main" "$game"
wait_gone "$game" || fail "the game did not end when its window was closed"
rc=0
wait "$game" || rc=$?
[ "$rc" -eq 0 ] || fail "the game ended with status $rc: $(cat "$tmp/game1.log")"

# 5. The roster and the settings are the player's; the tree is untouched.
[ -f "$data/players.dat" ] || fail "no roster in $data: $(find "$home" | sort)"
grep -qxF "Directory=$data/" "$conf" || fail "Directory not registered: $(cat "$conf")"
grep -qx 'SplashScreen=1' "$conf" || fail "SplashScreen not saved: $(cat "$conf")"
snapshot | diff "$tmp/tree-before" - || fail "the installed tree changed"

# 6. A roster entry of our own must survive a second run, started from the
# menu entry as a desktop launcher does.
printf 'Zoe\r\n' >>"$data/players.dat"
entry=$prefix/share/applications/org.example.Cubango.desktop
if [ "$from" = deb ]; then
  # The package's entry starts /usr/games/cubango, which the unpacked copy
  # has below its temporary root: the launcher gets an entry pointing there.
  mkdir "$tmp/launcher"
  sed "s|^Exec=/usr/|Exec=$prefix/|" "$entry" >"$tmp/launcher/${entry##*/}"
  entry=$tmp/launcher/${entry##*/}
fi
if command -v gio >/dev/null; then
  "$here/as-player.sh" env "${game_env[@]}" gio launch "$entry" >"$tmp/game2.log" 2>&1
else
  exec_line=$(sed -n 's/^Exec=//p' "$entry")
  "$here/as-player.sh" env "${game_env[@]}" $exec_line >"$tmp/game2.log" 2>&1 &
fi
main=$(open_game)
game=$(xdotool getwindowpid "$main")
pids+=("$game")
[ "$(readlink -f "/proc/$game/exe")" = "$(readlink -f "$program/cubango")" ] ||
  fail "the menu entry started $(readlink -f "/proc/$game/exe")"
# Docks match the window to its menu entry, and so to the icon, by class.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
xprop -id "$main" WM_CLASS | grep -q "\"$wm_class\"\$" ||
  fail "StartupWMClass=$wm_class but the window has $(xprop -id "$main" WM_CLASS)"
close_game "$main" "$game"
wait_gone "$game" || fail "the second run did not end"
grep -q '^Zoe' "$data/players.dat" || fail "the roster lost its entry: $(cat -A "$data/players.dat")"
snapshot | diff "$tmp/tree-before" - || fail "the installed tree changed on the second run"
[ -z "$(find "$prefix" -name players.dat)" ] || fail "a roster in the installed tree"
echo "$from: installed game played, closed and found its roster again"
