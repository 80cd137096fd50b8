"""Glows and shades. A glow is laid on additively."""

import math
import random

from PIL import Image, ImageOps

from kit.brush import ZOOM, painting
from kit.parts import at, box, drop_shadow, fill, halo, line, use
from kit.treasure import sunburst
from sheets.chests import rays


def _wheel(size):
    scatter = random.Random(2)
    beams = [(angle, 46, 0.2) for angle in range(0, 360, 45)]
    beams += [(i * 12 + scatter.uniform(-3, 3), scatter.uniform(1.2, 4), scatter.uniform(0.4, 1)) for i in range(30)]
    light = rays((size, size), (size // 2, size // 2), size // 2, beams).point(lambda value: min(255, value * 8 // 5))
    return ImageOps.colorize(light, "#000", "#fff0c0", "#e88a24").resize((size * ZOOM, ) * 2, Image.BILINEAR)


def wheel(w, h):
    return painting(_wheel, w)


def burst(w, h):
    return sunburst(w / 2, h / 2, min(w, h) / 2, 0.5)


def glow(w, h, name="lamp"):
    return halo(w / 2, h / 2, w / 2, h / 2, name=name)


def shade(w, h):
    return fill(box(1, 1, w - 2, h - 2, 9), "#080302")


def card_shadow(w, h):
    return drop_shadow(box(20, 16, w - 40, h - 40, 10), 8)


def garland(w, h, swags=4):
    """Strings of little lanterns."""
    span, drawn = (w - 40) / swags, []
    for swag in range(swags):
        left = 20 + swag * span
        drawn.append(
            line(f"M{left} 14q{span / 2} 76 {span} 0", "#8e6226", 2) + use("stud", left, 14) +
            use("stud", left + span, 14))
        for i in range(1, 6):
            along, glass = i / 6, ("#ffb43c", "#e8442c", "#ffe08a", "#38c878")[(swag * 5 + i) % 4]
            lantern = (halo(0, 16, 34, opacity=0.7) + fill(box(-3.5, -1, 7, 7, 1.5), "brass") +
                       use("gem", 0, 15, (0.66, 0.86), tint=glass) + halo(0, 16, 10))
            drawn.append(
                at(left + span * along, 14 + 152 * along * (1 - along), lantern, turn=-8 * math.cos(math.pi * along)))
    return "".join(drawn)
