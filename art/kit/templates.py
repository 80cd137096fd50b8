"""The kit's ready-made objects. Each fills the box from 0,0 to w,h, shadow included, and is redrawn at any size.

Every name here can also be called from a {{ }} in a source file.
"""

from artbuild import ART
from artbuild.svg import colour, cutout, embed, expand, picture
from kit.parts import (OUTLINE, around, at, blurred_edge, box, clip, disc, drop_shadow, emblem, fade,  # noqa: F401
                       fill, flipped, fx, glyph_shape, halo, lacquer, lettering, line, metal_edge, mirrored, paint,
                       room, sunken, use)


def include(source, x, y, w, h, tint=None, classes=None, **parameters):
    """Another source file, named from art/, shown in the given box."""
    return embed(picture(expand(ART / source, w, h, **parameters), w, h, classes, tint), x, y, w, h)


def _keel(half, inset):
    """The button's outline about 0,0: 112 high less the inset, with a keel arch at either end."""
    top, a, b, c = 56 - inset, half - 54 - inset * .2, half - 32 - inset * .9, half - inset * 1.3
    d = 40 - inset * .9

    def end(s):
        return (f"L{s * a:g} {-s * top:g}C{s * (a + 13):g} {-s * top:g} {s * (b - 2):g} {-s * (d + 9):g} {s * b:g} "
                f"{-s * d:g}C{s * (b + 17):g} {-s * (d - 3):g} {s * (b + 17):g} {-s * 12} {s * c:g} 0"
                f"C{s * (b + 17):g} {s * 12} {s * (b + 17):g} {s * (d - 3):g} {s * b:g} {s * d:g}"
                f"C{s * (b - 2):g} {s * (d + 9):g} {s * (a + 13):g} {s * top:g} {s * a:g} {s * top:g}")

    return f"M0 {-top:g}{end(1)}{end(-1)}Z"


def button(w, h, tint="amber", shape="keel", glyph=None, ornament=None, pressed=0, metal="gold", margin=None):
    """A lacquer button. `shape` is keel, round or square; a glyph sits at the left, or alone on a short button."""
    margin = h * .06 if margin is None else margin
    scale = min((h - 2 * margin) / 122, 1.1)
    half, tall = (w / 2 - margin * .6) / scale - 2, (h / 2 - margin) / scale - 5
    if shape == "keel" and half > 100 and tall < 60:
        rim, face = _keel(half, 0), _keel(half, 10)
    else:
        radius, shape = (tall if shape == "round" else 26), "plain"
        rim = box(-half, -tall, 2 * half, 2 * tall, radius)
        face = box(10 - half, 10 - tall, 2 * half - 20, 2 * tall - 20, radius - 9)
    shine = f"M{-half:g} {15 - tall:g}H{half:g}V{-tall / 4:g}Q0 {tall / 9:g} {-half:g} {-tall / 4:g}Z"
    surface = fill(face, tint) + fill(face, "damask", .13) + fill(face, "dome")
    if pressed:
        surface += fill(face, "#0c0302", .3)
    else:
        surface += f'<g style="mix-blend-mode:overlay">{halo(0, tall - 4, half * .9, tall * .8)}</g>'
        surface += fill(shine, "gloss", .55)
    body = fx("bevel" if scale > .6 else "bevel-s", fill(rim, metal))
    body += line(face, "#7a4512" if metal != "silver" else "#39424c", 6)
    body += line(face, "#f6d483" if metal != "silver" else "#dfe6ea", 3.5) + fx("inset", clip(face, surface))
    if (half > 170 and not glyph) if ornament is None else ornament:
        x = half - (34 if shape == "keel" else 20)
        tip = flipped(f'<use href="#curl" transform="translate({x:g} -2) scale(-.62 .68)"/>')
        tip += f'<use href="#leaf" transform="translate({x - 18:g} 0) scale(-.6 .55) rotate(8)"/>'
        body += fx("gild", mirrored(tip)) + mirrored(use("stud", x + 4))
    elif shape == "keel":
        body += mirrored(use("stud", half - 27))
    if glyph:
        alone = half < tall * 1.9
        body += at(0 if alone else (78 if shape == "keel" else 58) - half, 0, emblem(glyph, min(tall, half) * 1.15))
    if not pressed and tint != "grey":
        body += use("sparkle", min(70 - half, -half * .45), 3 - tall, .7)
    base = drop_shadow(rim, min(8, margin / scale + 3)) + fill(rim, "#40200a") + line(rim, OUTLINE, 2)
    return at(w / 2, h / 2, at(0, 2, base) + at(0, 0 if pressed else -3, body), scale)


def round_button(w, h, glyph=None, tint="teal", size=58, ink=None, turn=0):
    """A beaded medallion with a sign on it; `size` is the sign's, on a medallion 114 across."""
    body = use("medallion", tint=tint)
    if glyph is not None:
        body += emblem(glyph, size, ink, turn)
    scale = min(w, h) / 132
    return at(w / 2 - scale, h / 2 - 3 * scale, body, scale)


def icon(w, h, glyph, tint=None, glow=0):
    """A free-standing sign with a dark edge, so that it reads on any ground."""
    size = min(w, h) * (.74 if glow else .88)
    light = halo(0, 0, w / 2, h / 2, .7) if glow else ""
    return at(w / 2, h / 2 - size * .02, light + fx("edge", emblem(glyph, size, tint)))


def _panel_corners(w, h, edge, scale, jewel):
    size = round(edge + 92 * scale)
    pieces = ""
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        x, y = (edge if sx > 0 else size - edge), (edge if sy > 0 else size - edge)
        piece = fx("gild", f'<use href="#corner" transform="translate({x:g} {y:g}) scale({sx * scale} {sy * scale})"/>')
        piece += use("gem", x + sx * 11 * scale, y + sy * 11 * scale, scale / 2, tint=jewel)
        pieces += embed(picture(piece, size, size), 0 if sx > 0 else w - size, 0 if sy > 0 else h - size, size, size)
    return pieces


def _timber(w, h, outline):
    """Walnut inside `outline`, cut from one board that is drawn once for all pictures."""
    board = picture('<rect width="840" height="420" filter="url(#walnut)"/>', 840, 420)
    scale = max(1, w / 840, h / 420)
    return clip(outline, embed(board, 0, 0, 840 * scale, 420 * scale))


def panel(w, h, tint="panel", crest=1, corners=1, jewel="#c4181e", margin=None, paper=0):
    """A window: a walnut frame with gilt corners round tooled leather, or round parchment if `paper` is set."""
    scale = max(.45, min(1, min(w, h) / 340))
    margin = 12 * scale if margin is None else margin
    bar = 19 * scale

    def ring(inset, radius):
        return box(margin + inset, margin + inset, w - 2 * (margin + inset), h - 2 * (margin + inset), radius * scale)

    frame, face = ring(0, 15), ring(bar, 6)
    body = drop_shadow(frame, min(8, margin * .75)) + _timber(w, h, frame) + fill(frame, "dome", .3)
    relief = at(2 * scale, 2.5 * scale, line(frame, "#ffc890", 3 * scale, .3))
    relief += at(-1, -1.5, line(frame, "#0c0302", 7 * scale, .4))
    body += clip(frame, relief) + line(frame, "#1a0b04", 1.5)
    if paper:
        body += _paper(w, h, face)
    else:
        body += fill(face, tint) + fill(face, "damask", .1) + fill(face, "leather", .7) + fill(face, "dome", .6)
    body += sunken(face, 12 * scale) + metal_edge(ring(bar - 1.5, 8), 4 * scale)
    body += line(ring(bar + 10 * scale, 3), "#6b4520" if paper else "#bf9d6e", 1, .3, "5 4")
    if corners:
        body += _panel_corners(w, h, margin + 2, round(scale * .92, 2), jewel)
    if crest:
        jewellery = fx("gild", at(0, 0, '<use href="#flourish" transform="scale(.8 .6)"/>'
                                  '<use href="#diamond" transform="translate(0 -3) scale(.5 .42)"/>', scale))
        jewellery += use("gem", 0, -3 * scale, .65 * scale, tint=jewel)
        body += at(round(w / 2), round(max(margin, 12 * scale) + 14 * scale), cutout(jewellery, -104, -30, 208, 60))
    return body


def plate(w, h, tint="umber", radius=None, metal="brass", rim=None, opacity=1, margin=None, lit=0):
    """A thin-rimmed plate for a name or a number; `lit` warms it for a chosen state."""
    margin = min(4, min(w, h) * .06) if margin is None else margin
    rim = rim or max(1.5, min(3.2, min(w, h) * .055))
    radius = (min(w, h) / 2 if h <= 64 else 14) if radius is None else radius
    edge = margin + rim / 2
    face = box(edge, edge, w - 2 * edge, h - 2 * edge, radius)
    body = fade(opacity, drop_shadow(face, margin + 1) + fill(face, tint) + fill(face, "dome", .6))
    if min(w, h) > 64:
        body += fill(face, "damask", .1)
    if lit:
        body += clip(face, halo(w / 2, h, w * .6, h * .9, .45))
    return body + sunken(face, min(8, h * .16)) + metal_edge(face, rim, "gold" if lit else metal)


def field(w, h, tint="#170e0a", radius=9, paper=0, metal="brass"):
    """A well for typing in: dark, or of parchment if `paper` is set."""
    face = box(3, 3, w - 6, h - 6, radius)
    surface = _paper(w, h, face) if paper else fill(face, tint) + fill(face, "dome", .4)
    return surface + sunken(face, 6 if paper else 10) + metal_edge(face, 2.4, metal)


def row(w, h, tint="#123f3c", radius=10, lit=0, opacity=1):
    """A raised strip for one entry of a list."""
    face = box(3, 2, w - 6, h - 6, radius)
    body = drop_shadow(face, 3) + fill(face, tint) + fill(face, "damask", .08) + fill(face, "shade", .45)
    light = fill(box(0, 0, w, min(h / 2, 40)), "gloss", .16) + (halo(w / 2, h, w * .6, h, .4) if lit else "")
    return fade(opacity, body + clip(face, light)) + metal_edge(face, 2.6 if lit else 1.5, "gold" if lit else "brass")


def tab(w, h, tint=None, active=1, glyph=None):
    """A tab with swept shoulders that stands on the bottom edge."""
    r = min(h * .42, w * .16)
    top = 3 if active else 3 + h * .08
    edge = (f"M2 {h + 2:g}C{r * .8:g} {h:g} {r * .4:g} {top:g} {r * 1.6:g} {top:g}H{w - r * 1.6:g}"
            f"C{w - r * .4:g} {top:g} {w - r * .8:g} {h:g} {w - 2:g} {h + 2:g}")
    face = edge + "Z"
    body = fill(face, tint or ("amber" if active else "umber")) + fill(face, "damask", .13) + fill(face, "dome", .8)
    light = fill(box(0, top + 3, w, h * .4), "gloss", .5 if active else .15)
    body += clip(face, light + (halo(w / 2, h, w * .5, h * .7, .5) if active else fill(face, "shade", .6)))
    body += sunken(face, 5) + metal_edge(edge, 3.4 if active else 2.2, "gold" if active else "brass")
    return body + (at(w / 2, (h + top) / 2, emblem(glyph, h * .58)) if glyph else "")


def ribbon(w, h, tint="red", tails=1):
    """A silk banner with gold hems and, unless `tails` is 0, folded swallow tails."""
    top, foot, tail = h * .08, h * (.74 if tails else .84), min(h * .62, w * .14)
    start = tail if tails else 3
    body = ""
    if tails:
        end = f"M3 {h * .28:g}H{tail * 1.6:g}V{h * .9:g}H3L{tail * .5:g} {h * .59:g}Z"
        fold = f"M{tail:g} {foot:g}H{tail * 1.6:g}V{h * .9:g}Z"
        body = mirrored(drop_shadow(end, 3) + fill(end, tint) + fill(end, "#0c0302", .22) + fill(end, "shade", .5)
                        + metal_edge(end, max(1.2, h * .025), "gold") + fill(fold, "#1c0806"), w / 2)
    notch = 0 if tails else h * .26
    band = (f"M{start:g} {top:g}H{w - start:g}l{-notch:g} {(foot - top) / 2:g}L{w - start:g} {foot:g}H{start:g}"
            f"l{notch:g} {(top - foot) / 2:g}Z")
    body += drop_shadow(band, 4) + fill(band, tint) + fill(band, "damask", .12) + fill(band, "dome", .8)
    hems = f"M0 {top + h * .09:g}H{w:g}M0 {foot - h * .09:g}H{w:g}"
    body += clip(band, fill(box(0, top, w, h * .3), "gloss", .4) + line(hems, "#f6d483", 1, .55, "4 4"))
    return body + metal_edge(band, max(1.6, h * .04), "gold")


def _paper(w, h, outline):
    leaf = picture('<rect width="600" height="400" filter="url(#parchment)"/>', 600, 400)
    scale = max(1, w / 600, h / 400)
    burn = "".join(line(outline, "#8a4a12", width, .06) for width in (44, 32, 22, 14, 8, 4) if width < min(w, h) / 2)
    return clip(outline, embed(leaf, 0, 0, 600 * scale, 400 * scale) + burn)


def parchment(w, h, radius=12, tail=None, rollers=0):
    """A leaf of parchment: with a `tail` (left, right, top, bottom) a speech bubble, with `rollers` a scroll."""
    reach = min(22, min(w, h) * .22)
    left, top, right, foot = (6 + reach * (tail == side) for side in ("left", "top", "right", "bottom"))
    if rollers:
        left, top, right, foot = 20, 14, 20, 16
    leaf = box(left, top, w - left - right, h - top - foot, 2 if rollers else radius)
    shapes = [leaf]
    if tail:
        b = reach * .55
        shapes.append({"left": f"M{left + 3:g} {h / 2 - b:g}L4 {h / 2 - b * 1.3:g}L{left + 3:g} {h / 2 + b:g}Z",
                       "right": f"M{w - right - 3:g} {h / 2 - b:g}L{w - 4:g} {h / 2 - b * 1.3:g}"
                                f"L{w - right - 3:g} {h / 2 + b:g}Z",
                       "top": f"M{w / 2 - b:g} {top + 3:g}L{w / 2:g} 4L{w / 2 + b:g} {top + 3:g}Z",
                       "bottom": f"M{w / 2 - b:g} {h - foot - 3:g}L{w / 2:g} {h - 5:g}"
                                 f"L{w / 2 + b:g} {h - foot - 3:g}Z"}[tail])
    body = drop_shadow(leaf, 5) + "".join(line(shape, OUTLINE, 6) for shape in shapes)
    body += "".join(line(shape, "gold", 4.4) for shape in shapes) + _paper(w, h, leaf)
    body += "".join(fill(shape, "#e6cf9f") for shape in shapes[1:])
    for y in (4, h - 28) if rollers else ():
        roll = box(14, y, w - 28, 22, 6)
        body += mirrored(use("stud", 10, y + 11, 2), w / 2) + drop_shadow(roll, 4) + fill(roll, "#e9d3a0")
        body += fill(roll, "shade", .8) + fill(box(16, y + 3, w - 32, 7, 3), "gloss") + line(roll, "#4a2410", 1, .8)
    return body


def badge(w, h, tint="red", shape="seal", glyph=None, metal="gold"):
    """A small mark for a count or a status. `shape` is seal, shield or disc."""
    if shape == "shield":
        rim = "M0-56Q20-40 46-42C50 10 34 40 0 58C-34 40-50 10-46-42Q-20-40 0-56Z"
        face = "M0-46Q17-34 38-34C40 8 27 33 0 49C-27 33-40 8-38-34Q-17-34 0-46Z"
        metalwork = fill(rim, metal)
    else:
        face = disc(0, 0, 43 if shape == "seal" else 47)
        scallops = around(14, fill(disc(0, -46, 11), "#dba645" if metal != "silver" else "#b4bec6"))
        metalwork = (scallops if shape == "seal" else "") + fill(disc(0, 0, 49 if shape == "seal" else 56), metal)
    body = fx("bevel shadow-s", metalwork) + lacquer(face, tint, 0)
    body += clip(face, halo(0, 36, 40, 26, .4) + fill("M-50-50H50V-20Q0-22-50-4Z", "gloss", .55))
    body += emblem(glyph, 54) if glyph is not None else ""
    return at(w / 2, h / 2 - min(w, h) / 100, body, min(w, h) / 122)


def divider(w, h):
    """A gilt rule that tapers away from a flourish."""
    scale = min(h / 56, w / 420)
    rule = fill(f"M{100 * scale:g} -1.4L{w / 2 - 2:g} 0L{100 * scale:g} 1.4Z", "#d9a648")
    return at(w / 2, h / 2, mirrored(rule) + fx("gild", use("flourish", 0, 8 * scale, scale * .9)))
