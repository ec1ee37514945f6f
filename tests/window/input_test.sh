#!/bin/bash
# Real clicks, keys and wheel turns reach the scene, before and after a resize.
source "$(dirname "$0")/desktop.sh"

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
printed() { [[ $(tail -n 1 "$scratch/output") =~ ^$1$ ]]; }
# A click stops a list that is still gliding, so on a slow machine this takes several tries.
wheel_to_the_end() { xdotool click --repeat 10 --delay 10 5 sleep 0.6 && click 780 350 && sleep 0.2 && printed '110:Hero 12'; }

start "$1"
click 320 400
xdotool type --delay 30 'Hero 12x'
xdotool key BackSpace
click 320 512
await "typed text at the button's handler" printed '7:Hero 12'

printf '隼符\n传' | xclip -selection clipboard
click 320 400
xdotool key ctrl+v
click 320 512
await "pasted text, without its line break" printed '7:Hero 12隼符传'
click 320 400
xdotool key BackSpace BackSpace BackSpace

letterbox
click 780 190
await "click on the list's first row" printed '101:Hero 12'
await "scrolling to the list's last row" wheel_to_the_end

xdotool key Escape
await_clean_exit
