#!/usr/bin/env bash
# Works the built program by keyboard and mouse, for what only a window manager can show.
# Usage: scripts/on-virtual-desktop tests/real_windows.sh build/tovmarel
set -euo pipefail
export LC_ALL=C.UTF-8

folder=$(mktemp -d)
cp "$1" "$folder/tovmarel"
printf '#!/bin/sh\necho $$ >"%s/converter"\nexec sleep 600\n' "$folder" >"$folder/dulvemar02.exe"
chmod +x "$folder/dulvemar02.exe"

LC_ALL=tr_TR.UTF-8 "$folder/tovmarel" &
program=$!
trap 'kill $program $(cat "$folder/converter" 2>/dev/null) 2>/dev/null || true; rm -rf "$folder"' EXIT

# expect WHAT COMMAND...: waits until the command succeeds.
expect() {
    local deadline=$((SECONDS + 20))
    until "${@:2}" 2>/dev/null; do
        if ((SECONDS > deadline)); then
            echo "FAILED: $1" >&2
            exit 1
        fi
        sleep 0.02
    done
    echo "ok: $1"
}

has() { [[ $(xprop -id "$window" "$1") == *"$2"* ]]; }
lacks() { ! has "$@"; }
shown_windows() { xdotool search --onlyvisible --pid "$program"; }

# The second word of the Motif hints has a bit for each function of the title bar.
readonly MINIMISE=8 MAXIMISE=16 CLOSE=32
asks_for_buttons() {
    local functions
    functions=$(xprop -id "$window" _MOTIF_WM_HINTS | cut -d, -f2)
    (((functions & (MINIMISE | MAXIMISE | CLOSE)) == $1))
}

# Sets $window, and holds if that has the keyboard focus and the given words in its title.
has_focus() { window=$(xdotool getwindowfocus) && has _NET_WM_NAME "$1"; }
is_alone_with_focus() { has_focus "$1" && [[ $(shown_windows) == "$window" ]]; }
arrive_at() { expect "\"$1\" is the only window and has the focus" is_alone_with_focus "$1"; }

# Sets $x, $y, $width and $height to the client area of $window.
measure() {
    read -r x y width height < <(xwininfo -id "$window" |
        awk '/Absolute|Width|Height/ { printf "%s ", $NF } END { print "" }')
}
is_at() { measure && [[ "$x $y" == "$1 $2" ]]; }
is_centred() {
    measure
    local dx=$((x + width / 2 - 640)) dy=$((y + height / 2 - 512))
    ((dx * dx <= 1 && dy * dy <= 1))
}

click() { measure && xdotool mousemove $((x + $1)) $((y + $2)) click 1; }
click_close_box() { measure && click $((width - 8)) -10; }

# The first motion only starts a drag, so each try moves the mouse anew.
drag_to() {
    xdotool mousemove $(($1 + 101)) $(($2 - 10)) mousemove $(($1 + 100)) $(($2 - 10))
    is_at "$1" "$2"
}

field_reads() {
    click "$1" "$2"
    xdotool key ctrl+a ctrl+c
    [[ $(timeout 2 xclip -out -selection clipboard) == "$3" ]]
}

shows_tooltip() {
    local id
    for id in $(shown_windows); do
        window=$id has _NET_WM_WINDOW_TYPE TOOLTIP && return
    done
    return 1
}

has_ended() { ! kill -0 "$program"; }

echo "-- The main menu"
arrive_at "TALAŞLI ÜRETİMDEKİ"
expect "it is centred" is_centred
expect "it has the icon" has _NET_WM_ICON "Icon (32 x 32)"
expect "it cannot be resized" lacks _NET_WM_ALLOWED_ACTIONS RESIZE
expect "it asks for a close box only" asks_for_buttons $CLOSE
expect "it has a taskbar button" lacks _NET_WM_STATE SKIP_TASKBAR

echo "-- A menu that was moved"
moved=($((x - 200)) $((y - 150)))
xdotool mousemove $((x + 100)) $((y - 10)) mousedown 1
expect "it follows the mouse" drag_to "${moved[@]}"
xdotool mouseup 1
for trip in 1 2 3; do
    xdotool key alt+f
    arrive_at "FREZEDE"
    expect "the new menu is centred" is_centred
    click_close_box
    arrive_at "TALAŞLI ÜRETİMDEKİ"
    expect "it is where it was after trip $trip" is_at "${moved[@]}"
done

echo "-- A turning calculation, with decimal commas and a prompt"
click 80 28
arrive_at "TORNALAMADA ZAMAN HESABI..."
xdotool key Return
arrive_at "KADEMESİZ BOYUNA"
expect "it is centred" is_centred
xdotool type $'250\t3\t2\t80\t\t120\t2'
xdotool key alt+h
expect "the feed is asked for" has_focus "Bilgi Girişi"
xdotool type 0,25
xdotool key Return
arrive_at "KADEMESİZ BOYUNA"
expect "the time is 4,27" field_reads 470 350 "4,27"

echo "-- A failure that follows a prompt"
click 470 38
xdotool key ctrl+a BackSpace alt+h
expect "the length is asked for" has_focus "Bilgi Girişi"
xdotool type 1E400
xdotool key Return
expect "the screen has the focus again" has_focus "KADEMESİZ BOYUNA"
expect "the cause is shown" shows_tooltip
expect "the travel is Hata" field_reads 470 285 "Hata"
xdotool key alt+k
arrive_at "TORNALAMADA ZAMAN HESABI..."
xdotool key alt+F4
arrive_at "TALAŞLI ÜRETİMDEKİ"

echo "-- A sizable window"
xdotool key alt+d
arrive_at "ÇARKLARDA"
xdotool key alt+h
arrive_at "HELİS DİŞLİ"
expect "it can be resized" has _NET_WM_ALLOWED_ACTIONS RESIZE
expect "it asks for all three buttons" asks_for_buttons $((MINIMISE | MAXIMISE | CLOSE))
click_close_box
arrive_at "ÇARKLARDA"
xdotool key alt+k
arrive_at "TALAŞLI ÜRETİMDEKİ"

echo "-- The dialog"
xdotool key alt+g
arrive_at '"HESAPLAMALAR"'
click 90 264
arrive_at "Kuvvet Hesabı"
expect "it is centred" is_centred
expect "it has no taskbar button" has _NET_WM_STATE SKIP_TASKBAR
expect "it is a dialog" has _NET_WM_WINDOW_TYPE "_NET_WM_WINDOW_TYPE_DIALOG"
expect "it cannot be resized" lacks _NET_WM_ALLOWED_ACTIONS RESIZE
expect "it asks for a close box only" asks_for_buttons $CLOSE
xdotool type $'\t2,5\t3\t'
xdotool key Return
expect "it takes the keys" field_reads 210 36 "7,5"
click_close_box
arrive_at '"HESAPLAMALAR"'
xdotool key alt+k
arrive_at "TALAŞLI ÜRETİMDEKİ"

echo "-- The converter, and the end"
xdotool key alt+b
expect "the converter beside the program starts" test -s "$folder/converter"
click_close_box
expect "the program ends" has_ended
status=0
wait "$program" || status=$?
expect "its exit status is 0" test "$status" = 0
expect "the converter runs on" kill -0 "$(cat "$folder/converter")"
