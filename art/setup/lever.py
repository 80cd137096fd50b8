"""The deck lever of the new-game window, and the frame of its design previews."""

from kit.parts import (around, at, box, disc, drop_shadow, fill, flipped, fx, halo, lettering, line, metal_edge,
                       mirrored, room, sunken, use)


def deck(w, h, cards):
    """A squared-up pack, as thick as its cards are many, with their number on the top one."""
    card = box(-29, -40, 58, 80, 6)
    layers = cards // 4 - 2
    pack = "".join(at(2.2 * depth, 1.8 * depth, fill(card, "#e6d6ae") + line(card, "#6b4520", .8))
                   for depth in range(layers, -1, -1))
    field = box(-25, -36, 50, 72, 3)
    top = fill(field, "blue" if cards < 32 else "red") + fill(field, "dome") + line(box(-22, -33, 44, 66, 2), "#e6bb62")
    top += flipped(use("flourish", 0, -22, .17, tint="#e6bb62"))
    top += fx("shadow-s", f'<g fill="#ffeeb0">{lettering(cards, 34)}</g>')
    shadow = at(2.2 * layers, 1.8 * layers, drop_shadow(card, 4))
    return at(w / 2 - layers, h / 2 - layers, shadow + pack + top, turn=-5)


def ground(w, h):
    plate, slot = box(4, 5, w - 8, h - 12, h), box(24, h / 2 - 10, w - 48, 18, 9)
    scroll = f'<use href="#flourish" color="#6f471a" transform="translate({w / 2:g} {h / 2 - 15:g}) scale(.5 .22)"/>'
    engraving = flipped(scroll, h / 2 - 1)
    return (drop_shadow(plate, 4) + fx("bevel", fill(plate, "brass")) + engraving + fill(slot, "#170a06")
            + sunken(slot, 6) + line(slot, "#f6d483", 1, .6) + mirrored(use("stud", 14, h / 2 - 1), w / 2))


def knob(w, h):
    """Has twelve lobes, so that it looks the same after its turn of 30 degrees."""
    rim = around(12, fill(disc(0, -22, 6), "#dba645")) + fill(disc(0, 0, 24), "gold")
    return at(w / 2, h / 2, fx("edge", fx("bevel", rim)) + use("gem", scale=1.45, tint="#c4181e"))


def shadow(w, h):
    return halo(w / 2 + 2, h / 2 + 4, w / 2 - 4, h / 2 - 4, .9, "pool")


def arm(w, h):
    """Runs from the pivot in the middle out to the left; the window mirrors it for the other side."""
    rod = f"M{w / 2:g} {h / 2 - 5:g}L8 {h / 2 - 7:g}v14L{w / 2:g} {h / 2 + 5:g}Z"
    return fx("bevel-s", fill(rod, "silver")) + use("stud", w / 2, h / 2 - 1, 2.4)


def glow(w, h):
    return halo(w / 2, h / 2, w / 2, h / 2, .6)


def preview_frame(w, h):
    """Open in the middle: it is laid over the preview."""
    face = box(8, 8, w - 16, h - 16, 4)
    corners = flipped(mirrored(use("corner", 6, 6, .34), w / 2), h / 2)
    return sunken(face) + metal_edge(face, 6) + fx("gild", corners + room(0, 0, w, h))
