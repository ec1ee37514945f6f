"""Plays the real game in a window under Xvfb, with playtest alongside to tell where the controls are and what
the screen should show. Shared by tools/measure-window and the window tests."""
import contextlib
import json
import mmap
import os
import pathlib
import subprocess
import sys
import time

WIDTH, HEIGHT, PIXELS_PER_POINT = 1280, 768, 1.6
SAMPLES = [(x, y) for x in range(40, WIDTH, 80) for y in range(32, HEIGHT, 64)]
PATIENCE = 20  # seconds
TO_ACCOUNT_BOX = ["tap UILoginMenuAccountBtnClick", "tap UIAccountLoginRegisterClick", "type 1 traveller"]
TO_ROLE = ["type 2 peachblossom", "type 3 peachblossom", "tap UIAccountRegisterFinishBtnClick", "type 1 Wanderer",
           "tap CreatRoleClick"]
# The guide's first pages, and the task that it has the player accept.
THROUGH_THE_GUIDE = ["tap NewplayerCloseClick", "tap NewplayerCloseClick", "tap NewplayerCloseClick",
                     "tap UITaskTakeinTaskClick", "tap NewplayerCloseClick", "tap NewplayerCloseClick"]
TO_MAIN_PAGE = ["tap UISysNotesCloseClick", *TO_ACCOUNT_BOX, *TO_ROLE, "tap UISignInCloseClick", *THROUGH_THE_GUIDE]


class Failure(Exception):
    pass


@contextlib.contextmanager
def running(command, **options):
    options.setdefault("stderr", subprocess.DEVNULL)
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.terminate()


def wait_until(condition, what, patience=PATIENCE):
    deadline = time.monotonic() + patience
    while not condition():
        if time.monotonic() > deadline:
            raise Failure(f"never saw {what}")
        time.sleep(0.003)


def xdotool(*words):
    subprocess.run(["xdotool", *map(str, words)], check=True)


class Screen:
    """The pixels of an Xvfb that keeps them in a file. The window is at its top left."""

    def __init__(self, file, width=WIDTH, height=HEIGHT):
        with open(file, "rb") as stream:
            self.pixels = mmap.mmap(stream.fileno(), 0, prot=mmap.PROT_READ)
        self.width = width
        self.start = len(self.pixels) - width * height * 4

    def at(self, x, y):
        offset = self.start + (y * self.width + x) * 4
        return self.pixels[offset:offset + 3][::-1]

    def is_black(self):
        return not any(any(self.at(*point)) for point in SAMPLES[::16])

    def resembles(self, rgb, points=SAMPLES):
        def alike(x, y):
            offset = (y * WIDTH + x) * 3
            return all(abs(a - b) < 12 for a, b in zip(self.at(x, y), rgb[offset:offset + 3]))
        return sum(alike(*point) for point in points) > 0.85 * len(points)


class Twin:
    """playtest, kept at the same step as the game in the window."""

    def __init__(self, process, scratch):
        self.process, self.png = process, scratch / "shot.png"

    def do(self, command):
        print(command, file=self.process.stdin, flush=True)
        answer = json.loads(self.process.stdout.readline())
        if not answer["ok"]:
            raise Failure(f"{command}: {answer['error']}")
        return answer

    def picture(self):
        self.do("wait 1")
        self.do(f"shot {self.png}")
        return subprocess.check_output(["convert", self.png, "-depth", "8", "rgb:-"])

    def centres(self, key, value, tag=None):
        def walk(node):
            if not node["visible"]:
                return
            if node.get(key) == value and tag in (None, node.get("tag")):
                x, y, width, height = node["box"]
                yield round((x + width / 2) * PIXELS_PER_POINT), round(HEIGHT - (y + height / 2) * PIXELS_PER_POINT)
            for child in node.get("children", []):
                yield from walk(child)
        return list(walk(self.do("tree")["tree"]))


def play(steps, twin, screen, settle=True):
    for step in steps:
        verb, target, *text = step.split()
        if verb == "tap":
            tag = int(text[0]) if text else None
            xdotool("mousemove", *twin.centres("handler", target, tag)[-1], "click", 1)
        else:
            xdotool("mousemove", *twin.centres("type", "editbox")[int(target) - 1], "click", 1)
            xdotool("key", *["BackSpace"] * 8)
            xdotool("type", *text)
        twin.do(step)
        if not settle:
            continue
        picture = twin.picture()
        wait_until(lambda: screen.resembles(picture), f"the result of '{step}'")
        time.sleep(0.5)


def close_advice(twin, screen):
    """Closes what the guide puts up on its own, such as its word on leaving the bag."""
    while twin.centres("handler", "NewplayerCloseClick"):
        play(["tap NewplayerCloseClick"], twin, screen)


@contextlib.contextmanager
def desktop(build, scratch, width=WIDTH, height=HEIGHT):
    """An Xvfb of its own, and the twin. Yields the screen and the twin."""
    with contextlib.ExitStack() as stack:
        pipes = {"stdout": subprocess.PIPE, "text": True}
        server = stack.enter_context(running(
            ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", f"{width}x{height}x24", "-fbdir", scratch], **pipes))
        for name in "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XMODIFIERS":
            os.environ.pop(name, None)
        os.environ.update(DISPLAY=":" + server.stdout.readline().strip(), SDL_AUDIODRIVER="dummy",
                          DBUS_SESSION_BUS_ADDRESS=f"unix:path={scratch}/no-bus")
        playtest = stack.enter_context(
            running([build / "playtest", "--home", scratch / "twin"], stdin=subprocess.PIPE, **pipes))
        yield Screen(scratch / "Xvfb_screen0", width, height), Twin(playtest, scratch)


def main_of(run):
    """Runs `run`, and turns its failure into the program's."""
    try:
        return run()
    except Failure as failure:
        sys.exit(f"{pathlib.Path(sys.argv[0]).name}: {failure}")
