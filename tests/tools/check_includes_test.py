import subprocess
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parents[2] / "tools/check-includes"

CASES = [
    ("src/hub/mail.cpp", '"core/screen.h"', True),
    ("src/hub/mail.cpp", '"store/shop.h"', False),
    ("src/hub/mail.cpp", '"hub/../store/shop.h"', False),
    ("src/launch/opening_story.cpp", '"battle/replay.h"', True),
    ("src/launch/login.cpp", '"battle/replay.h"', False),
    ("src/core/bag.cpp", '"realm/realm.h"', False),
    ("src/core/bag.cpp", "<SQLiteCpp/SQLiteCpp.h>", False),
    ("src/realm/features/shop.cpp", "<SQLiteCpp/SQLiteCpp.h>", True),
    ("src/engine/node.cpp", "<SDL.h>", False),
    ("src/main.cpp", '"sdl/public.h"', True),
    ("tools/playtest/main.cpp", '"sdl/private.h"', False),
]


class CheckIncludes(unittest.TestCase):
    def test_rules(self):
        for file, header, allowed in CASES:
            with self.subTest(file=file, header=header), tempfile.TemporaryDirectory() as root:
                for name, included in {"src/sdl/public.h": "<memory>", "src/sdl/private.h": "<SDL.h>", file: header}.items():
                    Path(root, name).parent.mkdir(parents=True, exist_ok=True)
                    Path(root, name).write_text(f"#include {included}\n")
                result = subprocess.run([CHECK, root], capture_output=True, text=True, check=False)
                self.assertEqual(result.returncode == 0, allowed, result.stderr)
                self.assertEqual(result.stderr.startswith(f"{file}:1: "), not allowed, result.stderr)


if __name__ == "__main__":
    unittest.main()
