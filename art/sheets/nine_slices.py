"""Stretchable frames. Whatever crosses a middle slice runs straight through it; ornament stays in the corners."""

import random

from kit.brush import ZOOM, draw
from kit.parts import fx, mirrored, use
from kit.shapes import ramp, rect, shape

from .atlas import nine_slice

BRASS, GOLD, SOOT = "#b98b3e", "#dba645", "#1a0b04"
PANEL, OXBLOOD = "#0a2a29", ("#701a19", "#500d10", "#34070a")


class Frame:
    """Concentric rounded rectangles, each named by its distance from the outermost."""

    def __init__(self, x, y, width, height, radius):
        self.x, self.y, self.width, self.height, self.radius = x, y, width, height, radius
        self.axis, self.bottom = x + width / 2, y + height

    def fill(self, depth, paint, more=""):
        return rect(self.x + depth, self.y + depth, self.width - 2 * depth, self.height - 2 * depth,
                    max(self.radius - depth * 0.6, 1.5), paint, more)

    def line(self, depth, colour, width=1, opacity=1):
        return self.fill(depth, "none", f'stroke="{colour}" stroke-width="{width}" stroke-opacity="{opacity}"')

    def metal(self, depth, width, colour=GOLD):
        return fx("shadow-s", fx("bevel-s", self.line(depth + width / 2, colour, width)))

    def wood(self, width):
        """Grain that follows the frame round, so that stretching only lengthens it."""
        grain = random.Random(7)
        streaks = "".join(
            self.line(grain.uniform(1, width), grain.choice((
                "#2a1408", "#341a0a", "#8c5428", "#7a4420")), grain.uniform(0.3, 1.1), grain.uniform(0.3, 0.7))
            for _ in range(int(width * 2.2)))
        return fx("bevel", self.fill(0, "#62361a") + streaks)

    def band(self, depth, top, bottom, paint):
        return rect(self.x + depth, top, self.width - 2 * depth, bottom - top, 0, paint)

    def rule(self, depth, y, width=3):
        return fx(
            "shadow-s",
            rect(self.x, y - 12, self.width, 24, 0, "none") +
            fx("bevel-s",
               self.band(depth, y - width / 2, y + width / 2, GOLD) + self.band(0, y - 8, y + 8, "none")))

    def corners(self, scale, gem, top=True):
        rows = [(self.bottom - 2, -1)] + ([(self.y + 2, 1)] if top else [])
        cast = "".join(use("corner", self.x + 2, y, (scale, scale * way)) for y, way in rows)
        gems = "".join(
            use("gem", x, y + way * 11 * scale, scale * 0.52, tint=gem) for y, way in rows
            for x in (self.x + 2 + 11 * scale, self.x + self.width - 2 - 11 * scale))
        return fx("gild", mirrored(cast, self.axis)) + gems


def _dialog(frame, rim, header, band=OXBLOOD, face=PANEL, lining=""):
    inner = rim + 3
    return (ramp("band", *band) + frame.fill(-1, SOOT, 'filter="url(#shadow-s)"') + frame.wood(rim) +
            frame.fill(rim - 1, SOOT) + fx(
                "inset",
                frame.fill(inner, face) + lining + frame.band(inner, header, header + 3, "#061c1c") +
                frame.band(inner, frame.y + inner, header, "url(#band)")) +
            frame.line(inner + 7, "#bf9d6e", 0.8, 0.22) + frame.rule(inner, header) + frame.metal(rim, 3.5))


def _small_dialog(columns, rows, header):
    frame = Frame(3, 3, sum(columns) - 6, sum(rows) - 8, 12)
    studs = use("stud", 9.5, header, 0.8) + use("stud", sum(columns) - 9.5, header, 0.8)
    return _dialog(frame, 13, header) + frame.corners(0.47, "#c4181e") + studs


def popup(columns, rows):
    return _small_dialog(columns, rows, header=83)


def shop_popup(columns, rows):
    return _small_dialog(columns, rows, header=103)


def premium_popup(columns, rows):
    # The window is taller than the screen, so the frame stands well inside its picture.
    frame = Frame(22, 38, sum(columns) - 44, sum(rows) - 76, 16)
    lining = ('<radialGradient id="fade"><stop stop-color="#fff"/><stop offset="1" stop-color="#000"/></radialGradient>'
              '<mask id="ends">' +
              mirrored(f'<circle cx="30" cy="{frame.bottom}" r="110" fill="url(#fade)"/>', frame.axis) + "</mask>" +
              frame.fill(18, "url(#damask)", 'mask="url(#ends)" opacity=".5"'))
    return (_dialog(frame, 15, 118, ("#48246c", "#32164e", "#1e0c30"), "#092427", lining) +
            frame.corners(0.92, "#8a3ee0") + use("stud", 30, 140) + use("stud",
                                                                        sum(columns) - 30, 140))


def rewards_block(columns, rows):
    frame = Frame(2, 2, sum(columns) - 4, sum(rows) - 5, 12)
    ledge = frame.bottom - 52
    vines = use("sprig", 14, ledge + 30, 0.5, tint="#c9964a")
    return (ramp("ledge", "#3c2010", "#26130a", "#1a0b04") + fx(
        "inset",
        frame.fill(1, "#072322") + rect(4, ledge, frame.width - 4, 50, 8, "url(#ledge)") +
        f'<g opacity=".3">{mirrored(vines, frame.axis)}</g>') + frame.rule(2, ledge, 2) + frame.metal(0, 3, BRASS) +
            frame.corners(0.32, "#c4181e"))


def reward_tile(rim, face, edge):

    def body(columns, rows):
        frame = Frame(1, 1, sum(columns) - 2, sum(rows) - 3.5, 9)
        pins = "".join(use("diamond", 8, y, 0.055, 45 * way, rim) for y, way in ((8, -1), (frame.bottom - 7, 1)))
        return (ramp("face", edge, face, face, face, "#140a08") + frame.fill(0.5, "url(#face)") +
                frame.line(3, SOOT, 2, 0.45) + frame.metal(0, 2.4, rim) + mirrored(pins, frame.axis))

    return body


def bar(rim):

    def body(columns, rows):
        frame = Frame(1, 2.5, sum(columns) - 2, 24, 12)
        return (ramp("groove", "#080302", "#24140c", "#3c2616") + frame.fill(1, "url(#groove)") +
                frame.metal(0, 3, rim))

    return body


def bar_fill(light, colour, dark):

    def body(columns, rows):
        return (ramp("fill", light, colour, colour, dark) + rect(0.3, 0.3, 17.4, 13.4, 6, "url(#fill)") +
                rect(3, 1.6, 12, 3.4, 1.7, "url(#gloss)"))

    return body


def hanging_panel(columns, rows):
    frame = Frame(4, -40, sum(columns) - 8, sum(rows) + 34, 14)
    return (frame.fill(-1, SOOT, 'filter="url(#shadow-s)"') + frame.wood(9) + frame.fill(8.5, SOOT) +
            frame.fill(11, "#0b2a29") + frame.line(13, "#04100f", 4, 0.35) + frame.metal(9, 2.5) +
            frame.corners(0.55, "#c4181e", top=False))


def speech_bubble(columns, rows):
    # Also shown upside down, so its shadow falls evenly all round.
    outline = ("M38 52H62Q68 30 54 10Q92 22 104 52H169Q175 52 177 58Q191 60 191 74V109Q191 123 177 125Q175 131 169 131"
               "H38Q32 131 30 125Q16 123 16 109V74Q16 60 30 58Q32 52 38 52Z")
    leaves = "".join(use("leaf", 25, y, (0.42, 0.42 * way), -38 * way, "#b98b3e") for y, way in ((74, 1), (109, -1)))
    return (shape(outline, "#080202", 'opacity=".7" filter="url(#blur)"') +
            f'<clipPath id="sheet"><path d="{outline}"/></clipPath>' + shape(outline, "#f6e6bd") +
            '<g clip-path="url(#sheet)">' +
            shape(outline, "none", 'stroke="#c8964c" stroke-width="13" opacity=".6" filter="url(#blur)"') + "</g>" +
            f'<g opacity=".55">{mirrored(leaves, 103.5)}</g>' +
            shape(outline, "none", 'stroke="#4a2410" stroke-width="5.5" stroke-linejoin="round"') +
            fx("bevel-s", shape(outline, "none", f'stroke="{GOLD}" stroke-width="4" stroke-linejoin="round"')))


TILE, BAR, FILL = ((18, 2, 18), (18, 2, 18)), ((15, 88, 15), (14, 2, 14)), ((8, 2, 8), (6, 2, 6))
SLICES = {
    "daily-reward/popup-sliced": (popup, (46, 6, 46), (94, 4, 50)),
    "daily-reward/items-bg-sliced": (rewards_block, (211, 36, 211), (32, 5, 91)),
    "daily-reward/item-sliced-def-r": (reward_tile(BRASS, "#3c2012", "#6a3c1c"), *TILE),
    "daily-reward/item-sliced-prem-r": (reward_tile("#9ec7c7", "#17444c", "#2c707a"), *TILE),
    "daily-reward/item-sliced-vip-r": (reward_tile("#f0c25c", "#5a1214", "#922420"), *TILE),
    "daily-reward/item-sliced-elite-r": (reward_tile("#c89af0", "#341658", "#5f2f92"), *TILE),
    "daily-reward/bar-sliced-def": (bar("#8e7a5a"), *BAR),
    "daily-reward/bar-sliced-active": (bar(GOLD), *BAR),
    "daily-reward/bar-sliced-fill-green": (bar_fill("#b8ec6c", "#58b030", "#1e5e1c"), *FILL),
    "daily-reward/bar-sliced-fill-yellow": (bar_fill("#fff0a8", "#f6b828", "#a05c10"), *FILL),
    "premium2/prem-popup-sliced": (premium_popup, (142, 31, 142), (175, 21, 199)),
    "remaining-cards/top-panel-bg-sliced": (hanging_panel, (63, 7, 63), (8, 6, 66)),
    "shop-new/SlicedPopup": (shop_popup, (48, 48, 48), (115, 9, 46)),
    "story-mode/sliced-cloud": (speech_bubble, (142, 5, 60), (87, 5, 53)),
}


def sheet(path):
    body, columns, rows = SLICES[path]
    # Relief filters put a false rim on the canvas's edge, so a frame that runs off the top is drawn with headroom.
    headroom = 20
    width, height = sum(columns), sum(rows)
    picture = draw(width, height + headroom, f'<g transform="translate(0 {headroom})">{body(columns, rows)}</g>')
    sheen = 0 if body is speech_bubble or (columns, rows) == FILL else 0.3
    return nine_slice(picture.crop((0, headroom * ZOOM, *picture.size)), columns, rows, sheen)
