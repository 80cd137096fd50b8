"""The signs of the shop's tabs and categories, and the niches in which its goods stand."""

from kit.parts import at, emblem, fade, fx, mirrored, use
from kit.showcase import niche
from kit.templates import plate
from kit.treasure import card_back, card_face, card_table, coin, crown, crystal, fan, hoard, laurel, sack
from rewards.marks import cast_words


def icon(w, h, name):
    drawing = {
        "crystals": lambda: crystal(15, 12, 28, 20) + crystal(-5, 0, 48, -8),
        "coins": lambda: sack(0, 27, 52, "#9c1a1c") + coin(18, 17, 22),
        "appearance": lambda: fan(0, 0, 44, [card_back("blue"), card_back("red")], 22),
        "free": lambda: coin(-5, -4, 44) + at(14, 13, use("medallion", scale=.24, tint="#1a5796") + emblem("play", 22)),
    }[name]()
    return at(w / 2, h / 2, drawing, w / 64)


def premium_sign(w, h):
    return crown(30, h / 2, 50) + at(120, h / 2 + 1, cast_words("PREMIUM", 23))


def category(w, h, name):
    drawing = {
        "covers": lambda: fan(0, 0, 56, [card_back(tint) for tint in ("green", "blue", "red")], 20),
        "decks": lambda: fan(0, 0, 56, [card_face(suit) for suit in ("diamond", "spade", "heart")], 20),
        "tables": lambda: card_table(0, -2, 100),
        "sets": lambda: fan(-12, -2, 52, [card_back("violet"), card_face("club")], 22) + at(24, 12, emblem("gift", 42)),
    }[name]()
    return at(w / 2, h / 2, drawing)


def tile(w, h, tint):
    return niche(w, h, tint, 190, 312, margin=8)


def table_tile(w, h):
    sprigs = mirrored(use("sprig", 33, h * .56, .62, -90), w / 2)
    return plate(w, h, "#3a1e10", radius=16) + fade(.8, fx("gild", sprigs))


def wreath(w, h):
    return laurel(w / 2, h / 2, w)


def stage_niche(w, h, tint):
    return niche(w, h, tint, 130, 228, margin=8)


def coins_block(w, h):
    return niche(w, h, "#7a1618", h * .4, h * .72) + at(w / 2, h * .44, hoard("coins", 4), 1.2)
