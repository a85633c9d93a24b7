#!/bin/sh
# play-in-window.sh EVENTS COMMAND...: starts the game on a 960 x 640 X display, plays its first two levels and quits.
# On the first it pauses and resumes, restarts, crashes and revives, each by keys and by mouse, and then finishes.
# Each action is repeated until the analytics file EVENTS, or the race's lines in the debug log, show its effect, so a
# slow machine only takes longer. COMMAND must print the debug log (--verbose); it is shown at the end.
# With SHOTS naming a folder, ImageMagick's import keeps pictures of the window there at a few moments.
events=$1
shift
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$@" 2>"$log" &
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

# until_events COUNT PATTERN ACTION...: until COUNT events match.
until_events() {
    count=$1
    pattern=$2
    shift 2
    while running && [ "$(grep -cs "$pattern" "$events")" -lt "$count" ]; do
        xdotool "$@" sleep 0.2
    done
}

# race_is PATTERN: the race's last debug line, a pause, a resume, a crash or a revive, matches.
race_is() { grep '^RaceState::' "$log" | tail -n 1 | grep -q "$1"; }

# until_race PATTERN ACTION...: a pause key toggles, so the race must still show it a moment after it first does.
until_race() {
    pattern=$1
    shift
    until ! running || { race_is "$pattern" && sleep 0.5 && race_is "$pattern"; }; do
        xdotool "$@" sleep 0.2
    done
}

# shot NAME [DELAY]
shot() {
    if [ -n "$SHOTS" ]; then
        sleep "${2:-0}"
        import -window root "$SHOTS/$1.png"
    fi
}

PAUSED='setPaused>>true'
RESUMED='setPaused>>false'
CRASHED='processDie>>'
REVIVED='review>>'

until_event "game load" sleep 0.1
xdotool search --name Vrombo windowfocus

# Level 1. The window shows the 720 x 480 stage 4/3 larger: the pause button is in its top left corner, and the
# resume button on the right of the pause panel.
until_event "Attempted.*Level 1" mousemove 800 290 click 1
until_race "$PAUSED" key p
shot paused
until_race "$RESUMED" key p
until_race "$PAUSED" mousemove 43 44 click 1
until_race "$RESUMED" mousemove 875 453 click 1
until_events 2 "Attempted.*Level 1" key r

# Throttle and lean forward until the rider goes over the bars where the beach rises, and back on by a key and then
# by a tap. That is before the first checkpoint, so each revive starts the clock again and the finish earns 3 stars.
until_race "$CRASHED" keyup Right keyup Up keydown Right keydown Up
xdotool keyup Right keyup Up
shot crashed 1
until_race "$REVIVED" key space
until_race "$CRASHED" keyup Right keyup Up keydown Right keydown Up
xdotool keyup Right keyup Up
until_race "$REVIVED" mousemove 480 320 click 1
xdotool keydown Up
shot riding 3
until_event "Completed.*Level 1" keyup Up keydown Up
xdotool keyup Up
shot finished 3

until_event "Attempted.*Level 2" key space
until_event "Completed.*Level 2" mousemove 875 560 mouseup 1 mousedown 1
xdotool mouseup 1

# On to the next level, out to the map, back to the menu, and out of the game.
until_event "Attempted.*Level 3" key space
while running; do
    xdotool key q key Escape sleep 0.2
done
wait $game
status=$?
cat "$log" >&2
exit $status
