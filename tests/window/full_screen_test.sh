#!/bin/bash
# F11 spreads the picture over the whole display and brings the window back as it was, whether or not a
# window manager grants full screen. The display is 1400 x 900: in full screen, bars of 30 above and below.
source "$(dirname "$0")/desktop.sh"

if [[ -n ${WINDOW_MANAGER:-} ]]; then
  "$WINDOW_MANAGER" >/dev/null 2>&1 &
  manager=$!
  sleep 1
fi

has_size() { [[ $(xdotool getwindowgeometry "$window" | awk '/Geometry/ { print $2 }') == "$1" ]]; }
# Differs from the picture before full screen in a few pixels at most: the lanterns move.
as_before() {
  import -silent -window "$window" "$scratch/now.png"
  (($(compare -metric AE -fuzz 20% "$scratch/before.png" "$scratch/now.png" null: 2>&1) < 20000))
}

start "$1" --home "$scratch/home"
sleep 2
import -silent -window "$window" "$scratch/before.png"

xdotool key --window "$window" F11
await "full screen" has_size 1400x900
await "bar above" is_black 1400x30+0+0
await "bar below" is_black 1400x30+0+870
await "picture over the whole width" shows_picture 1400x840+0+30

xdotool key --window "$window" F11
await "window size again" has_size 1280x768
await "the whole picture in the window again" as_before
kill -TERM "$program"
await_clean_exit
[[ -z ${WINDOW_MANAGER:-} ]] || kill "$manager"
