"""Folk and heraldic motifs that the card backs and the boards share. Each is centred on 0,0 unless it says not."""

import math
import zlib

from artbuild.svg import embed, picture
from kit.parts import around, at, disc, fill, flipped, line, mirrored, use

THREAD_GOLD = "#e6bb62"


def polar(radius, degrees):
    """The point at that distance and that angle clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def polygon(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def star(points, outer, inner):
    return polygon(polar(inner if step % 2 else outer, step * 180 / points) for step in range(2 * points))


def tiled(outline, w, h, tile, turn=0, opacity=1):
    """`outline` filled with a repeating tile of `w` by `h`."""
    name = f"tile-{zlib.crc32(f'{tile}{turn}'.encode()):x}"
    return (f'<pattern id="{name}" width="{w:g}" height="{h:g}" patternUnits="userSpaceOnUse" '
            f'patternTransform="rotate({turn:g})">{tile}</pattern>{fill(outline, name, opacity)}')


def compass(radius, light, dark, points=8):
    """A wind rose whose rays are each half light and half dark."""
    def ray(length):
        waist = length * .17
        return fill(f"M0 0V{-length:g}L{-waist:g} {-waist * 1.3:g}Z", light) + \
            fill(f"M0 0V{-length:g}L{waist:g} {-waist * 1.3:g}Z", dark)

    return at(0, 0, around(points, ray(radius * .68)), turn=180 / points) + around(points, ray(radius))


def guilloche(radius, depth, lobes, strands, ink, width=.6, opacity=1):
    """An engine-turned band, as on a banknote."""
    def strand(phase):
        return polygon(polar(radius + depth * math.sin(math.radians(angle * lobes) + phase), angle)
                       for angle in range(0, 360, 2))

    return line("".join(strand(2 * math.pi * index / strands) for index in range(strands)), ink, width, opacity)


def snowflake(radius, ink, opacity=1):
    arm = "M0 0V-100M0-30L22-50V-66M0-58L15-74M0-78L9-89M0-16L14-8"
    spoke = mirrored(line(arm, ink, 4.5)) + use("diamond", 0, -100, .14, tint=ink)
    return f'<g opacity="{opacity:g}">{at(0, 0, around(6, spoke), radius / 106)}</g>'


def berries():
    """A rowan cluster about 30 across."""
    return "".join(fill(disc(x, y, 5.2), "#d1281c") + fill(disc(x - 1.4, y - 1.6, 1.5), "#ffd98a")
                   for x, y in ((0, 0), (9, -5), (9, 6), (-1, -11), (-1, 11), (18, 1), (-10, -5), (-10, 6)))


def rowan_sprig():
    """A painted golden branch with berries; grows right from 0,0 and is 120 long."""
    return (use("sprig", tint="#e2a93a") + use("leaf", 30, 8, 1.1, 52, "#6f8f2a")
            + use("leaf", 52, -16, 1, -66, "#c8401c") + at(100, 16, berries(), .8))


def rose(petal, shade, heart="#f6d483"):
    """A painted rose about 60 across, on its leaves."""
    def ring(count, distance, size):
        return around(count, fill(disc(0, -distance, size), shade) + fill(disc(0, -distance - 1, size - 1.4), petal)
                      + line(f"M{-size * .6:g} {-distance - size * .5:g}q{size * .6:g} {-size * .55:g} "
                             f"{size * 1.2:g} 0", "#fff3e0", 1.2, .55))

    leaves = around(5, use("leaf", 6, -22, .85, -62, "#3f7a3a" if heart == "#f6d483" else shade))
    return leaves + ring(7, 17, 11) + at(0, 0, ring(5, 9, 8.5), turn=30) + fill(disc(0, 0, 6), shade) + \
        around(6, fill(disc(0, -3, 1.2), heart))


def stitched_star(cell, ink, second):
    """An eight-pointed star in cross-stitch, 15 stitches across."""
    quarter = ("a.......", ".bbb....", ".b.bbb..", ".bb.bbbb", "..bb....", "..bb.a..", "...b..a.", "...b....")
    stitches = {"a": "", "b": ""}
    for y in range(-7, 8):
        for x in range(-7, 8):
            if (mark := quarter[abs(y)][abs(x)]) != ".":
                reach = cell * .3
                stitches[mark] += (f"M{x * cell - reach:.1f} {y * cell - reach:.1f}l{2 * reach:g} {2 * reach:g}"
                                   f"m0 {-2 * reach:g}l{-2 * reach:g} {2 * reach:g}")
    return line(stitches["b"], ink, cell * .42) + line(stitches["a"], second, cell * .42)


def fourfold(markup, x=0, y=0):
    """`markup` reflected into all four quarters about x,y."""
    return flipped(mirrored(markup, x), y)


def stone(x, y, w, h, veins, frequency, grain="fractalNoise", seed=4):
    """A polished slab; `veins` lists the colours that its figure runs through. Drawn small, since it is all blur."""
    tables = "".join(f'<feFunc{channel} type="table" tableValues="'
                     + " ".join(f"{int(vein[1 + 2 * index:3 + 2 * index], 16) / 255:.3f}" for vein in veins) + '"/>'
                     for index, channel in enumerate("RGB"))
    figure = (f'<filter id="figure" x="0" y="0" width="1" height="1">'
              f'<feTurbulence type="{grain}" baseFrequency="{frequency}" numOctaves="4" seed="{seed}"/>'
              '<feColorMatrix values="1 0 0 0 0  1 0 0 0 0  1 0 0 0 0  0 0 0 0 1"/>'
              f'<feComponentTransfer>{tables}</feComponentTransfer></filter>'
              f'<rect width="{w}" height="{h}" filter="url(#figure)"/>')
    return embed(picture(figure, w, h, zoom=1 if w > 400 else 2), x, y, w, h)


def malachite(x, y, w, h, frequency):
    return stone(x, y, w, h, ("#06382a", "#0c5a40", "#084632", "#15744f", "#0a4c36", "#0e6044") * 6, frequency)
