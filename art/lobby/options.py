"""The controls with which a table's options are chosen."""

from kit.parts import (at, box, disc, drop_shadow, fade, fill, fx, halo, lettering, line, metal_edge,
                       mirrored, room, sunken, use)
from kit.templates import plate
from setup.lever import deck, knob


def well(w, h):
    """A recess in the leather that holds one group of controls."""
    face = box(3, 3, w - 6, h - 6, 14)
    return fill(face, "#041414", .55) + sunken(face, 9) + fade(.7, metal_edge(face, 1.5))


def track(w, h, length, marks):
    """A brass rail with a groove, and a notch above it for each mark."""
    start, middle = (w - length) / 2, h / 2
    rail, groove = box(4, middle - 15, w - 8, 30, 15), box(start - 8, middle - 8, length + 16, 16, 8)
    notches = "".join(metal_edge(box(start + length * mark / (marks - 1) - .5, 3, 1, 10), 2) for mark in range(marks))
    return (notches + drop_shadow(rail, 5) + fx("bevel", fill(rail, "brass")) + fill(groove, "#170a06")
            + sunken(groove, 6) + line(groove, "#f6d483", 1, .6) + mirrored(use("stud", 12, middle, .9), w / 2))


def filling(w, h):
    bar = box(0, 2.5, w, h - 5, 3)
    return fill(bar, "#d8700e") + fill(bar, "shade", .5) + fill(box(0, 3.5, w, h * .36, 2), "gloss", .9)


def handle(w, h):
    return halo(w / 2 + 1, h / 2 + 3, w / 2 - 2, h / 2 - 3, .9, "pool") + knob(w, h)


def _tile(w, h, lit, piece):
    if lit:
        return plate(w, h, "green", radius=16, lit=1) + piece
    return plate(w, h, "#1b1410", radius=16) + fade(.55, piece)


def deck_tile(w, h, cards, lit):
    return _tile(w, h, lit, deck(w, h, cards))


def card_tile(w, h, lit, letter, suit):
    ink = "#c81e20" if suit == "diamond" else "#2a2422"
    card = box(-31, -43, 62, 86, 6)
    face = fill(card, "#fdf5e2") + line(box(-27, -39, 54, 78, 3), "#c4862a", 1)
    face += f'<g fill="{ink}">{at(-9, -17, lettering(letter, 40))}</g>' + fx("bevel-s", use(suit, 7, 19, .33, tint=ink))
    return _tile(w, h, lit, at(w / 2, h / 2, drop_shadow(card, 4) + face + fill(card, "dome", .25), turn=-5))


def cup(w, h, points):
    """A trophy with the number on an enamel roundel."""
    ears = mirrored(line("M30-36C54-44 54-8 20 4", "gold", 6))
    stem = fill("M-7 14H7Q6 30 18 36H-18Q-6 30-7 14Z", "gold") + fill(box(-11, 19, 22, 6, 3), "gold")
    bowl = fill("M-34-44H34C34-6 24 16 0 19C-24 16-34-6-34-44Z", "gold")
    lip, plinth = fill(box(-38, -50, 76, 9, 4.5), "gold"), box(-27, 36, 54, 14, 3)
    area = room(-52, -56, 104, 112)
    body = fx("bevel-s shadow-s", ears + stem + area) + fx("bevel shadow-s", bowl + area) + fx("bevel-s", lip)
    body += drop_shadow(plinth, 3) + fill(plinth, "#4a2410") + fill(plinth, "dome") + metal_edge(plinth, 1.6, "gold")
    roundel = disc(0, 0, 21)
    badge = fill(roundel, "red") + fill(roundel, "dome") + sunken(roundel, 4) + metal_edge(roundel, 2, "gold")
    badge += fx("shadow-s", f'<g fill="#fff1c9">{lettering(points, 29)}</g>')
    return at(w / 2, h / 2, body + at(0, -16, badge) + use("sparkle", -26, -44, .6))
