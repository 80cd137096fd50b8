"""Sheets of icons that screens pick by name: suits, PIN keys, digits and smileys."""

from PIL import Image, ImageDraw, ImageFont

from kit.brush import blank, draw_centred, place, shadowed, tinted
from kit.parts import emblem, fx, use
from kit.shapes import ramp, shape

from .atlas import by_columns, by_rows, grid, numbered

SUIT_INKS = {"club": "#2a2422", "diamond": "#c81e20", "heart": "#c81e20", "spade": "#2a2422"}


def _suit_button(suit, checked):
    face = "#fbefd0" if checked else "#b8a582"
    halo = '<circle r="58" fill="#ffc850" filter="url(#blur-s)"/><circle r="59" fill="#ffb43c" filter="url(#blur)"/>'
    disc = fx("inset", f'<circle r="49" fill="{face}"/><circle r="49" fill="url(#dome)" opacity=".3"/>')
    pip = fx("shadow-s", fx("bevel", use(suit, 0, 1, 0.62, tint=SUIT_INKS[suit])))
    button = draw_centred(140, 140, (halo if checked else "") + disc + pip + use("ring") +
                          (use("sparkle", -36, -38, 1.1) if checked else ""))
    return place(blank(74, 74), button if checked else shadowed(button, 2.5, 3), 37, 37, 0.53 if checked else 0.49)


def suits():
    looks = [(suit, checked) for suit in SUIT_INKS for checked in (True, False)]
    names = [f"trump-{suit}s-{'checked' if checked else 'def'}" for suit, checked in looks]
    return grid((304, 152), 1, 2, by_columns(8, 2), [_suit_button(*look) for look in looks], names)


# Lacquer, sign and corner radii clockwise from the top left. "tr" is the pad's left top key and "tl" its right one.
KEYS = {
    "back": ("#9c1a1c", "backspace", (7, 7, 7, 22)),
    "c": ("#0f5a50", None, (7, 7, 7, 7)),
    "ok": ("#23782a", "check", (7, 7, 22, 7)),
    "tl": ("#0f5a50", None, (7, 22, 7, 7)),
    "tr": ("#0f5a50", None, (22, 7, 7, 7)),
}


def _key_outline(half, radii):
    a, b, c, d = (radius - (35 - half) * 0.8 for radius in radii)
    return (f"M{a - half} {-half}H{half - b}a{b} {b} 0 0 1 {b} {b}V{half - c}a{c} {c} 0 0 1 {-c} {c}"
            f"H{d - half}a{d} {d} 0 0 1 {-d} {-d}V{a - half}a{a} {a} 0 0 1 {a} {-a}Z")


def _key(lacquer, sign, radii, pressed):
    rim, face = _key_outline(35, radii), _key_outline(31.5, radii)
    light = ('<circle r="31" fill="url(#lamp)" opacity=".55"/>' if pressed else shape(
        "M-32-32H32V-12Q0-2-32-8Z", "url(#gloss)", 'opacity=".45" clip-path="url(#face)"'))
    lacquered = shape(face, lacquer) + shape(face, "url(#dome)", 'opacity=".8"') + light
    return draw_centred(
        74, 74, f'<clipPath id="face"><path d="{face}"/></clipPath>' +
        shape(rim, "#2a1406", 'transform="translate(0 1.8)"') + f'<g transform="translate(0 {1 if pressed else -1})">' +
        fx("bevel-s", shape(rim, "url(#gold)" if pressed else "url(#brass)")) +
        (fx("inset", lacquered) if pressed else fx("bevel", lacquered)) + (emblem(sign, 42) if sign else "") + "</g>")


def keypad():
    looks = [(kind, state) for kind in KEYS for state in ("def", "pressed")]
    keys = [_key(*KEYS[kind], state == "pressed") for kind, state in looks]
    return grid((380, 152), 1, 2, by_columns(10, 2), keys, ["-".join(look) for look in looks])


OUTLINE = 'stroke="#3a1706" stroke-width="5"'


def _digit(digit):

    def figure(paint, more):
        return (f'<text y="20" transform="scale(1.22 1)" font-family="PT Serif" font-weight="bold" font-size="58" '
                f'text-anchor="middle" stroke-linejoin="round" fill="{paint}" {more}>{digit}</text>')

    return draw_centred(
        47, 53,
        ramp("cast", "#fff4c4", "#ffd468", "#e8a030", "#c4781c") +
        f'<g transform="translate(.4 1.6)">{figure("#2a1004", OUTLINE)}</g>' + figure("#2a1004", OUTLINE) +
        fx("bevel-s", figure("url(#cast)", 'stroke="url(#cast)" stroke-width="1.8"')))


def digits():
    return grid((490, 55), 1, 2, by_rows(10, 10), [_digit(digit) for digit in range(10)], numbered(10, first=0))


EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
EMOJI_SIZE = 109  # The only size that the font holds.
SMILEYS = "🙂😀😂😉😎😍😘😜😇🤗🤔😏🙄😮😱😢😭😡😤😴🤐🥳🤑😈👍👎👏🤝🌹☕"
SMILEY_CELLS = [
    (int(cell[0]), int(cell[1]))
    for cell in "00 10 20 30 40 01 02 03 04 05 11 21 31 41 12 13 14 15 22 32 42 23 24 25 33 43 34 35 44 45".split()
]


def emoji(character):
    picture = Image.new("RGBA", (136, 128))
    ImageDraw.Draw(picture).text((0, 0),
                                 character,
                                 font=ImageFont.truetype(EMOJI_FONT, EMOJI_SIZE),
                                 embedded_color=True)
    # Pillow blends the glyph's edge with the clear black under it, which leaves the colours premultiplied.
    return Image.frombytes("RGBa", picture.size, picture.tobytes()).convert("RGBA")


def smileys():
    faces = [
        shadowed(place(blank(66, 66), tinted(emoji(character), "#fff2dc"), 33, 32, 0.96), 1, 1.5)
        for character in SMILEYS
    ]
    return grid((342, 410), 2, 2, SMILEY_CELLS, faces, numbered(30, digits=2))
