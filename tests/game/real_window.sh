#!/usr/bin/env bash
# Plays the real program in a real window: a first week by mouse, left and taken up again in every way there is.
#
# A headless twin makes the same moves and tells where on the screen each control is.
set -euo pipefail

build=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
saves=$work/data/quarvelia

source "$(dirname "$0")/desktop.sh"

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
        xdotool mousemove --window "$window" $((left + 2 * BASH_REMATCH[1] + BASH_REMATCH[3])) \
            $((top + 2 * BASH_REMATCH[2] + BASH_REMATCH[4])) click 1
        twin press "$name"
        settle
    done
}

back() {
    xdotool key Escape
    twin key back
    settle
}

has_size() { [[ $(xdotool getwindowgeometry "$window") == *" $1" ]]; }

# Widens or heightens the window, so that bars stand beside the game.
stretch() {
    xdotool windowsize "$window" "$1" "$2"
    eventually has_size "$1x$2"
    left=$((($1 - 960) / 2)) top=$((($2 - 640) / 2))
    settle
}

# What moved may have been drawn from near copies, but once all stands still the window shows the frame drawn whole.
drawn_exactly() {
    local size width height
    size=$(xdotool getwindowgeometry "$window" | grep -o '[0-9]*x[0-9]*$')
    width=${size%x*} height=${size#*x}
    sleep 0.5
    xwd -id "$window" -silent >"$work/in-parts"
    stretch $((width + 40)) $((height + 40))
    stretch "$width" "$height"
    xwd -id "$window" -silent >"$work/whole"
    cmp -s "$work/in-parts" "$work/whole"
}

# How often the game's loop wakes up in two seconds. Drawing the snowy map, it does so for every frame.
wakings() {
    local before
    count() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$game/status"; }
    before=$(count)
    sleep 2
    echo $(($(count) - before))
}

# Arguments are further settings of the game's environment.
start() {
    rm -rf "$work/twin"
    cp -r "$saves" "$work/twin" 2>/dev/null || true
    coproc TWIN { exec "$build/quarvelia-drive" --data-dir "$work/twin"; }
    env --default-signal "$@" "$build/quarvelia" &
    game=$! left=0 top=0
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quarvelia$')
    settle
}

gone() { ! kill -0 "${1:-$game}" 2>/dev/null; }

expect_clean_end() {
    eventually gone
    wait "$game" || fail "the game ended with status $?"
    local twin_process=$TWIN_PID
    kill "$twin_process"
    wait "$twin_process" || true
}

# A copy that cannot start says why in a small window of its own, which closes on a click, Escape or Enter, and ends
# in failure. The first argument is xdotool's way to close it; the others are settings of its environment.
refused() {
    local close=$1 second notice status=0
    shift
    env "$@" "$build/quarvelia" 2>"$work/refusal" &
    second=$!
    notice=$(timeout 20 xdotool search --sync --onlyvisible --pid "$second") || fail "the reason is not told in a window"
    [[ $(xdotool getwindowgeometry "$notice") == *" 800x440" ]] || fail "the reason is not in a small window"
    sleep 0.5
    gone "$second" && fail "the reason went away by itself"
    xdotool mousemove --window "$notice" 40 40 $close
    eventually gone "$second"
    wait "$second" || status=$?
    ((status == 1)) || fail "a copy that could not start ended with status $status"
}

# The window hands the desktop the game's own icon, pixel for pixel.
has_the_icon() {
    [[ $(xprop -id "$window" -notype 32x _NET_WM_ICON) == \
        "_NET_WM_ICON = $("$build/quarvelia-wm-icon" "$build/PNG/icon-qv.png")" ]]
}

# Where the window stands and how large it is.
geometry() { xdotool getwindowgeometry "$window" | tail -n +2; }

# Each key fills the screen with the game, letterboxed, and gives the window its size and place back.
toggle_full_screen() {
    local key before
    before=$(geometry)
    for key in F11 alt+Return; do
        xdotool key "$key"
        eventually has_size 1920x1400
        sleep 0.5  # for the window manager to be done with it
        xdotool key "$key"
        eventually test "$(geometry)" = "$before"
    done
}

# Waits for the window to keep one size and place, and then for half a second more.
settled() {
    local before=
    until [[ $before == "$(geometry)" ]]; do
        before=$(geometry)
        sleep 0.3
    done
    sleep 0.5
}

# The frame that the game draws whole for a window of this size, on the named screen that these moves lead to from
# the first turn's saves.
frame_drawn_whole() {
    local size=$1 frame=$work/frames/$2-$1.png answers
    shift 2
    if [[ ! -e $frame ]]; then
        mkdir -p "$work/frames"
        rm -rf "$work/reference"
        cp -r "$work/first-turn" "$work/reference"
        answers=$(printf '%s\n' "$@" "shot $frame" |
            "$build/quarvelia-drive" --data-dir "$work/reference" --window "$size")
        [[ $answers != *'"ok":false'* ]] || fail "the frame drawn whole could not be had: $answers"
    fi
    echo "$frame"
}

# After a change of the window, it shows the frame drawn whole: nothing of the old desktop, the old size or an old
# frame. On a moving screen what moves may differ, scattered as it is, but not along a band of rows or columns.
shows_frame_after() {
    local change=$1 size frame report
    settled
    size=$(xdotool getwindowgeometry "$window" | grep -o '[0-9]*x[0-9]*$')
    frame=$(frame_drawn_whole "$size" "${screen[@]}")
    xwd -id "$window" -silent >"$work/window.xwd"
    report=$("$build/quarvelia-frame-diff" "$work/window.xwd" "$frame" "$work/shown/$renderer-$change" $moving) ||
        fail "after $change on $renderer the window is not the frame drawn whole: $report"
}

# Every way in which a window changes, each followed by the frame that it must show.
change_the_window() {
    local key geometry
    for key in F11 alt+Return; do
        xdotool key "$key"
        eventually has_size 1920x1400
        shows_frame_after "$key-to-full-screen"
        xdotool key "$key"
        eventually has_size 960x640
        shows_frame_after "$key-back"
    done
    wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
    shows_frame_after maximise
    wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
    shows_frame_after unmaximise
    for size in 1001x677 700x500 1279x330 960x640; do
        xdotool windowsize "$window" "${size%x*}" "${size#*x}"
        eventually has_size "$size"
        shows_frame_after "size-$size"
    done
    # Dragged by its lower right corner, as the window manager resizes it with Alt and the right button.
    geometry=$(xdotool getwindowgeometry --shell "$window")
    eval "$geometry"
    xdotool mousemove $((X + WIDTH - 20)) $((Y + HEIGHT - 20)) keydown alt mousedown 3 sleep 0.1 \
        mousemove $((X + WIDTH + 20)) $((Y + HEIGHT + 10)) sleep 0.2 mousemove $((X + WIDTH + 61)) $((Y + HEIGHT + 33)) \
        sleep 0.2 mouseup 3 keyup alt
    eventually has_size 1041x693
    shows_frame_after dragged
    xdotool windowsize "$window" 960 640
    eventually has_size 960x640
    shows_frame_after size-back
    for cover in 300x200+300+250 1900x1380+0+0; do
        xlogo -geometry "$cover" &>/dev/null &
        timeout 10 xdotool search --sync --onlyvisible --class xlogo >/dev/null
        sleep 0.3
        kill $!
        wait $! || true
        shows_frame_after "cover-$cover"
    done
    xdotool windowminimize --sync "$window"
    sleep 0.5
    xdotool windowactivate --sync "$window"
    shows_frame_after restore
}

open_display 1920x1400
export XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy

# An amount is typed on the pad and bought. The window is closed in mid-turn, after a second copy was turned away.
start
has_the_icon || fail "the window's icon is not the game's picture"
stretch 1300 640
click "PLAY GAME"
drawn_exactly || fail "a screen come to rest after a slide differs from the same screen drawn whole"
click character2 wholesalerTouch row1 buy field
xdotool key --delay 100 9 BackSpace 0 KP_2 Return
for key in 0 2 OK; do twin press "$key"; done
settle
click BUY menu
files=$(ls -li --full-time "$saves")
refused "key Escape"
grep -q "already running" "$work/refusal" || fail "a second copy was not refused"
refused "key KP_Enter"
touch "$work/file"
refused "click 1" XDG_DATA_HOME="$work/file"
grep -q "$work/file/quarvelia" "$work/refusal" || fail "the folder that cannot be made goes unnamed"
[[ -f $work/file && ! -s $work/file ]] || fail "the file in the way was changed"
mkdir "$work/linked" && ln -s "$work/nowhere" "$work/linked/quarvelia"
refused "key Escape" XDG_DATA_HOME="$work/linked"
grep -q "$work/linked/quarvelia" "$work/refusal" || fail "the folder that is a link to nothing goes unnamed"
[[ ! -e $work/nowhere ]] || fail "the folder was made where the link leads"
[[ $(ls -li --full-time "$saves") == "$files" ]] || fail "a second copy touched the saves"

xdotool windowminimize --sync "$window"
sleep 1
(($(wakings) < 20)) || fail "the game goes on drawing while it is minimised"
xdotool windowactivate --sync "$window"
(($(wakings) > 20)) || fail "the game does not draw again when it is restored"

saved p1.json '^\[\{[^}]*"TODW":0,' || fail "the purchase was saved too early to prove anything"
wmctrl -i -c "$window"
expect_clean_end
saved p1.json '^\[\{[^}]*"U":\[(0,)*2(,0)*\]' || fail "the typed purchase was lost with the window"
cp -r "$saves" "$work/first-turn"

# The purchase is in the store again. Then come the end of the week and the exit question.
start
stretch 960 940
toggle_full_screen
click "PLAY GAME" storeTouch row1 menu endTurn YES
eventually saved g1.json '"GT":2,.*"SCR":2,'
back
click exit Yes
expect_clean_end

start
click "PLAY GAME" done done
saved g1.json '"WE":([1-9]|1[0-7]),' && click OK
click done done
kill -TERM "$game"
expect_clean_end
saved g1.json '"GT":2,.*"SCR":1,' || fail "SIGTERM on the sales data did not begin the turn"

for signal in INT HUP; do
    start
    click "PLAY GAME"
    rm "$saves/g1.json"
    kill "-$signal" "$game"
    expect_clean_end
    saved g1.json '"GT":2,' || fail "SIG$signal did not save the turn"
done

# Going home from the map starts the theme over once the old has fallen silent, on the title that stands still too.
cp "$work"/first-turn/* "$saves"
start SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound"
click "PLAY GAME"
sleep 1  # for the theme on the map
click home
sleep 2
played=$(stat -c %s "$work/sound")
sleep 0.5
(($(tail -c +$((played + 1)) "$work/sound" | head -c 40000 | tr -d '\0' | wc -c) > 0)) ||
    fail "the theme did not start over at home"
kill "$game"
expect_clean_end

# With one of every product in the store, only the wheel and a drag together bring the seventh under the pointer.
cp "$work"/first-turn/* "$saves"
sed -i -E "s/\"U\":\[[^]]*/\"U\":[1$(printf ',1%.0s' {2..50})/" "$saves/p1.json"
start
click "PLAY GAME" storeTouch
xdotool mousemove --window "$window" 120 500 click --repeat 3 5 mousedown 1 sleep 0.1
xdotool mousemove --window "$window" 120 300 sleep 0.5 mouseup 1
twin drag 60 250 60 100
twin drag 60 250 60 150
settle
click row7 edit MORE "SET PRICE"
kill "$game"
expect_clean_end
saved p1.json '^\[\{[^}]*"UP":\[50,100,150,200,250,300,1400,' || fail "the list did not follow the wheel and the drag"

start SDL_RENDER_DRIVER=opengl
xdotool windowsize "$window" 200 100
eventually has_size 480x320
# On OpenGL too only what changed is drawn and sent out. The window may change its size under the moving map at any
# moment, and a still screen reached in parts is the one drawn whole.
stretch 960 640
click "PLAY GAME"
for step in {0..40}; do xdotool windowsize "$window" $((1400 - step * 11)) $((900 - step * 7)); done
gone && fail "the game did not survive its window changing size"
stretch 960 640
click wholesalerTouch row1 buy field
xdotool key --delay 100 9 BackSpace 0 KP_2
drawn_exactly || fail "on OpenGL the frame drawn in parts differs from the frame drawn whole"
kill "$game"
expect_clean_end

# On every renderer, on the still title and on the moving map.
mkdir -p "$work/shown"
for renderer in software opengl opengles2; do
    cp "$work"/first-turn/* "$saves"
    start SDL_RENDER_DRIVER=$renderer SDL_FRAMEBUFFER_ACCELERATION=$([[ $renderer == software ]] && echo 0 || echo 1)
    screen=(title "wait 2000") moving=
    change_the_window
    click "PLAY GAME"
    screen=(map "wait 2000" "press PLAY GAME" "wait 2000") moving=0.02
    change_the_window
    kill "$game"
    expect_clean_end
done
