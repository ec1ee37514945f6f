# What the window tests share. They run under xvfb-run, where there is no window manager.
set -euo pipefail

scratch=$(mktemp -d)
program=
trap '[[ -z $program ]] || kill -KILL "$program" 2>/dev/null || true; rm -rf "$scratch"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER XMODIFIERS
# Keeps the tests away from the user's keyring, input method and speakers.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$scratch/no-bus SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8

fail() {
  echo "FAILED: $*" >&2
  cat "$scratch/output" >&2
  exit 1
}

# await WHAT COMMAND...
await() {
  local deadline=$((SECONDS + 30))
  until "${@:2}"; do
    kill -0 "$program" 2>/dev/null || fail "the program ended before $1"
    ((SECONDS < deadline)) || fail "no $1"
    sleep 0.1
  done
}

find_window() { window=$(xdotool search --onlyvisible --pid "$program"); }
# measure CROP FORMAT: a figure about a part of the window.
measure() { import -silent -window "$window" -crop "$1" -format "$2" info:; }
shows_picture() { (($(measure "$1" %k) > 100)); }
is_black() { [[ $(measure "$1" '%[max]') == 0 ]]; }

start() {
  "$@" >"$scratch/output" &
  program=$!
  await "window" find_window
  await "first picture" shows_picture 1280x768+0+0
  xdotool windowmove "$window" 0 0 windowfocus --sync "$window"
}

# Makes the window 1000 x 480: one pixel a point, between bars of 100.
letterbox() {
  xdotool windowsize --sync "$window" 1000 480
  await "left bar" is_black 100x480+0+0
  await "right bar" is_black 100x480+900+0
  await "picture between the bars" shows_picture 800x480+100+0
}

await_clean_exit() {
  wait "$program" || fail "exit status $?"
  program=
}
