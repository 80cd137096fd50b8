"""The icons of the publisher's games."""

from artbuild import ART
from artbuild.svg import embed, expand, picture
from kit.parts import at, box, clip, disc, drop_shadow, fill, fx, halo, lettering, line, metal_edge, sunken, use
from kit.treasure import card_back, card_face, crown, fan, glint, ground, heap, laurel, sunburst

SIZE = 197
PIPS = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 4: [(-1, -1), (1, 1), (1, -1), (-1, 1)]}
PIPS.update({3: PIPS[2] + PIPS[1], 5: PIPS[4] + PIPS[1], 6: PIPS[4] + [(-1, 0), (1, 0)]})


def _pips(count, pitch, radius, tint):
    return fx("inset", "".join(fill(disc(x * pitch, y * pitch, radius), tint) for x, y in PIPS[count]))


def _block(outline, tint, side):
    return (at(3, 8, drop_shadow(outline, 6) + fill(outline, side))
            + fx("bevel", fill(outline, tint)) + fill(outline, "dome", .35))


def _die(count):
    return _block(box(-38, -38, 76, 76, 16), "#f2a428", "#8a4208") + _pips(count, 20, 7.5, "#4a1406")


def _domino(upper, lower):
    return (_block(box(-29, -58, 58, 116, 9), "#f2ecdc", "#8a97a4") + line("M-22 0H22", "#52606c", 2)
            + use("stud", 0, 0, .7) + at(0, -29, _pips(upper, 14, 5.4, "#15386a"))
            + at(0, 29, _pips(lower, 14, 5.4, "#15386a")))


def _draught(tint, side):
    rings = "".join(line(disc(0, 0, radius), side, 2.5, .7) for radius in (35, 25))
    return _block(disc(0, 0, 45), tint, side) + rings + fx("gild", use("flower", scale=.75))


def _keg(number):
    return (_block(disc(0, 0, 42), "#e8c488", "#7a4a1c") + line(disc(0, 0, 32), "#a01c1c", 3)
            + f'<g fill="#a01c1c">{lettering(number, 40)}</g>')


def _candle():
    wax = box(-11, -30, 22, 70, 3)
    return (halo(0, -52, 64) + fx("soft", fill(wax, "#f6e6bc"))
            + fx("bevel shadow-s", fill("M-30 34H30Q26 52 0 52T-30 34Z", "gold"))
            + fill("M1-78C5-64 13-56 11-45C9-32-9-32-11-45C-13-56-3-64 1-78Z", "#ffc04a")
            + fill("M0-62C3-54 7-50 6-44C4-36-4-36-6-44C-7-50-2-54 0-62Z", "#fffdf0"))


def _checkers():
    return at(0, 0, "".join(fill(box(x * 40, y * 40, 40, 40), "#e8d4a0", .2)
                            for x in range(-4, 4) for y in range(-4, 4) if (x + y) % 2), turn=18)


def _makers_mark():
    mark = picture(expand(ART / "common/maker.svg"))
    return clip(box(-99, -99, 198, 198), embed(mark, -217, -82, 454, 256))


MOTIFS = {
    "brambek": lambda: fan(0, 2, 112, [card_back("#9c1a1c"), card_face("heart"), card_face("club")], 20),
    "amber-dice": lambda: at(28, -26, _die(3), .92, 18) + at(-24, 22, _die(5), 1, -14) + glint(-50, -4),
    "frost-domino": lambda: at(30, -4, _domino(2, 6), 1, 16) + at(-26, 0, _domino(5, 3), 1, -14) + glint(-56, -46),
    "lantern-patience": lambda: (fan(18, 8, 100, [card_back("#1a5796"), card_face("spade")], 24)
                                 + at(-46, 16, _candle())),
    "tarn-draughts": lambda: (_checkers() + at(28, -26, _draught("#f0e2c0", "#8a6a3a"), .9)
                              + at(-22, 18, _draught("#a82020", "#400808"))),
    "harbour-lotto": lambda: (at(2, -38, _keg(90), .8, 6) + at(42, 26, _keg(11), .85, 14)
                              + at(-34, 22, _keg(7), 1, -12)),
    "old-crown": lambda: laurel(0, 0, 176) + ground(0, 66, 70) + heap(0, 72, (2, 4), 36) + crown(0, -10, 124),
    "maker": lambda: clip(disc(0, 0, 76), _makers_mark()),
}


def icon(w, h, motif, tint):
    face = box(7, 6, SIZE - 14, SIZE - 15, 34)
    scene = (fill(face, tint) + fill(face, "damask", .12) + fill(face, "dome") + sunburst(SIZE / 2, SIZE / 2, 130, .3)
             + at(SIZE / 2, SIZE / 2 - 2, MOTIFS[motif]()) + fill("M0 0H197V50Q100 44 0 84Z", "gloss", .2))
    body = drop_shadow(face, 5) + clip(face, scene) + sunken(face, 9) + metal_edge(face, 5.5, "gold")
    return at(0, 0, body, (w / SIZE, h / SIZE))
