#!/usr/bin/env bash
# The About box and the Players dialog as a player meets them, on a real X
# server with a window manager:
#   1. the first start shows the About box; unticking "Show this screen on
#      start-up" and quitting leaves SplashScreen=0 in the settings;
#   2. the next start shows no About box;
#   3. the Players dialog turns slot 1 into the computer, and after Start the
#      game plays itself: the board changes with nobody clicking on it.
# Usage: dialogs_e2e.sh path/to/cubango (cbg.rk8 lies next to it).
# On a failure the screen is kept as dialogs_e2e_failure.png in the current
# folder.
set -euo pipefail

game=${1:?usage: dialogs_e2e.sh path/to/cubango}
game=$(realpath "$game")
work=$(mktemp -d)
shots=$PWD
xvfb_pid= wm_pid= game_pid=

cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    import -window root "$shots/dialogs_e2e_failure.png" 2>/dev/null || true
    exit 1
}

# A fresh home: no settings, no roster, no running copy.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
settings=$XDG_CONFIG_HOME/Velworks/CBG.conf

# An X server on a free display, and a window manager so windows get focus.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -1 "$work/display")
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

# The id of the first visible window whose title matches Pattern, waiting
# up to Seconds; empty when there is none.
find_window() { # Pattern Seconds
    local id
    for _ in $(seq $(($2 * 10))); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
        [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.1
    done
}

# Clicks at (X, Y) in the client area of window Id.
click() { # Id X Y
    local x y
    x=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print $4}')
    y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ {print $4}')
    xdotool mousemove $((x + $2)) $((y + $3))
    sleep 0.2
    xdotool click 1
    sleep 0.3
}

start_game() {
    (cd "$(dirname "$game")" && exec "$game") >>"$work/game.log" 2>&1 &
    game_pid=$!
    main=$(find_window '^Cubango$' 20)
    [ -n "$main" ] || fail "the main window did not appear"
}

quit_game() {
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    xdotool key --clearmodifiers alt+F4
    for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$game_pid" 2>/dev/null && fail "the game did not quit"
    wait "$game_pid" || true
    game_pid=
}

board_shot() { # File: the board area of the main window
    import -window "$main" -crop 340x340+225+25 +repage "$1"
}

# 1. First start: the About box is shown; untick its check box and quit.
start_game
about=$(find_window ': About' 10)
[ -n "$about" ] || fail "the first start showed no About box"
click "$about" 12 269  # chkShowScreen
click "$about" 377 260 # Button1, OK
[ -z "$(find_window ': About' 1)" ] || fail "the About box did not close"
quit_game
grep -qx 'SplashScreen=0' "$settings" || fail "SplashScreen is not 0: $(cat "$settings")"

# 2. Second start: no About box.
start_game
sleep 2
[ -z "$(find_window ': About' 1)" ] || fail "the About box was shown although unticked"

# 3. Slot 1 becomes the computer; the game then plays itself.
click "$main" 94 187 # cmdPlayer1
players=$(find_window 'Select Player #1' 10)
[ -n "$players" ] || fail "the Players dialog did not open"
click "$players" 120 30 # into the name box, on "Human"
xdotool key Up          # the item before it: "Computer"
sleep 0.3
click "$players" 46 169 # cmdOK
[ -z "$(find_window 'Select Player' 1)" ] || fail "the Players dialog did not close"

click "$main" 52 328 # cmdStart
board_shot "$work/start.png"
changed=0
for _ in $(seq 30); do
    sleep 0.5
    board_shot "$work/now.png"
    diff=$(compare -metric AE "$work/start.png" "$work/now.png" /dev/null 2>&1 || true)
    [ "${diff%% *}" != 0 ] && { changed=1; break; }
done
[ "$changed" = 1 ] || fail "nobody moved: slot 1 is not played by the computer"
quit_game
echo "dialogs end-to-end: passed"
