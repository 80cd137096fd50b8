"""Pieces of the windows that show a player."""

from kit.parts import at, box, fill, halo, metal_edge, mirrored, use
from kit.templates import tab


def tabs(w, h, chosen):
    """Two tabs on a rail; `chosen` is 1 or 2."""
    width = w / 2 - 24
    pair = "".join(at(x, 0, tab(width, h - 3, active=number == chosen)) for number, x in ((1, 24), (2, w / 2)))
    return pair + metal_edge(box(2, h - 4, w - 4, 1), 2.4)


def strip(w, h):
    """The ground of a heading: a pool of shade over a gilt rule."""
    rule = mirrored(fill(f"M{w / 2:g} {h - 7}L4 {h - 5.5}L{w / 2:g} {h - 4}Z", "#d9a648"), w / 2)
    sprigs = mirrored(use("sprig", w - 100, h * .58, .7, tint="#6f5a30"), w / 2)
    jewel = use("gem", w / 2, h - 5.5, .36, tint="#c4181e")
    return halo(w / 2, h / 2, w / 2, h / 2, .6, "pool") + sprigs + rule + jewel
