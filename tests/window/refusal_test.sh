#!/bin/bash
# Without a display, or with a bad option, the game says why in one line and fails.
source "$(dirname "$0")/desktop.sh"
game=$1

# refuses WORDS OPTION...
refuses() {
  if env -u DISPLAY "$game" --home "$scratch/home" "${@:2}" >"$scratch/output" 2>&1; then fail "success with: ${*:2}"; fi
  [[ $(wc -l <"$scratch/output") == 1 ]] || fail "not one line with: ${*:2}"
  grep -qF -e "$1" "$scratch/output" || fail "no mention of: $1"
}

refuses "no display"
refuses --colour --colour
refuses --payment --payment 9
refuses --profile --profile ../other
refuses "must name a folder" --home ''
refuses "is not a folder" --home "$0"
refuses "is not a folder" --home "$0/home"
[[ ! -e $scratch/home ]] || fail "it made its home all the same"
