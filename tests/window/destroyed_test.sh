#!/bin/bash
# A window that another program destroys ends the game as a close does: status 0, and the journal copied into
# the save, which leaves no journal beside it.
source "$(dirname "$0")/desktop.sh"

if [[ -n ${WINDOW_MANAGER:-} ]]; then
  "$WINDOW_MANAGER" >/dev/null 2>&1 &
  manager=$!
  sleep 1
fi

start "$1" --home "$scratch/home"
sleep 1
[[ -s $scratch/home/realm.db-wal ]] || fail "nothing in the journal to copy"
xdotool windowclose "$window"
await_clean_exit
[[ ! -e $scratch/home/realm.db-wal ]] || fail "the journal was left beside the save"
[[ -z ${WINDOW_MANAGER:-} ]] || kill "$manager"
