"""Pieces of the windows that show a player."""

from kit.parts import around, at, box, clip, fill, flipped, halo, line, metal_edge, mirrored, use
from kit.templates import plate, tab

#: The velvet and the rim of a present's tile, from the plainest grade to the grandest.
GRADES = {"def": ("umber", "brass"), "bronze": ("#6a3414", "brass"), "silver": ("#4a545e", "silver"),
          "gold": ("#9a6410", "gold"), "platinum": ("#5c7484", "silver"), "emerald": ("#0e6a3c", "gold"),
          "sapphire": ("#173f9a", "gold"), "ruby": ("#8c1024", "gold"), "diamond": ("#2a86a8", "silver")}


def tabs(w, h, chosen):
    """Two tabs on a rail; `chosen` is 1 or 2."""
    width = w / 2 - 24
    pair = "".join(at(x, 0, tab(width, h - 3, active=number == chosen)) for number, x in ((1, 24), (2, w / 2)))
    return pair + metal_edge(box(2, h - 4, w - 4, 1), 2.4)


def strip(w, h):
    """The ground of a heading: a pool of shade over a gilt rule."""
    rule = mirrored(fill(f"M{w / 2:g} {h - 7}L4 {h - 5.5}L{w / 2:g} {h - 4}Z", "#d9a648"), w / 2)
    sprigs = mirrored(use("sprig", w - 100, h * .58, .7, tint="#6f5a30"), w / 2)
    return halo(w / 2, h / 2, w / 2, h / 2, .6, "pool") + sprigs + rule + use("gem", w / 2, h - 5.5, .36, tint="#c4181e")


def gift_tile(w, h, grade):
    velvet, metal = GRADES[grade]
    rank = list(GRADES).index(grade)
    face = box(7, 7, w - 14, h - 14, 9)
    body = plate(w, h, velvet, 12, metal)
    if rank:
        rays = at(w / 2, h / 2, around(6 + rank, fill("M0 0L-8-70H8Z", "#fff0cc", .1)))
        body += clip(face, rays) + halo(w / 2, h / 2, w * .4, h * .4, .35)
    if rank >= 3:
        body += flipped(mirrored(use("corner", 8, 8, .24, tint="#f0c25c" if metal == "gold" else "#dfe6ea"), w / 2), h / 2)
    if rank >= 5:
        body += line(face, "#fff0cc", .8, .4) + use("sparkle", 13, 12, .6)
    return body
