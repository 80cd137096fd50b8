"""The small furniture of the shop: glows, the steps of the ladder, and the clock."""

from kit.parts import around, at, box, clip, disc, drop_shadow, fill, fx, line, room, sunken, use


def glow(w, h, tint, strength=1):
    return (f'<radialGradient id="shop-glow"><stop stop-color="#fff6e0" stop-opacity="{strength}"/>'
            f'<stop offset=".25" stop-color="{tint}" stop-opacity="{strength * .7:g}"/>'
            f'<stop offset="1" stop-color="{tint}" stop-opacity="0"/></radialGradient>'
            f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2}" ry="{h / 2}" fill="url(#shop-glow)"/>')


def step(w, h, tint, first):
    """An arrow whose tip fits the notch of the next. The first has a round back in place of the notch."""
    left, top, right, bottom, tip = 9, 8, w - 9, h - 12, 24
    middle = (top + bottom) / 2
    back = f"H{left + 16}q-16 0-16-16V{top + 16}q0-16 16-16" if first else f"H{left}L{left + tip} {middle}L{left} {top}"
    outline = f"M{right - tip} {top}L{right} {middle}L{right - tip} {bottom}{back}Z"
    face = fill(outline, tint) + fill(outline, "damask", .13) + fill(outline, "dome")
    shine = clip(outline, fill(box(0, top + 4, w, 22), "gloss", .45))
    rim = fx("bevel-s", line(outline, "gold" if tint == "green" else "brass", 5) + room(0, 0, w, h))
    return drop_shadow(outline, 7) + face + shine + sunken(outline, 7) + rim


def clock(w, h):
    dial = disc(0, 0, 34)
    marks = around(12, line("M0-31v4", "#4a2410", 1.4)) + around(4, line("M0-31v7", "#4a2410", 2.6))
    case = fx("shadow-s", fx("bevel", fill(disc(0, 0, 42), "gold")))
    return at(w / 2, h / 2, case + fill(dial, "#f3e4bf") + fill(dial, "dome", .35) + sunken(dial, 5) + marks)


def hand(w, h, length):
    blade = f"M0 {-length}L3.2 {-length * .35:g}L1.6 5H-1.6L-3.2 {-length * .35:g}Z"
    return at(w / 2, h / 2, fill(blade, "#2c1408") + use("gem", scale=.3, tint="#c4181e"))
