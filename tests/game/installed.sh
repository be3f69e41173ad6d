#!/usr/bin/env bash
# Installs the game into an empty folder and starts it there as a desktop would, from its menu entry: far from the
# build, it finds its pictures, sounds and font in the installed share folder alone, and shows the title screen that
# the build's own copy shows.
set -euo pipefail

build=$(realpath "$1") cmake=${2:-cmake}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
prefix=$work/prefix
menu_entry=$prefix/share/applications/quarvelia.desktop

source "$(dirname "$0")/desktop.sh"

# The value of a key of the menu entry.
entry() { sed -n "s/^$1=//p" "$menu_entry"; }

# Whether a window shows the same twice, a fifth of a second apart; the second look is kept in a file.
at_rest() {
    xwd -id "$1" -silent >"$work/look"
    sleep 0.2
    xwd -id "$1" -silent >"$2"
    cmp -s "$work/look" "$2"
}

gone() { ! kill -0 "$1" 2>/dev/null; }

# Starts a copy of the game in a folder that holds nothing of it, keeps what its window shows once it stands still,
# and closes the window, which must end the game well. The data folder is the copy's own and new.
title_of() {
    local program=$1 shot=$2 game window
    mkdir "$work/${shot}-data"
    (cd "$work/nowhere" && exec env XDG_DATA_HOME="$work/${shot}-data" "$program") &
    game=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --all --pid "$game" --name '^Quarvelia$') ||
        fail "$program opened no window"
    eventually at_rest "$window" "$work/$shot"
    wmctrl -i -c "$window"
    eventually gone "$game"
    wait "$game" || fail "$program ended with status $? when its window was closed"
}

"$cmake" --install "$build" --prefix "$prefix" >/dev/null
for folder in PNG SND fonts; do
    diff -r "$build/$folder" "$prefix/share/quarvelia/$folder" || fail "the installed $folder is not the build's"
done
[[ -f $menu_entry ]] || fail "no menu entry was installed"
program=$prefix/bin/$(entry Exec)
[[ -f $program && -x $program ]] || fail "the menu entry starts '$(entry Exec)', which was not installed"
[[ -f $prefix/share/icons/hicolor/scalable/apps/$(entry Icon).svg ]] ||
    fail "the menu entry's icon '$(entry Icon)' was not installed"

open_display 1280x800
export SDL_AUDIODRIVER=dummy

mkdir "$work/nowhere"
title_of "$build/quarvelia" built
title_of "$program" installed
cmp -s "$work/built" "$work/installed" || fail "the installed game's title screen differs from the build's"
