"""The small furniture of a table."""

from kit.parts import (OUTLINE, at, box, clip, disc, drop_shadow, fill, fx, halo, lacquer, line, metal_edge, mirrored,
                       room, use)

IVORY = "#f8eed4"


def trump_dish(w, h):
    """An ivory dish that the trump's sign is laid on."""
    face = disc(0, 0, 49)
    dish = drop_shadow(disc(0, 0, 55), 6) + fill(face, IVORY) + fill(face, "damask", .06) + fill(face, "dome", .4)
    return at(w / 2, h / 2, dish + line(face, "#8a4a12", 12, .15) + use("ring"), w / 122)


def lamp(w, h, lit):
    glass = use("gem", scale=.72, tint="#35e04a" if lit else "#4a443e")
    glow = fill(disc(0, 1, 5), "#d6ffb0", .55) if lit else ""
    return at(w / 2, h / 2, fx("bevel-s", fill(disc(0, 0, 11.4), "brass")) + line(disc(0, 0, 11.6), OUTLINE, .7)
              + glass + glow)


def turn_glow(w, h):
    """Lamplight that rises from the bottom edge. It is laid on additively over the hand at that edge, so it stays
    mild there and carries on to the felt beyond the cards, which is where it shows whose turn it is."""
    rise = ('<radialGradient id="rise"><stop stop-color="#ffd58a" stop-opacity=".5"/>'
            '<stop offset=".5" stop-color="#ffb24e" stop-opacity=".5"/>'
            '<stop offset=".82" stop-color="#f08a2a" stop-opacity=".4"/>'
            '<stop offset="1" stop-color="#f07c22" stop-opacity="0"/></radialGradient>')
    return rise + halo(w / 2, h, w / 2, h, name="rise")


def _small_card(suit, ink):
    card = box(-20, -29, 40, 58, 4)
    return drop_shadow(card, 3) + fill(card, IVORY) + fill(card, "dome", .3) + line(card, "#6b4520", 1.4) + \
        use(suit, scale=.28, tint=ink)


def _fan():
    return (at(-17, 3, _small_card("club", "black"), turn=-20) + at(0, -2, _small_card("spade", "black"))
            + at(17, 3, _small_card("heart", "#c81c20"), turn=18))


def trick(w, h):
    return at(w / 2, h / 2 - .5, _fan(), w / 94)


def cup(w, h):
    body = "M-7-13H7C7-3 5 1 1.6 3V8Q6 9 6 13H-6Q-6 9-1.6 8V3C-5 1-7-3-7-13Z"
    handles = mirrored(line("M6-10C11-11 9-2 4-1", "#d9a648", 1.5))
    lips = line("M-7-12.6H7M-6 12.4H6", "#ffe49a", 1.4)
    return at(w / 2, h / 2, fx("edge", handles + fill(body, "brass-turned") + lips))


def strike(w, h):
    """A red brush stroke that crosses a sign out."""
    stroke = f"M3 {h - 9}Q{w * .4:g} {h * .32:g} {w - 7} 2L{w - 3} 9Q{w * .55:g} {h * .55:g} 8 {h - 3}Z"
    return line(stroke, IVORY, 3) + fx("bevel-s", fill(stroke, "#d8241e"))


def bubble(w, h):
    """The words go in the upper left; the tail points to a speaker at the lower right."""
    leaf = ("M30 8H238Q262 8 262 32V104Q264 142 298 176Q246 166 216 136H30Q6 136 6 112V32Q6 8 30 8Z")
    paper = fx("parchment", fill(leaf, "#000"))
    paper += clip(leaf, line(leaf, "#8a4a12", 22, .08) + line(leaf, "#8a4a12", 10, .1))
    return drop_shadow(leaf, 6) + paper + metal_edge(leaf, 3.6, "gold")


def played_cards(w, h):
    """A shield with a fan of cards under a magnifying glass."""
    shield = "M0-54Q22-42 46-44C50 10 36 40 0 58C-36 40-50 10-46-44Q-22-42 0-54Z"
    lens = disc(8, 12, 14)
    glass = line("M19 23L29 33", "#3a1c06", 8) + line("M19 23L29 33", "#b8702a", 5) + fill(lens, "#bfe6f4", .45) + \
        fill(lens, "gloss") + metal_edge(lens, 4, "gold")
    body = drop_shadow(shield, 6) + lacquer(shield, "teal")
    body += fx("bevel", line(shield, "gold", 7) + room(-56, -62, 112, 124))
    return at(w / 2, h / 2 - 2, body + at(0, -9, _fan(), .78) + fx("shadow-s", glass))


def rank_cell(w, h, in_play):
    """A blank card for one rank: bright while that card is still out, dark once it has been played."""
    card = box(1, 1, w - 2, h - 2, 3.5)
    if in_play:
        return fill(card, IVORY) + fill(card, "dome", .3) + line(box(3, 3, w - 6, h - 6, 2), "#c4862a", .6, .6) + \
            line(card, "#6b4520")
    return fx("inset", fill(card, "#26201c")) + line(card, "brass", 1, .35)
