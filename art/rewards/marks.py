"""Medals and signs of the results and level-up screens."""

from kit.parts import around, at, box, disc, fill, fx, halo, lacquer, lettering, line, mirrored, use
from kit.treasure import coin, crown, glint, ground, laurel, stack


def cast_words(words, size):
    edge = f'<g stroke="#2a1004" stroke-width="{size / 7}" stroke-linejoin="round">{lettering(words, size)}</g>'
    return fx("shadow-s", edge) + fx(
        "bevel-s", f'<g fill="#ffe08a" stroke="#ffe08a" stroke-width="1.5">{lettering(words, size)}</g>')


def versus(w, h):
    sabre = (fx("bevel", fill("M-5 34L-6-44Q-4-62 4-74Q8-56 6-40L5 34Z", "silver")) +
             fx("bevel", fill(box(-4, 36, 8, 22, 3), "#7a1a18")) +
             fx("bevel-s", fill(box(-17, 30, 34, 7, 3.5), "gold")) + use("stud", 0, 60, 1.5))
    return at(
        w / 2, h / 2,
        fx("shadow",
           at(0, 0, sabre, turn=44) + at(0, 0, sabre, (-1, 1), -44)) + use("medallion", scale=0.6, tint="#9c1a1c") +
        cast_words("VS", 33), w / 130)


def doubled(w, h):
    rosette = around(16, fill("M-9-38L0-50L9-38Z", "#e2ae4c")) + fill(disc(0, 0, 41), "gold")
    return at(
        w / 2, h / 2,
        fx("bevel shadow-s", rosette) + lacquer(disc(0, 0, 35), "#b81c1e") + at(0, 0, cast_words("×2", 46), turn=-8),
        w / 106)


def cashback(w, h):
    arrow = line("M-36-14A39 39 0 1 1-27 28", "#58b030", 10) + fill("M-52-24L-20-14L-43 9Z", "#58b030")
    return at(w / 2 + 1, h / 2, fx("bevel shadow-s", arrow + fill(disc(0, 0, 52), "none")) + coin(0, -1, 62), w / 108)


def coins_logo(w, h):
    vines = fx("gild", mirrored(use("sprig", 44, 16, 0.8)))
    return at(
        w / 2, h / 2, vines + ground(0, 32, 70) + stack(-36, 30, 4, 44) + stack(36, 30, 5, 44) + coin(0, 0, 66) +
        glint(-20, -22, 0.7))


def level_coin(w, h):
    """Its face is left bare for the level's number."""
    rim = around(36, fill(disc(0, -112, 10), "#e2ae4c")) + fill(disc(0, 0, 114), "gold")
    face = disc(0, 0, 94)
    return at(
        w / 2, h / 2 - 2,
        fx("bevel-l shadow", rim) + line(disc(0, 0, 104), "#5c300c", 7, 0.8) +
        line(disc(0, 0, 104), "#ffe49a", 5, dash="0 9.9") + lacquer(face, "#9c1a1c") + halo(0, 50, 76, 42, 0.35) +
        fill("M-86-10A87 87 0 0 1 76-42Q0-44-86-10Z", "gloss", 0.5) + glint(-76, -80, 1.4), w / 270)


def level_wreath(w, h):
    return laurel(w / 2, h * 0.54, w * 0.96) + crown(w / 2, h * 0.15, w * 0.3)


def level_bar(w, h):
    outline = box(4, 4, w - 8, h - 10, h)
    return fx("inset", fill(outline, "#24140c")) + fx("bevel-s shadow-s",
                                                      line(outline, "gold", 4) + fill(box(0, 0, w, h), "none"))


def level_fill(w, h, tint):
    outline = box(0, 0, w, h, h / 2)
    stripes = "".join(line(f"M{x} {h - 3}l{h / 2} {6 - h}", "#fff0cc", 5, 0.1) for x in range(12, w - h, 16))
    return (fill(outline, tint) + stripes + fill(outline, "shade", 0.7) + fill(box(6, 2, w - 12, h * 0.36, h), "gloss"))


def level_mask(w, h):
    return fill(box(0, 0, w, h), "#000") + fill(box(4, 4, w - 8, h - 8, h), "#fff")


def level_arrow(w, h):
    return at(w / 2, h / 2, fx("bevel shadow-s", fill("M0-22L20 0H9V19H-9V0H-20Z", "#6cc236")), w / 48)
