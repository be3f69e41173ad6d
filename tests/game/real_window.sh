#!/usr/bin/env bash
# Plays the real program in a real window: a first week by mouse, out through the exit question, and back in.
#
# A headless twin makes the same moves and tells where on the screen each control is.
set -euo pipefail

build=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
saves=$work/data/quarvelia

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Waits up to twenty seconds for a command to succeed.
eventually() {
    for _ in {1..200}; do
        "$@" && return
        sleep 0.1
    done
    fail "never came true: $*"
}

saved() { grep -qsE "$2" "$saves/$1"; }

twin() {
    echo "$*" >&"${TWIN[1]}"
    read -r answer <&"${TWIN[0]}"
    [[ $answer == '{"ok":true'* ]] || fail "$*: $answer"
}

# Time for the longest slide, in the window and in the twin.
settle() {
    twin wait 1000
    sleep 1.2
}

click() {
    local number='(-?[0-9]+)[.0-9]*' name
    for name in "$@"; do
        twin look
        [[ $answer =~ .*\"name\":\"$name\",\"x\":$number,\"y\":$number,\"w\":$number,\"h\":$number ]] || fail "no $name"
        xdotool mousemove --window "$window" $((2 * BASH_REMATCH[1] + BASH_REMATCH[3])) \
            $((2 * BASH_REMATCH[2] + BASH_REMATCH[4])) click 1
        twin press "$name"
        settle
    done
}

back() {
    xdotool key Escape
    twin key back
    settle
}

start() {
    rm -rf "$work/twin"
    cp -r "$saves" "$work/twin" 2>/dev/null || true
    coproc TWIN { exec "$build/quarvelia-drive" --data-dir "$work/twin"; }
    XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy "$build/quarvelia" &
    game=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quarvelia$')
    settle
}

gone() { ! kill -0 "$game" 2>/dev/null; }

expect_clean_end() {
    eventually gone
    wait "$game" || fail "the game ended with status $?"
    local twin_process=$TWIN_PID
    kill "$twin_process"
    wait "$twin_process" || true
}

Xvfb -displayfd 3 -screen 0 1280x800x24 -noreset -nolisten tcp 3>"$work/display" 2>/dev/null &
eventually test -s "$work/display"
DISPLAY=:$(<"$work/display")
export DISPLAY
unset WAYLAND_DISPLAY

start
click "PLAY GAME" character2 wholesalerTouch row1 buy MID BUY menu endTurn YES
eventually saved g1.json '"GT":2,.*"SCR":2,'
saved p1.json '^\[\{[^}]*"COG":\[[0,]*[1-9]' || fail "the player bought nothing"
back
click exit Yes
expect_clean_end

start
click "PLAY GAME" done done
saved g1.json '"WE":([1-9]|1[0-7]),' && click OK
click done done done
eventually saved g1.json '"GT":2,.*"SCR":1,'
# From here on the twin's dice may show it other things than the window, so this time it is asked to quit from outside.
kill "$game"
expect_clean_end
