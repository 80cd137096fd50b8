"""The card backs. Each function paints one field, centred on 0,0, that looks the same upside down."""

from designs.motifs import (THREAD_GOLD, berries, compass, fourfold, guilloche, malachite, rose, rowan_sprig,
                            snowflake, star, stitched_star, tiled)
from kit.parts import (around, at, box, clip, disc, emblem, fade, fill, flipped, fx, halo, line, mirrored, room, use)

FIELD = box(-72, -117, 144, 234, 6)
FILLET = box(-67, -112, 134, 224, 3)
LOZENGE = "M0-54C8-36 38-30 38 0C38 30 8 36 0 54C-8 36-38 30-38 0C-38-30-8-36 0-54Z"
COBALT = "#1f429a"


def back(w, h, number):
    card = box(-79.5, -124.5, 159, 249, 10.5)
    field = clip(FIELD, FIELDS[number - 1]())
    return at(w / 2, h / 2, fill(card, "#f3e7c9") + line(card, "#6b5636") + field + line(FIELD, "#2a1608", .8, .6))


def _both_ends(markup):
    return around(2, markup)


def _gilt(markup):
    return fx("gild", markup + room(-72, -117, 144, 234))


def _aged(strength=.8):
    return fill(FIELD, "baize") + fill(FIELD, "dome", strength)


def _corners(scale=.5):
    return fourfold(at(-62, -107, use("corner-half") + '<use href="#corner-half" transform="matrix(0 1 1 0 0 0)"/>'
                       + use("leaf", scale=1.4, turn=54), scale))


def _boss(outline, tint, sign):
    """A raised centrepiece with a gold rim."""
    return fx("shadow-s", fill(outline, tint)) + fill(outline, "dome") + _gilt(line(outline, "#000", 3)) + sign


def _filigree(tint="red"):
    quarter = (use("curl", 1, -58, .82, -12) + '<use href="#drop" transform="translate(22 -60) rotate(14) '
               'scale(.95 -.8)"/>' + use("leaf", 30, -66, .8, -22)
               + '<use href="#sprig" transform="translate(53 -3) rotate(-90) scale(.5 .36)"/>')
    metal = (fourfold(quarter) + _corners() + flipped(use("flower", 0, -94, .55)) + line(LOZENGE, "#000", 3)
             + '<use href="#flower" transform="scale(1.3 1.5)"/>')
    return (fill(FIELD, tint) + _aged() + line(FILLET, THREAD_GOLD, 1.6) + fill(LOZENGE, "#140604", .6) + _gilt(metal)
            + at(0, 0, line(LOZENGE, "#f6d483", 1.8, dash="0 5"), .86) + use("gem", scale=.55, tint="#c4181e"))


def _tartan():
    def sett(turn):
        stripes = (fill(box(0, 0, 14, 36), "#071a3a", .6) + fill(box(6, 0, 2, 36), "#c8402c", .8)
                   + fill(box(21, 0, 8, 36), "#5a9ad8", .35) + fill(box(24.5, 0, 1, 36), "#f6e6b0", .8))
        return tiled(FIELD, 36, 36, stripes, turn)

    sign = _gilt(around(4, use("spade", 0, -14, .19)))
    return (fill(FIELD, "blue") + sett(45) + sett(-45) + _aged(.7) + line(FILLET, "#f3e7c9", 1.6)
            + _boss(star(4, 50, 35), "#0c2448", sign))


def _trellis():
    tile = line("M0 0L24 32M24 0L0 32", THREAD_GOLD, .9, .7) + "".join(
        use("club", x, y, .1, tint=THREAD_GOLD) for x, y in ((12, 0), (12, 32), (0, 16), (24, 16)))
    oval = box(-36, -56, 72, 112, 36)
    return (fill(FIELD, "green") + tiled(FIELD, 24, 32, tile) + _aged() + line(FIELD, "#0c3414", 16)
            + line(FILLET, THREAD_GOLD, 2, dash="0 4.5") + line(box(-63, -108, 126, 216, 2), THREAD_GOLD)
            + _boss(oval, "#0c3414", _gilt(_both_ends(use("club", 0, -25, .38) + mirrored(use("leaf", 2, 1, .85))))))


def _rowan():
    branches = at(-50, -14, rowan_sprig(), .78, -72) + at(2, -32, rowan_sprig(), .68, -78) + \
        at(46, 16, rowan_sprig(), .6, -84) + at(48, -94, berries(), .7, 30)
    sun = around(12, use("leaf", 0, -10, .62, -80, "#e2a93a")) + fill(disc(0, 0, 12), "#c8281c") + \
        use("flower", scale=.45, tint="#ffd98a")
    return (fill(FIELD, "#17100e") + _both_ends(branches) + sun + _aged(.4) + line(FIELD, "#a81e18", 11)
            + line(box(-66, -111, 132, 222, 2), THREAD_GOLD, 1.4))


def _porcelain():
    bloom = rose("#5f8ad6", COBALT, "#f4f0e4")
    sprays = fourfold(use("sprig", 20, -26, .72, -68, COBALT) + use("drop", 34, -6, .9, -6, "#5f8ad6"))
    return (fill(FIELD, "#f4f0e4") + sprays + bloom + _both_ends(at(0, -80, bloom, .52)) + line(FIELD, COBALT, 9)
            + line(box(-67, -112, 134, 224, 2), COBALT, 8, dash="0 8.9") + line(FILLET, "#f4f0e4", 2.2, dash="0 8.9")
            + fill(FIELD, "dome", .25))


def _embroidery():
    red, black = "#b01c1e", "#2a1a16"
    weave = tiled(FIELD, 3, 3, line("M0 1.5H3M1.5 0V3", "#8a7048", .5, .3))
    band = "".join(at(x, -94, stitched_star(2.1, red, black)) for x in (-51, -17, 17, 51))
    band += line("M-72-113H72M-72-75H72", black, 2.4) + line("M-72-69H72", red, 4, dash="0 6")
    frame = line("M0-64L64 0L0 64L-64 0Z", black, 3.4, dash="0 4.53")
    return (fill(FIELD, "#eadcb8") + weave + flipped(band) + frame + stitched_star(5.2, red, black)
            + fourfold(at(50, -46, stitched_star(2.1, black, red))) + line(FIELD, red, 5) + fill(FIELD, "dome", .35))


def _banknote():
    ink = "#f0dcae"
    rosette = (fill(disc(0, 0, 54), "#3a1428") + guilloche(43, 10, 9, 6, ink) + guilloche(24, 9, 6, 6, THREAD_GOLD)
               + line(disc(0, 0, 55), ink, 1.2) + _gilt(use("flower", scale=.62)))
    waves = tiled(FIELD, 16, 5, line("M0 2.5q4-4 8 0t8 0", ink, .6, .4))
    return (fill(FIELD, "#64203e") + waves + flipped(at(0, -54, rosette)) + _aged(.6) + line(FILLET, ink, 1.6)
            + mirrored(_gilt(use("diamond", 50, 0, .24))))


def _fans():
    def fan(x, y):
        ribs = "".join(line(disc(0, 0, radius), THREAD_GOLD, .9, .85) for radius in (17.5, 13, 8.5))
        return at(x, y, fill(disc(0, 0, 18), "teal") + ribs + fill(disc(0, 0, 3.5), THREAD_GOLD))

    scales = "".join(fan(column * 36 + row % 2 * 18, row * 12 - 122) for row in range(12) for column in range(-2, 3))
    half = clip(box(-72, -117, 144, 117), scales)
    belt = box(-80, -11, 160, 22)
    return (_both_ends(half) + _aged() + line(FILLET, THREAD_GOLD, 1.6) + fx("shadow-s", fill(belt, "#07282a"))
            + _gilt(line(belt, "#000", 2)) + _boss(star(12, 36, 29), "#07282a", compass(25, "#ffeeb0", "#c4862a", 4)))


def _night_town():
    tower = "M-9 40V0C-22-10-13-23-1-35V-46H1V-35C13-23 22-10 9 0V40Z"
    cupola = "M-9 0C-22-10-13-23-1-35V-46H1V-35C13-23 22-10 9 0Z"
    town = "".join(at(x, y, fill(tower, "#d9c9a4") + fill(tower, "shade") + fill(cupola, "brass-turned")
                      + fill(box(-2.5, 7, 5, 11, 2.5), "#3a1c06"), scale)
                   for x, y, scale in ((-52, -20, .6), (52, -20, .6), (-28, -28, .8), (28, -28, .8), (0, -42, 1.1)))
    sky = halo(0, -20, 90, 80, .35) + fill("M44-104a12 12 0 1 0 14 16a10 10 0 0 1-14-16Z", "#ffeeb0")
    sky += "".join(at(x, y, fill(star(4, 4, 1.1), "#ffeeb0"))
                   for x, y in ((-52, -98), (-30, -84), (-16, -102), (20, -92), (-54, -66), (54, -66), (28, -76)))
    belt = box(-80, -7, 160, 14)
    return (fill(FIELD, "#12285a") + _both_ends(sky) + _both_ends(clip(box(-72, -117, 144, 117), town)) + _aged(.5)
            + fill(belt, "#7c161a") + _gilt(line(belt, "#000", 1.6) + mirrored(use("flower", 26, 0, .26)
                                                                             + use("flower", 52, 0, .26)))
            + use("gem", scale=.7, tint="#2a62c8") + line(FILLET, THREAD_GOLD, 1.6))


def _harlequin():
    tile = fill("M18 0L36 26L18 52L0 26Z", "#a04a10") + line("M18 0L36 26L18 52L0 26Z", THREAD_GOLD, .9)
    tile += use("flower", 18, 26, .3, tint="#3a1608")
    suits = "".join(at(0, 0, use(suit, 0, -19, .21, tint=ink), turn=90 * index) for index, (suit, ink) in enumerate(
        (("spade", "black"), ("heart", "red"), ("club", "black"), ("diamond", "red"))))
    return (fill(FIELD, "#3a1608") + tiled(FIELD, 36, 52, tile) + _aged(.7) + line(FILLET, THREAD_GOLD, 1.6)
            + fx("shadow-s", fill(disc(0, 0, 38), "#f3e7c9")) + suits + use("ring", scale=.74) + use("stud"))


def _shawl():
    red, cream = rose("#d8363a", "#7c1018"), rose("#f0c98a", "#b8702a")
    vines = fourfold(use("sprig", 14, -18, .7, -52, "#8fa848") + use("sprig", 4, -100, .5, 14, "#8fa848"))
    blooms = at(0, 0, red, 1.08) + _both_ends(at(0, -72, cream, .66)) + fourfold(at(46, -88, red, .46))
    return (fill(FIELD, "#2e1650") + vines + blooms + fourfold(at(48, -24, rose("#7aa6e0", "#2a4f9e"), .36))
            + _aged(.45) + line(FILLET, "#d8363a", 2.4) + line(FILLET, "#f6d483", 2.4, dash="0 6"))


def _casket():
    metal = _corners(.62) + line(FILLET, "#000", 2.6) + use("wreath", scale=.42) + \
        _both_ends(use("flourish", 0, -74, .42))
    return (malachite(-72, -117, 144, 234, .014) + fill(FIELD, "dome", .6) + _gilt(metal)
            + _boss(star(8, 30, 23), "#06281e", use("gem", scale=1.25, tint="#19b866")))


def _firebird():
    eye = (fill("M0-116C20-96 17-72 0-62C-17-72-20-96 0-116Z", "#f0a428") + fill(disc(0, -84, 9.5), "#b81a1e")
           + fill(disc(0, -83, 6), "#0f7a70") + fill(disc(0, -82, 3), "#ffeeb0"))
    barbs = mirrored(line("".join(f"M0 {y}q8-3 11-13" for y in range(-58, -14, 6)), "#f0a428", 1.6))
    plume = barbs + line("M0 0V-64", "#ffeeb0", 1.4) + eye
    tail = mirrored(at(0, 0, plume, .6, 68) + at(0, 0, plume, .86, 32)) + at(0, 0, plume, .95)
    return (fill(FIELD, "#6a0e12") + halo(0, 0, 90, 130, .6) + _both_ends(tail) + _aged(.5)
            + line(FILLET, THREAD_GOLD, 1.6) + _boss(star(12, 24, 17), "#b81a1e", use("gem", tint="#ffa21e")))


def _regalia():
    quilt = line("M0 0L24 24M24 0L0 24", "#1c0838", 1.2, .7) + fill(disc(12, 12, 1.5), THREAD_GOLD)
    crest = at(0, -62, use("rank-badge", scale=.66, tint="#3a1668") + at(0, -2, emblem("crown", 34)))
    return (fill(FIELD, "violet") + tiled(FIELD, 24, 24, quilt) + _aged() + _both_ends(crest)
            + _gilt(_corners(.42) + line(FILLET, "#000", 2) + _both_ends(use("flourish", 0, -2, .52)))
            + use("gem", scale=.8, tint="#c4181e"))


def _frost():
    flakes = fourfold(at(44, -88, snowflake(17, "#dff2ff")) + at(48, -48, snowflake(9, "#dff2ff", .7)))
    flakes += flipped(at(0, -86, snowflake(13, "#dff2ff", .8)))
    return (fill(FIELD, "#24628e") + fade(.5, fx("blur", line(FIELD, "#cfeaff", 22))) + _aged(.5) + flakes
            + fx("bevel-s shadow-s", snowflake(56, "#e6f2fa")) + use("gem", scale=.7, tint="#58b8f0")
            + line(FILLET, "silver", 2))


def _sun_and_moon():
    rays = around(48, line("M0-46V-140", THREAD_GOLD, .6, .45))
    flames = around(12, fill("M-5-22Q-8-32 0-42Q-1-32 6-22Z", "#000")) + line(disc(0, 0, 47), "#000", 2)
    moon = fill(disc(0, -84, 20), "#0c0c1c") + _gilt(fill("M-14-88a14 14 0 1 0 28 0a15 15 0 0 1-28 0Z", "#000")
                                                     + line(disc(0, -84, 20), "#000", 1.5))
    return (fill(FIELD, "#14142a") + rays + _aged(.4) + line(disc(0, 0, 53), THREAD_GOLD, 2.4, dash="0 5.55")
            + halo(0, 0, 60, 60, .5) + _both_ends(moon) + _gilt(flames + _corners(.45) + line(FILLET, "#000", 2))
            + fx("bevel-l", fill(disc(0, 0, 22), "gold")) + use("gem", tint="#e8541c"))


FIELDS = (_filigree, _tartan, _trellis, _rowan, _porcelain, _embroidery, _banknote, _fans, _night_town, _harlequin,
          _shawl, _casket, _firebird, _regalia, _frost, _sun_and_moon,
          *(lambda tint=tint: _filigree(tint) for tint in ("blue", "green", "violet", "teal", "black")))
