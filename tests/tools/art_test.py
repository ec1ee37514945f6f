"""Runs the art build, whose path is the first argument, on a few tiny sheets."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

TOOL = sys.argv.pop(1)


class CollageTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = pathlib.Path(folder.name)
        (self.root / "resources").mkdir()

    def build(self, **sheets):
        for name, content in sheets.items():
            (self.root / "resources" / f"{name}.svg").write_text(
                f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 6 6">{content}</svg>')
        folders = [self.root / name for name in ("resources", "art", "cache")]
        return subprocess.run([TOOL, *folders], capture_output=True, text=True)

    def test_follows_the_picture_that_it_places(self):
        for element in ("sprite", "patch"):
            for colour in ("red", "blue"):
                with self.subTest(element=element, colour=colour):
                    result = self.build(tile=f'<rect width="6" height="6" fill="{colour}"/>',
                                        collage=f'<{element} image="tile.png" x="3" y="3"/>')
                    self.assertEqual(result.returncode, 0, result.stderr)
                    art = self.root / "art"
                    self.assertEqual((art / "collage.png").read_bytes(), (art / "tile.png").read_bytes())

    def test_refuses_a_missing_picture_and_a_collage(self):
        for image in ("missing.png", "collage.png"):
            with self.subTest(image):
                result = self.build(collage=f'<sprite image="{image}"/>')
                self.assertEqual(result.returncode, 1)
                self.assertIn(f"collage.svg: '{image}'", result.stderr)


if __name__ == "__main__":
    unittest.main()
