"""The windows of the rate prompt, the list of games and the news."""

from artbuild.svg import cutout
from kit.parts import at, box, clip, disc, drop_shadow, emblem, fill, halo, line, metal_edge, mirrored, sunken, use
from kit.templates import panel, parchment, ribbon
from kit.treasure import card_back, card_face, fan, glint, hoard, laurel, stamp, sunburst

PAPER = "#ecd7a8"


def rate_window(w, h):
    """Five stars ride on the frame's top edge."""
    top = 84
    stars = ""
    for place in (-2, 2, -1, 1, 0):
        away = abs(place)
        stars += at(w / 2 + place * (104 - 4 * away), top + 6 + 6 * away * away, stamp(use("star"), 130, 130),
                    1.2 - .2 * away, place * 11)
    return (at(0, top, panel(w, h - top - 14, crest=0)) + halo(w / 2, top + 10, 290, 92, .55)
            + halo(w / 2, h / 2 - 30, 250, 110, .12) + stars + glint(w / 2 - 20, top - 24, 1.2)
            + glint(w / 2 + 116, top - 10, .8) + glint(w / 2 - 204, top + 14, .7))


def games_window(w, h):
    shelves = "".join(halo(w / 2, y, w * .46, 150, .1) for y in (h / 2 - 140, h / 2 + 140))
    return at(0, 32, panel(w, h - 32, crest=0)) + shelves + at(w / 2 - 270, 14, ribbon(540, 92))


def news_window(w, h):
    """A frame with an opening for the banner, above a leaf of parchment for the text."""
    opening = box(w / 2 - 256, h / 2 - 324, 512, 224, 6)
    leaf = box(w / 2 - 262, h / 2 - 96, 524, 352, 4)
    body = (panel(w, h, crest=0) + drop_shadow(leaf, 5)
            + clip(leaf, at(w / 2 - 272, h / 2 - 106, parchment(544, 372))) + metal_edge(leaf, 3, "brass"))
    return (f'<mask id="opening">{fill(box(0, 0, w, h), "#fff")}{fill(opening, "#000")}</mask>'
            f'<g mask="url(#opening)">{body}</g>' + sunken(opening, 8) + metal_edge(opening, 5, "gold")
            + use("gem", w / 2, h / 2 - 325, .7, tint="#c4181e"))


def text_fade(w, h):
    return (f'<linearGradient id="paper" x2="0" y2="1"><stop stop-color="{PAPER}" stop-opacity="0"/>'
            f'<stop offset=".8" stop-color="#dfc188"/></linearGradient>' + fill(box(0, 0, w, h), "paper"))


def glow(w, h):
    return halo(w / 2, h / 2, w / 2, h / 2, .5)


def _velvet(w, h, tint):
    ground = box(0, 0, w, h)
    return fill(ground, tint) + fill(ground, "damask", .12) + fill(ground, "dome") + sunburst(w / 2, h * .55, w * .6)


def backing(w, h):
    """What the opening shows when the news have no banner."""
    bell = cutout(at(w / 2, h / 2, emblem("bell-ring", 104)), w / 2 - 80, h / 2 - 80, 160, 160)
    return _velvet(w, h, "oxblood") + laurel(w / 2, h / 2, 210) + bell


def _bunting(w):
    flags = ""
    for index in range(7):
        along = (index + .5) / 7
        flag = "M-15 0H15L0 36Z"
        tint = ("#c42828", "#e8b038", "#2a8a4a", "#efe2c0")[index % 4]
        flags += at(along * w / 2, 4 + 104 * along * (1 - along),
                    drop_shadow(flag, 3) + fill(flag, tint) + fill(flag, "dome", .7), turn=22 * (1 - 2 * along))
    cord = line(f"M0 4Q{w / 4:g} 56 {w / 2:g} 4", "#d9a648", 2.4)
    return mirrored(flags + cord, w / 2)


def fair(w, h):
    """The banner of the stand-in's news."""
    lights = "".join(halo(x, y, 22, opacity=.8) + fill(disc(x, y, 2.5), "#fff3c8")
                     for x, y in ((36, 92), (168, 84), (w - 168, 84), (w - 36, 92)))
    return (_velvet(w, h, "#16407a") + lights
            + fan(104, 168, 112, [card_back("#9c1a1c"), card_face("club"), card_face("heart")], 18)
            + fan(w - 104, 168, 112, [card_face("diamond"), card_face("spade"), card_back("#23782a")], 18)
            + _bunting(w) + at(w / 2, 126, hoard("coins", 5), 1.02))
