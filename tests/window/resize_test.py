#!/usr/bin/env python3
"""While the main page moves, the window is resized, moved, maximised, put in full screen and shrunk to a strip
hundreds of times at random moments: first on a bare X server, then under a window manager. The game stays up,
and once the window has its size again, it shows what a whole paint shows.

usage: resize_test.py BUILD_FOLDER SECONDS_OF_EACH_STORM [FOLDER_TO_KEEP_THE_PICTURES_IN]
KESTRUNE_SEED picks the storm again, though not its timing.
"""
import os
import pathlib
import random
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
from desktop import HEIGHT, TO_MAIN_PAGE, WIDTH, Failure, desktop, main_of, play, running, wait_until  # noqa: E402

SCREEN = (1400, 900)
# The petals and sparks of the main page move, and the twin is a little ahead or behind: a whole paint differs
# from the twin's picture in 1% to 3.5% of the pixels, a part left stale or black in far more.
MOST_UNLIKE = 0.06


def x(*words, check=True):
    return subprocess.run(list(map(str, words)), check=check, capture_output=True, text=True).stdout


def storm(game, window, seconds, managed, rng):
    """Returns what it did, and how often."""
    def act(*words):
        # Refused at times, for a size the window manager will not grant.
        x(*words, check=False)
    done = {}
    full = maximised = False
    deadline = time.monotonic() + float(seconds)
    while time.monotonic() < deadline:
        if game.poll() is not None:
            raise Failure(f"the game ended with status {game.returncode}, after " +
                          ", ".join(f"{what} {times}" for what, times in done.items()))
        what = rng.choices(["size", "strip", "move", "full screen", "maximise"], [10, 2, 3, 1, 1 if managed else 0])[0]
        if what == "size":
            act("xdotool", "windowsize", window, rng.randint(1, SCREEN[0] + 100), rng.randint(1, SCREEN[1] + 100))
        elif what == "strip":
            thin = rng.randint(1, 12)
            size = [thin, rng.randint(1, SCREEN[1])] if rng.random() < 0.5 else [rng.randint(1, SCREEN[0]), thin]
            act("xdotool", "windowsize", window, *size)
        elif what == "move":
            act("xdotool", "windowmove", window, rng.randint(-300, SCREEN[0] - 100), rng.randint(-200, SCREEN[1] - 100))
        elif what == "full screen":
            act("xdotool", "key", "--window", window, "F11")
            full = not full
        else:
            act("wmctrl", "-i", "-r", window, "-b", ("remove" if maximised else "add") + ",maximized_vert,maximized_horz")
            maximised = not maximised
        done[what] = done.get(what, 0) + 1
        # Mostly in the middle of a frame, at times long enough for a few frames at that size.
        time.sleep(rng.choice([0, 0.002, 0.005, 0.01, 0.02, 0.05, 0.15]))
    if full:
        act("xdotool", "key", "--window", window, "F11")
        time.sleep(0.5)
    if maximised:
        act("wmctrl", "-i", "-r", window, "-b", "remove,maximized_vert,maximized_horz")
    return done


def settle(window):
    """Gives the window its first size again, out of full screen."""
    for _ in range(3):
        x("xdotool", "windowsize", "--sync", window, WIDTH, HEIGHT, check=False)
        x("xdotool", "windowmove", "--sync", window, 0, 0, check=False)
        time.sleep(0.5)
        if f"Geometry: {WIDTH}x{HEIGHT}" in x("xdotool", "getwindowgeometry", window):
            return
        # In full screen, a window manager keeps the window at the screen's size. Requests to maximise can take it
        # out of full screen, so the presses of F11 do not tell whether it is there.
        x("xdotool", "key", "--window", window, "F11")
        time.sleep(0.5)
    raise Failure("the window does not take its first size again: " + x("xdotool", "getwindowgeometry", window))


def unlike_share(shown, whole):
    """The share of the pixels that differ by more than a fifth."""
    differing = subprocess.run(["compare", "-metric", "AE", "-fuzz", "20%", shown, whole, "null:"],
                               capture_output=True, text=True).stderr
    try:
        return float(differing.split()[0]) / (WIDTH * HEIGHT)
    except (IndexError, ValueError):
        raise Failure(f"cannot compare the pictures: {differing}") from None


def run(build, seconds, keep=None):
    build = pathlib.Path(build).resolve()
    seed = int(os.environ.get("KESTRUNE_SEED", random.randrange(2**32)))
    rng = random.Random(seed)
    print(f"KESTRUNE_SEED={seed}")
    with tempfile.TemporaryDirectory() as folder, desktop(build, pathlib.Path(folder), *SCREEN) as (screen, twin):
        scratch = pathlib.Path(folder)
        with running([build / "kestrune", "--home", scratch / "home"]) as game:
            def find_window():
                found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(game.pid)],
                                       capture_output=True, text=True).stdout.split()
                return found[0] if found else None
            wait_until(find_window, "the window")
            window = find_window()
            settle(window)
            menu = twin.picture()
            wait_until(lambda: screen.resembles(menu), "the login menu")
            play(TO_MAIN_PAGE, twin, screen)

            for managed in False, True:
                where = "under a window manager" if managed else "on a bare X server"
                if managed:
                    manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                    wait_until(lambda: subprocess.run(["wmctrl", "-m"], capture_output=True).returncode == 0,
                               "the window manager")
                try:
                    done = storm(game, window, seconds, managed, rng)
                except Failure as failure:
                    raise Failure(f"{where}: {failure}") from None
                print(where + ": " + ", ".join(f"{what} {times}" for what, times in done.items()), flush=True)
                if game.poll() is not None:
                    raise Failure(f"the game ended {where}, with status {game.returncode}")
                settle(window)
                twin.picture()
                shown = scratch / f"shown-{int(managed)}.png"
                shares = []

                def alike():
                    x("import", "-silent", "-window", window, shown)
                    shares.append(unlike_share(shown, twin.png))
                    return shares[-1] <= MOST_UNLIKE
                try:
                    wait_until(alike, f"a whole picture after the last resize {where}", patience=10)
                finally:
                    if keep:
                        shutil.copy(shown, pathlib.Path(keep) / shown.name)
                        shutil.copy(twin.png, pathlib.Path(keep) / f"whole-{int(managed)}.png")
                    print(f"after the last resize {where}, unlike a whole paint in {100 * shares[-1]:.2f}% of the pixels")
                if managed:
                    manager.terminate()
                    manager.wait()
            if game.poll() is not None:
                raise Failure(f"the game ended, with status {game.returncode}")
    return 0


if __name__ == "__main__":
    sys.exit(main_of(lambda: run(*sys.argv[1:])))
