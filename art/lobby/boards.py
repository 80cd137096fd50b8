"""The lobby's two boards. Their lists run close to the edge, so the frame is slimmer than a window's."""

from kit.parts import (at, box, clip, drop_shadow, fade, fill, flipped, halo, line, metal_edge, mirrored, sunken, use)
from kit.templates import _timber, row, tab

MARGIN, BAR = 4, 11


def _board(w, h, tint, furniture=""):
    def ring(inset, radius):
        return box(MARGIN + inset, MARGIN + inset, w - 2 * (MARGIN + inset), h - 2 * (MARGIN + inset), radius)

    frame, face = ring(0, 13), ring(BAR, 6)
    body = drop_shadow(frame, 4) + _timber(w, h, frame) + fill(frame, "dome", .3) + metal_edge(ring(1, 12), 2)
    body += fill(face, tint) + fill(face, "damask", .1) + fill(face, "leather", .7) + fill(face, "dome", .45)
    body += clip(face, furniture) + sunken(face, 10) + metal_edge(ring(BAR - 1, 7), 3)
    studs = "".join(use("stud", MARGIN + BAR / 2, h * share, .8) for share in (.25, .5, .75))
    bosses = flipped(use("stud", 13, 13, 2.3) + use("gem", 13, 13, .42, tint="#c4181e"), h / 2)
    return body + mirrored(studs + bosses, w / 2)


def tables(w, h):
    """A wreath is tooled into the leather, for when no table waits."""
    suits = "".join(use(suit, 46 * dx, 46 * dy - 4, .5, tint="#e6bb62")
                    for suit, dx, dy in (("spade", 0, -1), ("heart", 1, 0), ("club", 0, 1), ("diamond", -1, 0)))
    return _board(w, h, "#092624", fade(.1, at(w / 2, h / 2, use("wreath", scale=1.25, tint="#e6bb62") + suits)))


def leaderboard(w, h):
    """Ruled for sixteen rows, between a band for the headers and a lit one for the player's own row."""
    first, own = h / 2 - 201, h / 2 + 229
    stripes = "".join(fill(box(74, first - 13.5 + 27 * number, w - 96, 27, 5), "#020c0c", .3) for number in range(0, 16, 2))
    head, foot = box(0, 0, w, first - 20), box(0, own - 4, w, h - own + 4)
    bands = fill(head, "#020c0c", .5) + fill(foot, "oxblood") + fill(foot, "damask", .12)
    bands += clip(foot, halo(w / 2, h, w * .6, 60, .45))
    rules = metal_edge(head, 1.4) + metal_edge(foot, 2)
    rod = line(f"M45 {first + 40:g}V{own - 66:g}", "#bf9d6e", 1.2, .35, "2 6")
    return _board(w, h, "panel", stripes + bands + rules + rod + use("gem", 45, h / 2, .4, tint="#c4181e"))


def three_tabs(w, h, chosen):
    """Their shoulders overlap, and the chosen one stands in front."""
    pitch, width = 162, 178
    order = sorted((1, 2, 3), key=lambda number: number == chosen)
    tabs = "".join(at(w / 2 + (number - 2) * pitch - width / 2, 0, tab(width, h - 3, active=number == chosen))
                   for number in order)
    return tabs + metal_edge(box(14, h - 4, w - 28, 1), 2.4)


def block(w, h, tint):
    """A pool of shade sets off the bet."""
    face = box(3, 2, w - 6, h - 6, 10)
    sprig = fade(.12, use("flourish", w / 2 + 40, h - 16, .5, tint="#f6d483"))
    return row(w, h, tint) + clip(face, halo(w - 60, h / 2, 170, h * .7, .55, "pool") + sprig)
