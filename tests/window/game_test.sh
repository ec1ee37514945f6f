#!/bin/bash
# The game opens its window with no sound card, draws, follows a resize and ends when asked to.
source "$(dirname "$0")/desktop.sh"

start env SDL_AUDIODRIVER=none "$1" --home "$scratch/home"
[[ $(xdotool getwindowname "$window") == "隼符传 Kestrune" ]] || fail "wrong title"
[[ -f $scratch/home/realm.db ]] || fail "no realm in a home that was not there"
letterbox
kill -TERM "$program"
await_clean_exit
