#!/bin/bash
# The game opens its window with no sound card, draws, follows a resize and ends when asked to.
source "$(dirname "$0")/desktop.sh"

start env SDL_AUDIODRIVER=none "$1" --home "$scratch/home"
[[ $(xdotool getwindowname "$window") == "隼符传 Kestrune" ]] || fail "wrong title"
[[ -f $scratch/home/realm.db ]] || fail "no realm in a home that was not there"
letterbox

# A window that covers part of it and goes leaves the picture as it was.
unchanged() { [[ $(measure 1000x480+0+0 %#) == "$before" ]]; }
sleep 1
before=$(measure 1000x480+0+0 %#)
xmessage -geometry 500x300+200+80 -center covering &
cover=$!
await "the covering window" xdotool search --onlyvisible --class Xmessage
kill "$cover"
wait "$cover" || true
await "the picture that the covering window hid" unchanged

kill -TERM "$program"
await_clean_exit
