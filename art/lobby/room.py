"""The furniture of the waiting room."""

from kit.parts import at, box, disc, fade, fill, glyph_shape, halo, line, metal_edge, mirrored, sunken, use
from kit.templates import panel, plate, ribbon
from kit.treasure import coin, stack


def team(w, h, tint):
    """A board for two players under a banner, with a plate for each name."""
    names = mirrored(at(w / 2 - 170, h / 2 + 79, plate(168, 42, "#140c08", radius=12)), w / 2)
    return at(0, 18, panel(w, h - 18, crest=0, corners=0, margin=4)) + names + at(w / 2 - 175, 0, ribbon(350, 76, tint))


def free_slot(w, h):
    """Smaller than an avatar's frame, which covers it."""
    hollow = disc(0, 0, 70)
    figure = fade(.22, at(0, 2, glyph_shape("account", 120, "#d9c49a")))
    stitches = line(disc(0, 0, 61), "#bf9d6e", 1.2, .35, "5 5")
    return at(w / 2, h / 2, fill(hollow, "#041414", .8) + figure + stitches + sunken(hollow, 14) + metal_edge(hollow, 4))


def note(w, h):
    return plate(w, h, "#082220", radius=12, rim=1.8) + mirrored(use("gem", 16, h / 2, .3, tint="#c4181e"), w / 2)


def bet(w, h):
    coins = stack(74, 62, 5, 52) + stack(40, 76, 3, 52) + coin(74, 72, 50, -12)
    return at(34, 10, plate(w - 34, h - 22, "oxblood", radius=18)) + coins


def countdown(w, h):
    """The medallion that carries the number."""
    return halo(w / 2, h / 2, w / 2, h / 2, .9, "pool") + use("medallion", w / 2, h / 2, 1.7, tint="red")
