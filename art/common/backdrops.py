"""The tavern's other walls, kept dark so that windows and lists stand out against them."""

from artbuild.svg import embed, picture
from kit.parts import (around, at, blurred_edge, box, drop_shadow, fade, fill, halo, line, metal_edge, mirrored,
                       sunken, use)

FOLD = ('<linearGradient id="fold"><stop stop-color="#1e0305"/><stop offset=".35" stop-color="#7c1418"/>'
        '<stop offset=".5" stop-color="#9c2420"/><stop offset=".75" stop-color="#520a0e"/>'
        '<stop offset="1" stop-color="#1e0305"/></linearGradient>')


def _wood(w, h):
    return embed(picture(f'<rect width="{w}" height="{h}" filter="url(#walnut)"/>', w, h, zoom=1), 0, 0, w, h)


def _lamplight(w, h):
    return halo(w * .2, 0, 700, 460, .24) + fill(box(0, 0, w, h), "vignette", .9)


def _hangings(outline, tint):
    return fill(outline, tint) + at(0, 0, fill(box(0, 0, 1111, 512), "damask", .2), 1.5) + fill(outline, "baize")


def _rail(w, y):
    return blurred_edge(f"M0 {y + 5}H{w}", 16) + metal_edge(f"M-9 {y}H{w + 9}v.1", 5)


def panelling(w, h):
    """Walnut with carved fields of green leather."""
    wall = _wood(w, h) + fill(box(0, 0, w, h), "#140803", .35)
    for index in range(-2, 3):
        x = w / 2 + index * 340
        field = f"M{x - 146} 690V250C{x - 146} 170 {x - 40} 180 {x} 124C{x + 40} 180 {x + 146} 170 {x + 146} 250V690Z"
        wall += fill(field, "#0c3432") + fill(field, "damask", .16) + fill(field, "leather", .7) + sunken(field, 26)
        wall += fade(.5, metal_edge(field, 4)) + fade(.1, use("wreath", x, 420, .85, tint="#e6bb62"))
        wall += fade(.3, mirrored(use("flourish", x + 170, 152, .8, tint="#c4963e"), x))
    return wall + fade(.6, _rail(w, 92) + _rail(w, 724)) + _lamplight(w, h)


def damask(w, h):
    """Green silk above a walnut skirting."""
    silk = box(0, 0, w, h - 44)
    rosette = use("wreath", w / 2, h / 2, 2.3, tint="#e6bb62") + use("wreath", w / 2, h / 2, 1.3, 45, "#e6bb62")
    return (_hangings(silk, "#0d3c3a") + fade(.05, rosette) + at(0, h - 44, _wood(w, 44)) + fade(.6, _rail(w, h - 44))
            + _lamplight(w, h))


def curtains(w, h):
    """A stage for winnings: rays of light between velvet drapes."""
    rays = at(w / 2, h * .42, around(20, fill("M0 0L-80-1000H80Z", "#ffd58a", .035)))
    drape = ""
    for index in range(7):
        x = index * 52
        drape += fill(f"M{x} 0h56C{x + 56} 240 {x * .7 + 50} 420 {x * .55 + 34} 500C{x * .6 + 40} 600 {x * .66 + 44} "
                      f"680 {x * .66 + 44} {h}H{x * .66}C{x * .66} 680 {x * .6} 600 {x * .55} 500"
                      f"C{x * .7} 420 {x} 240 {x} 0Z", "fold")
    hem = f"M368 0C368 240 268 420 206 500C227 600 250 680 250 {h}"
    cord = "M0 520Q120 540 210 498"
    drape = blurred_edge(hem, 50) + drape + line(hem, "#c4963e", 5) + line(cord, "#8e6226", 11) + \
        line(cord, "#f0c25c", 8, dash="1 10")
    swags = ""
    for x in range(round(w / 2 % 240) - 240, w, 240):
        swag = f"M{x} 0V8Q{x + 120} 66 {x + 240} 8V0Z"
        swags += drop_shadow(swag, 14) + fill(swag, "#6a1014") + fill(swag, "shade", .7)
        swags += line(f"M{x} 8Q{x + 120} 66 {x + 240} 8", "#c4963e", 5, dash="0 7")
    return (FOLD + _hangings(box(0, 0, w, h), "#0b302f") + rays + halo(w / 2, h * .42, 560, 380, .2)
            + mirrored(at(-170, 0, drape), w / 2) + swags + fill(box(0, 0, w, h), "vignette", .9))
