"""The chat's drawer, which runs off the right edge of the screen, and the frames of its authors."""

from artbuild.svg import embed, picture
from kit.parts import OUTLINE, at, box, disc, emblem, fill, fx, line, metal_edge, sunken, use
from kit.templates import button, divider, field, panel, tab

TAB_WIDTH = 81
TAB_Y = 255
MIDDLE = 345


def _placed(markup, x, y, w, h):
    return embed(picture(markup, w, h), x, y, w, h)


def window(w, h):
    handle = f'<g transform="translate(4 {TAB_Y + 62}) rotate(-90)">{tab(124, 90, tint="oxblood")}</g>'
    left = TAB_WIDTH - 5
    body = _placed(panel(w - left + 130, h, crest=0, margin=10), left, 0, w - left + 130, h)
    well = box(MIDDLE - 232, 92, 464, 400, 10)
    body += fill(well, "#050d0d", .55) + sunken(well, 9) + metal_edge(well, 1.6)
    body += _placed(divider(300, 22), MIDDLE - 150, 69, 300, 22)
    body += _placed(field(362, 60), 106, 585, 362, 60)
    return handle + body


def avatar_frame(w, h, premium):
    """A ring that hides the edge of an 85 wide photo; a premium author's is gold and crowned."""
    ring = disc(0, 0, 54) + disc(0, 0, 41)
    body = fx("bevel shadow-s", fill(ring, "gold" if premium else "brass"))
    body += line(disc(0, 0, 47.5), "#5a3410", 3.5, .6, "0 7") + line(disc(0, 0, 41), OUTLINE, 1.5)
    if premium:
        body += at(0, -52, fx("edge", emblem("crown", 40))) + use("gem", 0, 48, .6, tint="#8a3fd0")
    return at(w / 2, h / 2, body)


def send_button(w, h):
    return button(w, h, tint="green", shape="square") + at(w / 2 + 2, h / 2 - 2, emblem("send", 36))
