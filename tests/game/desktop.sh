# The helpers of the tests that play the real program: a way to wait, and a private display with a window manager to
# place and close the windows. The test that sources this gives $work a folder of its own.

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

# Opens a screen of the given size, WIDTHxHEIGHT, for the programs started after it.
open_display() {
    Xvfb -displayfd 3 -screen 0 "$1x24" -noreset -nolisten tcp 3>"$work/display" 2>/dev/null &
    eventually test -s "$work/display"
    DISPLAY=:$(<"$work/display")
    export DISPLAY
    unset WAYLAND_DISPLAY
    HOME=$work openbox --sm-disable --startup "touch $work/managed" &>/dev/null &
    eventually test -e "$work/managed"
}
