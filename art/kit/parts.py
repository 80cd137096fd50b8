"""The small pieces that templates and pictures are put together from. Each returns SVG markup."""

import difflib
import functools
import re
import zlib
from pathlib import Path
from xml.sax.saxutils import escape

from artbuild import ArtError
from artbuild.svg import colour

OUTLINE = "#1c0c03"
GLYPH_TABLE = Path("/usr/share/fonts-materialdesignicons-webfont/css/materialdesignicons.css")
#: Kit symbols that have colours of their own, and how wide each is.
COLOURED_SYMBOLS = {"coin": 100, "coin-flat": 66, "crystal": 100, "star": 108, "chest": 200, "gem": 26, "tick": 50,
                    "rank-badge": 156, "sparkle": 32}
PLAIN_SYMBOLS = {"flower": 46, "wreath": 270, "flourish": 240}


def at(x, y, markup, scale=1, turn=0):
    """`scale` is a number or an (across, down) pair."""
    factors = f"{scale[0]:g} {scale[1]:g}" if isinstance(scale, tuple) else f"{scale:g}"
    return f'<g transform="translate({x:g} {y:g}) rotate({turn:g}) scale({factors})">{markup}</g>'


def use(symbol, x=0, y=0, scale=1, turn=0, tint=None):
    """A symbol of the kit, painted in `tint` where it has no colour of its own."""
    paint = f' color="{colour(tint)}" fill="{colour(tint)}"' if tint else ""
    return at(x, y, f'<use href="#{symbol}"{paint}/>', scale, turn)


def fx(filters, markup):
    """`markup` under the named filters, the innermost first: fx("bevel shadow", ...)."""
    for name in filters.split():
        markup = f'<g filter="url(#{name})">{markup}</g>'
    return markup


def room(x, y, w, h):
    """An unpainted box that widens a group's filter region, so that strokes and shadows are not cut."""
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" fill="none"/>'


def mirrored(markup, axis=0):
    """`markup` and its reflection in the upright line at x = `axis`."""
    return f'{markup}<g transform="matrix(-1 0 0 1 {2 * axis:g} 0)">{markup}</g>'


def flipped(markup, axis=0):
    """`markup` and its reflection in the level line at y = `axis`."""
    return f'{markup}<g transform="matrix(1 0 0 -1 0 {2 * axis:g})">{markup}</g>'


def around(count, markup):
    """`markup` repeated in a circle about 0,0."""
    return "".join(f'<g transform="rotate({360 * index / count:g})">{markup}</g>' for index in range(count))


def box(x, y, w, h, r=0):
    """The outline of a rounded rectangle."""
    r = max(0, min(r, w / 2, h / 2))
    arc = f"a{r:g} {r:g} 0 0 1"
    return (f"M{x + r:g} {y:g}h{w - 2 * r:g}{arc} {r:g} {r:g}v{h - 2 * r:g}{arc} {-r:g} {r:g}"
            f"h{2 * r - w:g}{arc} {-r:g} {-r:g}v{2 * r - h:g}{arc} {r:g} {-r:g}Z")


def disc(x, y, r):
    """The outline of a circle."""
    return box(x - r, y - r, 2 * r, 2 * r, r)


def paint(name):
    """A tint's name or a colour as it stands; any other name is one of the kit's gradients or patterns."""
    value = colour(name)
    return value if value.startswith(("#", "url(")) or value in ("none", "currentColor") else f"url(#{name})"


def fill(outline, name, opacity=1):
    return f'<path d="{outline}" fill="{paint(name)}" fill-opacity="{opacity:g}" fill-rule="evenodd"/>'


def line(outline, name, width=1, opacity=1, dash=None):
    """A stroke along `outline`; a dash of "0 5" makes a row of beads."""
    dashes = f' stroke-dasharray="{dash}"' if dash else ""
    return (f'<path d="{outline}" fill="none" stroke="{paint(name)}" stroke-width="{width:g}" '
            f'stroke-opacity="{opacity:g}" stroke-linecap="round" stroke-linejoin="round"{dashes}/>')


def clip(outline, markup):
    name = f"clip-{zlib.crc32(outline.encode()):x}"
    return f'<clipPath id="{name}"><path d="{outline}"/></clipPath><g clip-path="url(#{name})">{markup}</g>'


def fade(opacity, markup):
    return f'<g opacity="{opacity:g}">{markup}</g>'


def halo(x, y, rx, ry=None, opacity=1, name="lamp"):
    """A patch of lamplight, or with the name "pool" of shadow."""
    return (f'<ellipse cx="{x:g}" cy="{y:g}" rx="{rx:g}" ry="{ry or rx:g}" fill="url(#{name})" '
            f'fill-opacity="{opacity:g}"/>')


def blurred_edge(outline, reach, strength=.6):
    """A soft dark band along `outline`, of stacked strokes: on a large canvas far cheaper than a filter."""
    steps = 6
    return "".join(line(outline, "#080202", 2 * reach * (step / steps) ** 1.5, strength / 4.5)
                   for step in range(1, steps + 1))


def drop_shadow(outline, reach=7):
    return at(reach * .15, reach * .4, blurred_edge(outline, reach) + fill(outline, "#080202", .6))


def sunken(outline, reach=10):
    """The shadow that a rim throws on the face inside `outline`."""
    return clip(outline, at(reach * .12, reach * .3, blurred_edge(outline, reach, .85)))


def metal_edge(outline, width, metal="brass"):
    """A rounded metal wire along `outline`, lit from the top left without a filter."""
    return (line(outline, OUTLINE, width + 1.6) + line(outline, metal, width)
            + at(width * .2, width * .26, line(outline, "#3a1c06", width * .36, .45))
            + at(-width * .14, -width * .2, line(outline, "#fff3c8", width * .28, .7)))


def lacquer(outline, tint, pattern=.13):
    """A domed, patterned face that lies below its rim."""
    return fx("inset", fill(outline, tint) + fill(outline, "damask", pattern) + fill(outline, "dome"))


def lettering(words, size, font="PT Serif"):
    """Bold text centred on 0,0, in the fill of its group. For numerals and marks: labels are drawn by the game."""
    return (f'<text y="{size * .35:g}" font-family="{font}" font-weight="bold" font-size="{size:g}" '
            f'text-anchor="middle">{escape(str(words))}</text>')


@functools.cache
def _glyph_codes():
    return dict(re.findall(r'\.mdi-([\w-]+):before \{\s*content: "\\(\w+)"', GLYPH_TABLE.read_text()))


def glyph_shape(name, size, tint="#000"):
    """A Material Design icon centred on 0,0, flat and slightly thickened."""
    codes = _glyph_codes()
    if name not in codes:
        raise ArtError(f'no glyph "{name}"; near it: {", ".join(difflib.get_close_matches(name, codes, 6, .4))}')
    text = (f'<text y="36" font-family="Material Design Icons" font-size="96" text-anchor="middle" '
            f'fill="{paint(tint)}" stroke="{paint(tint)}" stroke-width="2.8" stroke-linejoin="round">'
            f'&#x{codes[name]};</text>')
    return at(0, 0, text, size / 96)


def emblem(glyph, size, tint=None, turn=0):
    """A sign in relief, centred on 0,0: cast in gold, or in `tint` (a colour, or "silver").

    `glyph` is a Material Design name, "#" and a symbol of the kit, or "'" and a few letters.
    """
    glyph = str(glyph)
    if glyph[1:] in COLOURED_SYMBOLS and glyph.startswith("#"):
        return use(glyph[1:], scale=size / COLOURED_SYMBOLS[glyph[1:]], turn=turn, tint=tint or "red")
    if glyph.startswith(("#", "'")):
        shape = (lettering(glyph[1:], size) if glyph.startswith("'")
                 else use(glyph[1:], scale=size / PLAIN_SYMBOLS.get(glyph[1:], 108)))
        shape = f'<g fill="{paint(tint or "#000")}">{shape}</g>'
    else:
        shape = glyph_shape(glyph, size, tint or "#000")
    shape = (at(0, 0, shape, turn=turn) if turn else shape) + room(-size * .6, -size * .6, size * 1.2, size * 1.2)
    if tint:
        return fx("bevel-s shadow-s" if size < 70 else "bevel shadow-s", shape)
    # Cast at a size that suits the filter and then scaled: its relief would melt a small sign and flatten a large one.
    shrink = size / max(44, min(size, 66))
    return at(0, 0, fx("gild", at(0, 0, shape, 1 / shrink)), shrink)
