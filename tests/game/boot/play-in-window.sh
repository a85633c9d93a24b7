#!/bin/sh
# play-in-window.sh EVENTS COMMAND...: starts the game on a 960 x 640 X display, plays its first two levels and quits.
# Each action is repeated until the analytics file EVENTS shows its effect, so a slow machine only takes longer.
events=$1
shift
"$@" &
game=$!

running() { kill -0 $game 2>/dev/null; }

# until_event PATTERN ACTION...
until_event() {
    pattern=$1
    shift
    while running && ! grep -qs "$pattern" "$events"; do
        xdotool "$@" sleep 0.2
    done
}

until_event "game load" sleep 0.1
xdotool search --name Vrombo windowfocus

until_event "Attempted.*Level 1" mousemove 800 290 click 1
until_event "Completed.*Level 1" keyup Up keydown Up
xdotool keyup Up
until_event "Attempted.*Level 2" key space
until_event "Completed.*Level 2" mousemove 875 560 mouseup 1 mousedown 1
xdotool mouseup 1

# On to the next level, out to the map, back to the menu, and out of the game.
until_event "Attempted.*Level 3" key space
while running; do
    xdotool key q key Escape sleep 0.2
done
wait $game
