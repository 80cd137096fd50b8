"""Things worth winning, as markup. Each is drawn once and then shown as a picture, so heaps of them cost little."""

import functools
import random

from artbuild.svg import embed, picture
from kit.brush import painting
from kit.parts import around, at, box, disc, fade, fill, fx, halo, line, mirrored, use
from sheets import chests

#: For each premium tier: the metal's light, middle and dark, the velvet, and the jewel.
TIERS = {
    "prem": (("#f4fffc", "#9ec7c7", "#52807f"), "#17606c", "#1fb8c8"),
    "vip": (("#ffeeb0", "#f0b848", "#a8661a"), "#9c1a1c", "#e01c24"),
    "elite": (("#ffeeb0", "#f0b848", "#a8661a"), "#5f2f92", "#a850f0"),
}


@functools.cache
def stamp(markup, w, h):
    """`markup`, which lies about 0,0 within w by h, drawn once however often it is shown."""
    return embed(picture(at(w / 2, h / 2, markup), w, h), -w / 2, -h / 2, w, h)


def coin(x, y, size, turn=0, flat=1):
    return at(x, y, stamp(use("coin"), 108, 108), (size / 100, size / 100 * flat), turn)


def crystal(x, y, size, turn=0):
    return at(x, y, stamp(use("crystal"), 110, 110), size / 100, turn)


def glint(x, y, size=1):
    return use("sparkle", x, y, size)


def ground(x, y, reach):
    return halo(x + 3, y, reach, reach / 6, name="pool")


def stack(x, y, count, size=64):
    """Coins piled up from x, y."""
    coins = (use("coin-flat", (-1, 1.5, 0, -2, 1)[i % 5], -8 * i - 8) for i in range(count))
    return at(x, y, "".join(coins), size / 64)


def heap(x, y, rows, size, piece=coin):
    """A mound that stands on x, y, with the given number of pieces in each row from the top."""
    scatter, pieces = random.Random(sum(rows)), []
    for row, count in enumerate(rows):
        for i in sorted(range(count), key=lambda i: -abs(i - (count - 1) / 2)):
            lie = (scatter.uniform(0.6, 0.9), ) if piece is coin else ()
            pieces.append(
                piece(x + ((i - (count - 1) / 2) * 0.68 + scatter.uniform(-0.1, 0.1)) * size,
                      y - ((len(rows) - row - 1) * 0.33 + 0.36 + scatter.uniform(-0.06, 0.06)) * size, size,
                      scatter.uniform(-26, 26), *lie))
    return "".join(pieces)


def sack(x, y, size, tint, piece=coin):
    """An open velvet purse that stands on x, y."""
    belly = "M-28-34C-66-8-80 30-64 54Q-52 70 0 70Q52 70 64 54C80 30 66-8 28-34Z"
    frill = "M-28-30L-52-58Q-38-52-30-56Q-16-46 0-52Q16-46 30-56Q38-52 52-58L28-30Z"
    cloth = (fx("soft", fill(belly, tint)) + fill(belly, "damask", 0.14) + fill(belly, "dome") +
             line("M-20-28Q-40-4-44 18M22-28Q40-6 46 14M-4-28L-8-12", "#120502", 3, 0.25) +
             fx("soft", fill(frill, tint)) + fx(
                 "gild",
                 line("M-30-31Q0-22 30-31M24-29Q44-22 42 2M24-29Q50-34 58-12", "#000", 5) +
                 use("drop", 42, -2, 0.7, 110) + use("drop", 57, -16, 0.7, 90) + use("club", 0, 24, 0.46)) +
             line(disc(0, 25, 33), "#e8b552", 2.6, 0.9, "0 6"))
    return at(
        x, y - 70 * size / 150,
        fill("M-50-58Q0-76 50-58L26-34H-26Z", "#240808") + heap(0, -44, (2, 3), 34, piece) + stamp(cloth, 170, 160),
        size / 150)


def chest(x, y, size, angle=chests.OPEN, lacquer=None, piece=coin):
    """The treasure chest, standing on x, y and `size` wide."""
    (w, h), (left, top) = chests.CANVAS, chests.ORIGIN
    image = painting(chests.chest, angle, lacquer, 1.0, piece is crystal)
    return at(x, y, embed(image, -left, -top - chests.BODY_HEIGHT, w, h), size / 184)


def crown(x, y, size, tier="vip"):
    (light, middle, dark), velvet, jewel = TIERS[tier]
    metal = (f'<linearGradient id="metal" x2=".2" y2="1"><stop stop-color="{light}"/><stop offset=".45" '
             f'stop-color="{middle}"/><stop offset="1" stop-color="{dark}"/></linearGradient>')
    cap = "M-58 30C-74-30-30-44 0-44C30-44 74-30 58 30Z"
    points = ("M-58 40L-76-26Q-56 6-44 0Q-36-6-36-38Q-26-2-16-6Q-6-12 0-54Q6-12 16-6Q26-2 36-38"
              "Q36-6 44 0Q56 6 76-26L58 40Z")
    pearls = mirrored(use("stud", 76, -29, 1.7) + use("stud", 36, -41, 1.7))
    jewels = use("gem", 0, 12, 1, tint=jewel) + "".join(
        use("gem", across, down, scale, tint=jewel)
        for across, down, scale in ((-38, 17, 0.6), (38, 17, 0.6), (0, 46, 0.42), (-24, 45, 0.42), (24, 45, 0.42),
                                    (-47, 42, 0.42), (47, 42, 0.42)))
    finial = fx("bevel", use("club", 0, -62, 0.27, tint=middle))
    body = (metal + fx("soft", fill(cap, velvet)) + fx("bevel shadow-s", fill(points, "metal")) +
            fx("bevel shadow-s", fill("M-62 31Q0 42 62 31Q67 41 61 51Q0 62-61 51Q-67 41-62 31Z", "metal")) + pearls +
            finial + jewels + glint(-40, -6, 0.8))
    return at(x, y, stamp(fx("shadow", body), 190, 170), size / 166)


def laurel(x, y, size):
    """An open wreath, `size` across."""
    leaves = "".join(
        at(0,
           0,
           use("leaf", 0, 100, scale, 14) + use("leaf", 2, 99, (scale * 0.9, -scale * 0.9), -52),
           turn=-6 - 13 * i) for i, scale in enumerate((0.9, 1.05, 1.15, 1.2, 1.2, 1.2, 1.15, 1.1, 1, 0.85)))
    branch = line("M-14 104Q-4 100 8 100A100 100 0 0 0 85-53", "#000", 3) + leaves
    return at(x, y, stamp(fx("gild", mirrored(branch)), 260, 250), size / 240)


def sunburst(x, y, reach, opacity=0.3):
    rays = around(18, fill(f"M0 0L{-reach * 0.085:g} {-reach}H{reach * 0.085:g}Z", "url(#ray)"))
    return (
        f'<radialGradient id="ray" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="{reach}">'
        '<stop stop-color="#ffe2a0"/>'
        '<stop offset="1" stop-color="#ffb24e" stop-opacity="0"/></radialGradient>' +
        at(x, y,
           fade(opacity, rays) + halo(0, 0, reach, opacity=min(1, opacity * 2))))


def _card(face):
    return stamp(
        fx("shadow-s", fill(box(-40, -60, 80, 120, 7), "#fdf5e2")) + face +
        fill(box(-40, -60, 80, 120, 7), "dome", 0.25), 92, 132)


def card_back(tint):
    panel = box(-35, -55, 70, 110, 4)
    scrolls = use("flourish", 0, -32, (0.25, 0.36)) + use("flourish", 0, 32, (0.25, -0.36))
    return _card(
        fill(panel, tint) + fill(panel, "dome") + line(box(-31, -51, 62, 102, 2), "#e8b552", 1.2) +
        fx("gild",
           use("flower", scale=0.95) + scrolls) + use("gem", scale=0.32, tint="#c4181e"))


def card_face(suit):
    ink = "#c81e20" if suit in ("heart", "diamond") else "#2a2422"
    return _card(
        line(box(-34, -54, 68, 108, 3), "#c4862a", 1) + fx("bevel", use(suit, scale=0.46, tint=ink)) +
        around(2, use(suit, -24, -42, 0.15, tint=ink)))


def fan(x, y, height, cards, spread=17):
    turned = (at(0, 90, at(0, -90, card), turn=(i - (len(cards) - 1) / 2) * spread) for i, card in enumerate(cards))
    return at(x, y, "".join(turned), height / 120)


def card_table(x, y, size):

    def oval(inset, drop=0):
        return box(inset - 96, inset * 0.7 - 50 + drop, 192 - 2 * inset, 100 - 1.4 * inset, 50)

    legs = mirrored(fx("bevel", fill("M46 40H66Q70 58 60 68L66 78H46L51 68Q42 58 46 40Z", "#6a3a1c")))
    top = (legs + fill(oval(0, 10), "#34160a") + fx("bevel-l", fill(oval(0), "#7a1a18")) + fill(oval(10), "gold") +
           fx("inset",
              fill(oval(13), "#14766a") + fill(oval(13), "dome")) +
           fade(0.3, use("wreath", scale=(0.5, 0.25), tint="#f6d483")))
    cards = at(0, -2, fan(0, 0, 56, [card_face(suit) for suit in ("heart", "club", "diamond")], 24), (1, 0.66))
    return at(x, y, stamp(top, 210, 170) + cards + stack(56, 14, 3, 26), size / 192)


def hoard(kind, level):
    """Coins or crystals about 0,0 within 220 by 190, from a handful at level 1 to a chestful at level 5."""
    piece, velvet, lacquer = (coin, "#a82020", None) if kind == "coins" else (crystal, "#1f62a8", "#3c2a86")
    handful = {
        "coins": (stack(26, 66, 5, 76) + coin(-26, 36, 74, -12),
                  stack(6, 52, 11, 70) + stack(58, 66, 6, 70) + stack(-52, 62, 8, 70) + coin(-4, 46, 68, -12)),
        "crystals":
        (crystal(34, 42, 62, 20) + crystal(-16, 24, 100, -10), crystal(0, -2, 116) + crystal(-58, 34, 74, -24) +
         crystal(58, 34, 74, 24) + crystal(-18, 56, 50, -8) + crystal(24, 60, 42, 14)),
    }[kind]
    pile = (*handful, sack(0, 76, 150, velvet, piece) + heap(-58, 84, (1, 2), 42, piece) + piece(62, 64, 42, 16),
            chest(0, 76, 156, lacquer=lacquer, piece=piece) + piece(-72, 66, 38, -18) + piece(74, 68, 34, 14),
            chest(0, 62, 162, lacquer="#a82a18" if kind == "coins" else "#5f2f92", piece=piece) +
            crown(0, -52, 84, "vip" if kind == "coins" else "elite") + sack(-76, 74, 76, velvet, piece) +
            heap(64, 84, (1, 2, 3), 36, piece) + heap(-28, 90, (2, 4), 34, piece))[level - 1]
    return ground(0, 76, 74 + 8 * level) + pile + glint(-34, 8 - 14 * level, 0.9)
