"""Runs the art build on a scratch copy of the tool, with small manifests of its own."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

PROJECT = Path(__file__).resolve().parents[1]
SQUARE = '<svg><rect width="{{ w }}" height="{{ h }}" fill="{{ ink }}"/></svg>'


class ArtBuild(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out, self.cache = self.root / "out", self.root / "cache/brambek/art"
        for folder in ("tools/art", "art/kit"):
            shutil.copytree(PROJECT / folder, self.root / folder)
        self.write("square.svg", SQUARE)

    def write(self, name, text):
        (self.root / "art/demo").mkdir(exist_ok=True)
        (self.root / "art/demo" / name).write_text(text)

    def run_tool(self, manifest):
        self.write("manifest.txt", manifest)
        return subprocess.run([sys.executable, self.root / "tools/art/build.py", "--out", self.out], text=True,
                              capture_output=True, env={**os.environ, "XDG_CACHE_HOME": str(self.root / "cache")})

    def build(self, manifest):
        result = self.run_tool(manifest)
        self.assertEqual((result.returncode, result.stderr), (0, ""))

    def pixel(self, name, x=1, y=1):
        with Image.open(self.out / name) as image:
            return image.convert("RGB").getpixel((x, y))

    def test_a_line_decides_the_files_and_their_resolutions(self):
        self.build("{a:red,b:blue}.png square.svg 10x6 ink=$1\nc@2x.jpg square.svg 10x6 ink=red\n"
                   "d.png square.svg 10x6 ink=red only=1x\ne.png square.svg 10x6 ink=red only=2x")
        sizes = {}
        for file in self.out.glob("[a-z]*"):
            with Image.open(file) as image:
                sizes[file.name] = image.size
        single, double = (10, 6), (20, 12)
        self.assertEqual(sizes, {"a.png": single, "a@2x.png": double, "b.png": single, "b@2x.png": double,
                                 "c@2x.jpg": double, "d.png": single, "e.png": double})
        self.assertEqual((self.pixel("a.png"), self.pixel("b.png")), ((255, 0, 0), (0, 0, 255)))

    def test_frames_of_a_sheet_do_not_bleed_into_each_other(self):
        self.write("strip.py", "from artbuild.svg import grid\ndef make(w, h):\n    return grid(w, h, "
                   "[f'<rect width=\"4\" height=\"4\" fill=\"{ink}\"/>' for ink in ('red', 'blue')], 4, 4)\n")
        self.build("strip.png strip.py:make 8x4")
        self.assertEqual((self.pixel("strip.png", 3), self.pixel("strip.png", 4)), ((255, 0, 0), (0, 0, 255)))

    def test_the_folder_follows_edits_removals_and_losses(self):
        self.build("{a,b,c}.png square.svg 4x4 ink=red")
        (self.out / "b.png").unlink()
        self.build("a.png square.svg 4x4 ink=blue\nb.png square.svg 4x4 ink=red")
        self.assertEqual((self.pixel("a.png"), self.pixel("b.png")), ((0, 0, 255), (255, 0, 0)))
        self.assertFalse((self.out / "c.png").exists())

    def test_an_edit_to_the_kit_redraws_only_the_pictures_that_use_it(self):
        manifest = "gold.png square.svg 4x4 ink=url(#gold) only=1x\nsilver.png square.svg 4x4 ink=url(#silver) only=1x"
        self.build(manifest)
        cached, gold = len(list(self.cache.glob("*.png"))), self.pixel("gold.png", 0, 0)
        kit = self.root / "art/kit/kit.svg"
        kit.write_text(kit.read_text().replace("#ffeeb0", "#0000ff"))
        self.build(manifest)
        self.assertNotEqual(self.pixel("gold.png", 0, 0), gold)
        self.assertEqual(len(list(self.cache.glob("*.png"))), cached * 3 // 2)

    def test_a_fault_is_reported_with_its_line(self):
        self.write("torn.svg", '<svg width="4" height="4"><g></svg>')
        for line, hint in (("a.png buton 9x9", "no template"), ("a.png icon 9x9 glyph=acount", "account"),
                           ("a.png square.svg 4x4 ink=url(#golt)", "#golt"), ("a.png square.svg 4by4", "4by4"),
                           ("a.png torn.svg", "rsvg-convert"), ("fonts/a.ttf /no/such/font.ttf", "missing")):
            with self.subTest(line):
                result = self.run_tool(f"# A comment.\n{line}")
                self.assertNotEqual(result.returncode, 0)
                self.assertIn("art/demo/manifest.txt:2", result.stderr)
                self.assertIn(hint, result.stderr)


class ProjectArt(unittest.TestCase):
    def test_no_file_is_declared_twice(self):
        result = subprocess.run([sys.executable, PROJECT / "tools/art/build.py", "--list"], capture_output=True,
                                text=True)
        self.assertEqual((result.returncode, result.stderr), (0, ""))


if __name__ == "__main__":
    unittest.main()
