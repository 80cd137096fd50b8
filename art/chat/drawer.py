"""The chat's drawer, whose open window ends at the right edge of the screen, and the frames of its authors."""

from artbuild.svg import embed, picture
from kit.parts import OUTLINE, at, box, disc, emblem, fill, fx, line, metal_edge, sunken, use
from kit.templates import button, divider, field, panel, tab

TAB_Y = 255
# The open window shows the whole picture, so the frame has to close inside it: the body starts where the tab is
# half covered, and the well, the smiles and the typing row sit in the middle of what is left.
BODY_LEFT = 47
BODY_MARGIN = 6
MIDDLE = 319
FIELD_LEFT = 83
FIELD_WIDTH = 352


def _placed(markup, x, y, w, h):
    return embed(picture(markup, w, h), x, y, w, h)


def window(w, h):
    handle = f'<g transform="translate(0 {TAB_Y + 62}) rotate(-90)">{tab(124, 90, tint="oxblood")}</g>'
    body = _placed(panel(w - BODY_LEFT, h, crest=0, margin=BODY_MARGIN), BODY_LEFT, 0, w - BODY_LEFT, h)
    well = box(MIDDLE - 232, 92, 464, 400, 10)
    body += fill(well, "#050d0d", .55) + sunken(well, 9) + metal_edge(well, 1.6)
    body += _placed(divider(300, 22), MIDDLE - 150, 69, 300, 22)
    body += _placed(field(FIELD_WIDTH, 60), FIELD_LEFT, 585, FIELD_WIDTH, 60)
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
