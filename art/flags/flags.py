"""Every country's flag as an enamelled button in a brass rim."""

import json
from pathlib import Path

from artbuild import svg
from artbuild.recipes import ZOOM, Task, run
from kit.parts import at, clip, disc, emblem, fill, fx, line

FLAGS = Path("/usr/share/iso-flags-svg/country-squared")
COUNTRIES = Path("/usr/share/iso-codes/json/iso_3166-1.json")
RADIUS = 28
WINDOW = disc(0, 0, RADIUS)


def _cloth(source):
    return run("rsvg-convert", "-w", 2 * RADIUS * ZOOM, "-h", 2 * RADIUS * ZOOM, "-b", "white", source)


def _face(code):
    source = FLAGS / f"{code.lower()}.svg"
    if not source.exists():
        return fill(WINDOW, "blue") + emblem("earth", 50)
    return clip(WINDOW, svg.embed(Task(_cloth, source), -RADIUS, -RADIUS, 2 * RADIUS, 2 * RADIUS))


def every_flag(w, h):
    glaze = (fill(WINDOW, "dome", 0.55) + fill("M-25-3A25 25 0 0 1 22-12Q0-13-25-3Z", "gloss", 0.7) +
             fx("bevel-s", line(WINDOW, "gold", 3.6)))
    glaze = svg.cutout(glaze, -w / 2, -h / 2, w, h)
    shadow = fill(disc(0.4, 1, RADIUS + 2.3), "#120502", 0.6)
    codes = [country["alpha_2"] for country in json.loads(COUNTRIES.read_text())["3166-1"]]
    return {f"{code}.png": at(w / 2, h / 2, shadow + _face(code) + glaze) for code in codes + ["_unknown"]}
