"""The layers over a player's photo. The round frame is wide enough to hide the corners of a square of 132."""

from common.marks import sash
from kit.parts import around, at, disc, fill, fx, halo, line, room, sunken, use

WINDOW, TRACK, RIM = 65, 81, 95
#: For each premium tier: the ribbon's silk, its word, its edging, and the light that the frame gives off.
TIERS = {"prem": ("#17727a", "PREMIUM", "silver", "#3ccfd0"), "vip": ("#b8560e", "VIP", "gold", "#ff9a1e"),
         "elite": ("#6a2ca4", "ELITE", "gold", "#b45cff")}


def _ring(inner, outer):
    return disc(0, 0, outer) + disc(0, 0, inner)


def _band(inner, outer):
    return fx("bevel", fill(_ring(inner, outer), "gold")) + line(_ring(inner, outer), "#3a1c06", .8)


def base(w, h):
    beads = line(disc(0, 0, 69.5), "#5c300c", 4, .85) + line(disc(0, 0, 69.5), "#ffe49a", 3, dash="0 6.065")
    body = sunken(disc(0, 0, WINDOW), 8) + fill(_ring(WINDOW, RIM), "#1a0b04")
    return at(w / 2, h / 2, body + _band(WINDOW - 1, 75) + beads + _band(88, RIM))


def timer(w, h, lit):
    track = disc(0, 0, TRACK + .5)
    if lit:
        glow = line(track, "#ffb43c", 20, .22) + line(track, "#f08a14", 13) + line(track, "#ffd23e", 9)
        return at(w / 2, h / 2, glow + line(track, "#fff8d0", 3.5, .9))
    inlay = around(16, use("flower", 0, -TRACK - .5, .2, tint="#b98b3e"))
    return at(w / 2, h / 2, fx("inset", fill(_ring(75.4, 87.6), "#341210")) + inlay)


def sheen(w, h, number):
    """Light that is added over the frame: the lamp's for frame 1, and a tier's colour for frames 2 to 4."""
    lamp = line("M-84-36A91.5 91.5 0 0 1-20-89", "#fff0cc", 3, .35)
    lamp += line("M-54-22A58 58 0 0 1-18-55", "#fff0cc", 4, .1)
    if number > 1:
        light = list(TIERS.values())[number - 2][3]
        lamp += line(disc(0, 0, TRACK + .5), light, 12, .36) + fx("blur-s", line(_ring(69.5, 91), light, 4, .4))
        lamp += at(0, 0, around(2 * number, use("sparkle", 0, -TRACK - 1, .62)), turn=-45)
    return at(w / 2, h / 2, lamp + halo(-58, -58, 18, 18, .3))


def ribbon(w, h, tier, corner):
    silk, word, metal, _ = TIERS[tier]
    return sash(w, h, silk, word, corner, metal)


def small_mask(w, h):
    return fill(disc(w / 2, h / 2, 36), "#fff")


def small_frame(w, h):
    return at(w / 2, h / 2, sunken(disc(0, 0, 36), 5) + fx("shadow-s", use("ring", scale=.75) + room(-46, -46, 92, 92)))


def small_timer(w, h):
    track = disc(w / 2, h / 2, 44)
    return line(track, "#f08a14", 7.5, .6) + line(track, "#ffd23e", 5) + line(track, "#fff8d0", 1.6)
