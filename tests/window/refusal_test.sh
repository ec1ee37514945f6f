#!/bin/bash
# Without a display, or with a bad option, the game says why in one line and fails: a bad option with status 2.
source "$(dirname "$0")/desktop.sh"
game=$1

# refuses STATUS WORDS OPTION..., in the home $home
home=$scratch/home
refuses() {
  local status=0
  env -u DISPLAY "$game" --home "$home" "${@:3}" >"$scratch/output" 2>&1 || status=$?
  [[ $status == "$1" ]] || fail "status $status, not $1, with: ${*:3}"
  [[ $(wc -l <"$scratch/output") == 1 ]] || fail "not one line with: ${*:3}"
  grep -qF -e "$2" "$scratch/output" || fail "no mention of: $2"
}

refuses 1 "no display"
refuses 2 --colour --colour
refuses 2 --payment --payment 9
refuses 2 --profile --profile ../other
refuses 2 "must name a folder" --home ''
refuses 2 "is not a folder" --home "$0"
refuses 2 "is not a folder" --home "$0/home"
[[ ! -e $scratch/home ]] || fail "it made its home all the same"

# A file where the profiles belong, as in a home that an earlier run made.
home=$scratch/played
mkdir "$home"
touch "$home/profiles"
refuses 2 "$home/profiles is not a folder"
refuses 2 "$home/profiles is not a folder" --profile second

# The default home, where no option names it.
touch "$scratch/kestrune"
status=0
env -u DISPLAY XDG_DATA_HOME="$scratch" "$game" >"$scratch/output" 2>&1 || status=$?
[[ $status == 2 ]] || fail "status $status, not 2, with a default home that is a file"
grep -qF "$scratch/kestrune is not a folder" "$scratch/output" || fail "no mention of the default home"
