#!/usr/bin/env python3
"""While the main page moves, the window is resized, moved, maximised, put in full screen and shrunk to a strip
hundreds of times at random moments: first on a bare X server, then under a window manager. The game stays up;
at sizes that the storm stops at, and once the window has its size again, it shows what a whole paint shows.
Then it is given many sizes in turn, each for long enough to keep a picture of what stands still, and has kept
no memory for any of them.

usage: resize_test.py BUILD_FOLDER SECONDS_OF_EACH_STORM [FOLDER_TO_KEEP_THE_PICTURES_IN]
KESTRUNE_SEED picks the storm again, though not its timing; KESTRUNE_SIZES says how many sizes (150), and
KESTRUNE_SANITIZED that the sanitizers keep what is freed, so that memory kept is not counted.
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
# Where the storm stops, the share of the pixels that stood still and yet differ from a whole paint just after.
# Measured: 0% to 0.6%, from what moves only now and then. A part left stale or black is far more; trails at the
# edges grow too slowly to show within a stop, but the renderer logs the refusals that leave them.
MOST_STALE = 0.01
STOPS = 3  # in each storm
# The game's growth over the sizes, past what the first two cost.
MOST_GROWTH_MIB = 10


def x(*words, check=True):
    return subprocess.run(list(map(str, words)), check=check, capture_output=True, text=True).stdout


def shot(window, png):
    x("import", "-silent", "-window", window, png)
    return png


def mask(a, b, png):
    """White where the pictures differ by more than a fifth."""
    x("compare", "-fuzz", "20%", a, b, "-compose", "src", "-highlight-color", "white", "-lowlight-color", "black", png,
      check=False)
    return png


def moving(pictures, png):
    """White where any of the pictures differs from the first, and a pixel around: a figure that breathes may
    stand still between two of them."""
    masks = [mask(pictures[0], other, png.with_name(f"{png.stem}-{i}.png")) for i, other in enumerate(pictures[1:], 1)]
    x("convert", *masks, "-background", "black", "-compose", "lighten", "-flatten", "-morphology", "dilate", "square:1",
      png, check=False)
    return png


def size_of(window):
    return [int(n) for n in x("xdotool", "getwindowgeometry", window).split("Geometry: ")[-1].split("x")]


def stop(window):
    """Puts the window where it can be seen whole at its size, or as near to it as fits. Returns the size."""
    size = size_of(window)
    # Room for a window manager's frame, but for a full screen.
    fit = [min(size[0], SCREEN[0] - 60), min(size[1], SCREEN[1] - 60)]
    if size != list(SCREEN) and fit != size:
        x("xdotool", "windowsize", "--sync", window, *fit, check=False)
    x("xdotool", "windowmove", "--sync", window, 0, 0, check=False)
    return size_of(window)


def stale_share(window, scratch):
    """Leaves the window a while at its size, then compares it with the whole paint that the game makes when it
    is shown again. What moves is left out: the pixels that change between two pictures of the window before,
    and between two of the whole paint. None where the window changed size meanwhile. The pictures go in
    `scratch`, a folder of their own."""
    def three(name):
        pictures = []
        for i in range(3):
            pictures.append(shot(window, scratch / f"{name}{i}.png"))
            time.sleep(0.15)
        return pictures
    for old in scratch.glob("*.png"):
        old.unlink()
    size = size_of(window)
    time.sleep(2)
    before = three("before")
    x("xdotool", "windowunmap", "--sync", window, check=False)
    x("xdotool", "windowmap", "--sync", window, check=False)
    time.sleep(0.2)
    after = three("after")
    # A window manager may map it again in another state.
    sizes = {x("identify", "-format", "%wx%h", picture) for picture in before + after}
    if size_of(window) != size or sizes != {f"{size[0]}x{size[1]}"}:
        return None
    still = [moving(before, scratch / "moving-before.png"), moving(after, scratch / "moving-after.png")]
    differing = mask(before[-1], after[0], scratch / "differing.png")
    share = x("convert", differing, "(", still[0], "-negate", ")", "-compose", "multiply", "-composite",
              "(", still[1], "-negate", ")", "-compose", "multiply", "-composite", "-format", "%[fx:mean]", "info:",
              check=False)
    try:
        return float(share)
    except ValueError:
        return None


def storm(game, window, seconds, managed, rng, scratch, keep=None):
    """Returns what it did, and how often, and the shares of stale pixels where it stopped."""
    def act(*words):
        # Refused at times, for a size the window manager will not grant.
        x(*words, check=False)
    (scratch / "stop").mkdir(exist_ok=True)
    done = {}
    stale = []
    full = maximised = False
    start = time.monotonic()
    stops = [start + float(seconds) * (i + 1) / (STOPS + 1) for i in range(STOPS)]
    deadline = start + float(seconds)
    while time.monotonic() < deadline:
        if stops and time.monotonic() > stops[0]:
            held = time.monotonic()
            # Shown again, a window in full screen takes the screen whole again, and a window manager gives a
            # maximised one its size again, so the stop could not compare it with the picture before.
            if full:
                act("xdotool", "key", "--window", window, "F11")
                full = False
                time.sleep(0.5)
            if maximised:
                act("wmctrl", "-i", "-r", window, "-b", "remove,maximized_vert,maximized_horz")
                maximised = False
                time.sleep(0.5)
            size = stop(window)
            share = stale_share(window, scratch / "stop")
            # The stop takes nothing from the storm.
            stops = [stop + time.monotonic() - held for stop in stops[1:]]
            deadline += time.monotonic() - held
            if share is not None:
                stale.append(f"{size[0]}x{size[1]} {100 * share:.2f}%")
                if share > MOST_STALE:
                    if keep:
                        shutil.copytree(scratch / "stop", pathlib.Path(keep) / "stop", dirs_exist_ok=True)
                    raise Failure(f"after {sum(done.values())} steps, at {size[0]} x {size[1]}, {100 * share:.2f}% "
                                  "of the pixels that stood still were unlike a whole paint")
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
    if not stale:
        raise Failure("no stop could compare the window with a whole paint")
    return done, stale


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


def resident_mib(game):
    return int(pathlib.Path(f"/proc/{game.pid}/statm").read_text().split()[1]) * os.sysconf("SC_PAGE_SIZE") / 2**20


def new_sizes(game, window, count, rng):
    """Gives the window `count` sizes in turn, each long enough for the picture underneath to be kept. Returns how
    much more the game holds after them, in MiB, past what it held after the first two, both times at its first
    size: what a frame holds grows with the window, so a small second size would count as growth."""
    if count < 2:
        return 0
    begun = None
    # Else it runs at 15 frames a second, too slow to keep a picture of what stands still within a size.
    x("xdotool", "windowfocus", "--sync", window, check=False)
    for i in range(count):
        x("xdotool", "windowsize", "--sync", window, rng.randint(1, SCREEN[0]), rng.randint(1, SCREEN[1]), check=False)
        time.sleep(0.4)
        if i == 1:
            settle(window)
            time.sleep(1)
            begun = resident_mib(game)
    settle(window)
    time.sleep(1)
    return resident_mib(game) - begun


def run(build, seconds, keep=None):
    build = pathlib.Path(build).resolve()
    seed = int(os.environ.get("KESTRUNE_SEED", random.randrange(2**32)))
    rng = random.Random(seed)
    print(f"KESTRUNE_SEED={seed}")
    with tempfile.TemporaryDirectory() as folder, desktop(build, pathlib.Path(folder), *SCREEN) as (screen, twin):
        scratch = pathlib.Path(folder)
        log = open(scratch / "log", "w+")
        with running([build / "kestrune", "--home", scratch / "home"], stderr=log) as game:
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
                    done, stale = storm(game, window, seconds, managed, rng, scratch, keep)
                except Failure as failure:
                    raise Failure(f"{where}: {failure}") from None
                print(where + ": " + ", ".join(f"{what} {times}" for what, times in done.items()), flush=True)
                print(f"stale where it stopped: {', '.join(stale)}", flush=True)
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
            sizes = int(os.environ.get("KESTRUNE_SIZES", 150))
            growth = new_sizes(game, window, sizes, rng)
            print(f"after {sizes} sizes, {growth:+.1f} MiB", flush=True)
            if growth > MOST_GROWTH_MIB and not os.environ.get("KESTRUNE_SANITIZED"):
                raise Failure(f"{sizes} sizes cost {growth:.1f} MiB")
            if game.poll() is not None:
                raise Failure(f"the game ended, with status {game.returncode}")
        log.seek(0)
        refusals = [line for line in log if "refused" in line]
        if refusals:
            raise Failure(f"the renderer refused a frame's calls: {refusals[0].strip()}")
    return 0


if __name__ == "__main__":
    sys.exit(main_of(lambda: run(*sys.argv[1:])))
