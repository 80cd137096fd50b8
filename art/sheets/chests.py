"""The treasure chest in parts, so that its lid can swing, and the animations made of it."""

import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from kit.brush import ZOOM, blank, draw, draw_centred, place
from kit.parts import fx, mirrored, use
from kit.shapes import polar, rect, shape

from .atlas import by_columns, by_rows, grid, numbered

# The chest's own units: the origin is the middle of the body's top edge.
CANVAS, ORIGIN = (240, 250), (120, 160)
BODY_HEIGHT, LID_HEIGHT, LID_DEPTH, OPEN = 80, 52, 84, 92


def _boards(outline, lacquer):
    if lacquer:
        return fx(
            "inset",
            shape(outline, lacquer) + shape(outline, "url(#damask)", 'opacity=".2"') +
            shape(outline, "url(#dome)", 'opacity=".7"'))
    return fx("inset", fx("walnut", shape(outline, "#000")) + shape(outline, "#d8641c", 'opacity=".28"'))


def _gold(outline):
    return fx(
        "shadow-s",
        rect(-100, -60, 200, 150, 0, "none") + fx("bevel",
                                                  shape(outline, "url(#gold)") + rect(-100, -60, 200, 150, 0, "none")))


def _body(lacquer):
    studs = use("stud", -77, 25) + use("stud", -73, 67)
    return draw_centred(
        200, 2 * BODY_HEIGHT + 8,
        _boards("M-86 0H86L78 72H-78Z", lacquer) + _gold("M-88 4L-82 78H-58V74H58V78H82L88 4H70L65 63H-65L-70 4Z") +
        use("flourish", 0, 47, 0.52, tint="#e8b552") + _gold("M-88-3h176q4 0 4 4v6q0 4-4 4H-88q-4 0-4-4V1q0-4 4-4Z") +
        _gold("M-17-3H17V22Q15 36 0 43Q-15 36-17 22Z") + shape("M-2.5 19A6 6 0 1 1 2.5 19L4 30H-4Z", "#2a1004") +
        mirrored(studs))


def _lid_outside(lacquer):
    dome = "M-88 0C-90-34-78-50-56-50H56C78-50 90-34 88 0Z"
    straps = "M-90 0C-92-35-79-52-56-52H-50C-66-48-73-32-71 0ZM-44 0C-45-30-42-46-36-52H-25C-30-44-32-28-31 0Z"
    return draw(
        200, LID_HEIGHT + 2, f'<g transform="translate(100 {LID_HEIGHT + 2})">' + _boards(dome, lacquer) +
        shape("M-70-44H70L78-28Q0-22-78-28Z", "url(#gloss)", 'opacity=".5"') +
        fx("shadow-s", fx("bevel", mirrored(shape(straps, "url(#gold)")))) +
        _gold("M-88-11h176q4 0 4 4v6H-92v-6q0-4 4-4Z") + fx("gild", use("flower", 0, -28, 0.85)) +
        use("gem", 0, -28, 0.5, tint="#19b866") + mirrored(use("stud", -79, -24, 0.8) + use("stud", -37, -26, 0.8)) +
        "</g>")


def _lid_inside():
    lining = "M-72-6L-83-74Q-83-78-78-78H78Q83-78 83-74L72-6Z"
    return draw(
        200, LID_DEPTH + 2, f'<g transform="translate(100 {LID_DEPTH + 2})">' +
        fx("bevel", shape("M-79 0L-92-78Q-92-85-85-85H85Q92-85 92-78L79 0Z", "url(#brass)")) +
        _boards(lining, "#a01c1e") + use("flourish", 0, -52, 0.55, tint="#d8923c") + "</g>")


def _hoard(crystals):
    mound = shape("M-82 35Q-50 2 0-4Q50 2 82 35Z", "#3a1478" if crystals else "#a96a18")
    heap, scatter = draw_centred(200, 70, mound), random.Random(3)
    piece = draw_centred(104, 108, use("crystal" if crystals else "coin"))
    for row, count in enumerate((2, 4, 5, 6)):
        for i in range(count):
            x = 100 + (i - (count - 1) / 2) * 26 + scatter.uniform(-4, 4)
            y, squash = 32 + row * 11 + scatter.uniform(-3, 3), scatter.uniform(0.2, 0.3)
            place(heap, piece, x, y, 0.37 if crystals else (0.32, squash), scatter.uniform(-28, 28))
    place(heap, draw_centred(110, 110, use("crystal")), 146, 44, 0.38, 22)
    return place(heap, draw_centred(30, 30, use("gem", tint="#19b866")), 70, 52, 0.7)


def lamp_glow():
    return draw_centred(200, 200, '<circle r="100" fill="url(#lamp)"/>')


def sparkle():
    return draw_centred(64, 64, use("sparkle", scale=2))


def chest(angle, lacquer=None, glow=0.0, crystals=False):
    """The chest with its lid raised by `angle` degrees; of walnut, unless it is given a `lacquer`."""
    picture, (x, y) = blank(*CANVAS), ORIGIN
    lift, tilt = LID_DEPTH * math.sin(math.radians(angle)), math.cos(math.radians(angle))
    if lift >= 1:
        place(picture, _lid_inside(), x, y - lift / 2 - 1, (1, lift / LID_DEPTH))
        place(picture, lamp_glow(), x, y - lift * 0.25, (1.15, 0.25 + lift / 150), opacity=glow)
        place(picture, _hoard(crystals), x, y - 35 + max(0, 46 - lift) * 0.95)
    dome = max(tilt, 0.14)
    place(picture, _lid_outside(lacquer), x, y - lift - 1.5 - LID_HEIGHT * dome / 2, (1, dome))
    return place(picture, _body(lacquer), x, y)


def _twinkle(canvas, spots, time):
    for i, (x, y, size) in enumerate(spots):
        place(canvas, sparkle(), x, y, size * (0.35 + 0.2 * math.sin(time * 0.9 + i * 2.1)), time * 6)


def results_chest():
    frames = []
    for step, angle in enumerate((0, 3, 1, 8, 18, 32, 48, 64, 80, 100, 108, 98, OPEN)):
        picture = place(blank(240, 189), chest(angle, glow=min(1, angle / 50)), 120, 70)
        if angle > 40:
            _twinkle(picture, ((100, 62, 1), (158, 52, 0.6), (62, 88, 0.6)), step)
        frames.append(picture)
    return grid((740, 975), 3, 6, by_columns(13, 5), frames, numbered(13, digits=2))


LOOT_LACQUER = "#a82a18"


def _loot_frame(angle, hop=0.0, turn=0.0, squash=0.0, glow=0.0):
    scale = 1.42
    picture = place(blank(356, 404), lamp_glow(), 178, 240, 1.62, opacity=glow * 0.8)
    feet = 372 - hop
    centre_above_feet = (ORIGIN[1] + BODY_HEIGHT - CANVAS[1] / 2) * scale * (1 - squash)
    return place(picture, chest(angle, LOOT_LACQUER, min(1, glow * 2)), 178 + turn * 1.5, feet - centre_above_feet,
                 (scale * (1 + squash), scale * (1 - squash)), turn)


def loot_box_shaking():
    """Three hops, each wilder than the last, then a crouch before the lid flies open."""
    frames = []
    for step in range(25):
        eagerness, bounce = step / 21, abs(math.sin(math.pi * step / 7))
        if step <= 21:
            frames.append(
                _loot_frame(7 * eagerness * bounce, 34 * eagerness * bounce,
                            6 * eagerness * bounce * math.sin(step * 1.9), 0.06 * eagerness * (1 - 2 * bounce),
                            0.5 * eagerness * bounce))
        else:
            frames.append(_loot_frame(step - 21, squash=0.06 + 0.015 * (step - 21), glow=0.2 * (step - 21)))
    return grid((1804, 2044), 4, 4, by_rows(25, 5), frames, numbered(25, digits=2))


def loot_box_opening():
    frames, coin = [], draw_centred(104, 108, use("coin"))
    for step in range(20):
        settling = math.exp(-step / 3)
        angle = (14, 38, 66, 96, 118, 108, 86, 96)[step] if step < 8 else OPEN
        picture = _loot_frame(angle, 20 * math.sin(math.pi * min(step, 6) / 6), 0, -0.07 * settling * math.cos(step), 1)
        scatter = random.Random(11)
        for _ in range(14):
            start, drift, height = scatter.uniform(1, 5), scatter.uniform(-140, 140), scatter.uniform(120, 215)
            flight = (step - start) / 13
            if 0 < flight < 1:
                place(picture, coin, 178 + drift * (0.2 + 0.8 * flight), 240 - 4 * height * flight * (1 - flight),
                      (0.36, 0.36 * max(0.2, abs(math.cos(flight * 7 + drift)))), drift * flight, (1 - flight) * 5)
        if step > 2:
            _twinkle(picture, ((148, 192, 1.5), (232, 176, 0.9), (92, 226, 0.9), (290, 130, 0.7), (58, 120, 0.7)), step)
        frames.append(picture)
    return grid((1804, 1636), 4, 4, by_rows(20, 5), frames, numbered(20, first=26))


LIGHT_CELLS = [(int(cell[0]), int(cell[1])) for cell in (
    "00 10 20 30 01 11 21 31 02 03 04 05 06 07 12 22 32 13 23 33 14 15 16 17 24 34 25 35 26 27 36 37").split()]


def rays(size, origin, reach, beams):
    """How bright each pixel is under soft `beams` of (direction, half width, strength), fading out at `reach`."""
    light = Image.new("L", size)
    for direction, half_width, strength in beams:
        beam = Image.new("L", size)
        tips = [polar(reach * 1.5, direction + side) for side in (-half_width, half_width)]
        ImageDraw.Draw(beam).polygon([origin] + [(origin[0] + x, origin[1] + y) for x, y in tips],
                                     round(255 * strength))
        light = ImageChops.screen(light, beam)
    falloff = Image.new("L", size)
    disc = Image.radial_gradient("L").point(lambda far: round(255 * max(0, 1 - far / 178)**1.5))
    falloff.paste(disc.resize((2 * reach, 2 * reach), Image.BICUBIC), (origin[0] - reach, origin[1] - reach))
    return ImageChops.multiply(light.filter(ImageFilter.GaussianBlur(reach / 90)), falloff)


def _light_frame(phase):
    scatter, beams = random.Random(5), [(-90, 48, 0.22), (-90, 30, 0.2)]
    for i in range(17):
        beat = 2 * math.pi * (phase * scatter.choice((1, 2)) + scatter.random())
        beams.append((-90 + (i - 8) * 7.2 + 3 * math.sin(2 * math.pi * phase + i), scatter.uniform(1.2, 3.4),
                      (0.42 + 0.34 * math.sin(beat)) * (1 - abs(i - 8) / 13)))
    light = rays((450, 250), (225, 245), 240, beams)
    # The beams meet inside the chest; their foot fades so that it does not show over the chest's front.
    foot = Image.linear_gradient("L").point(lambda down: max(0, min(255, (236 - down) * 7))).resize(light.size)
    picture = Image.new("RGBA", light.size, "#ffc866")
    picture.putalpha(ImageChops.multiply(light, foot).point(lambda value: min(255, value * 3 // 2)))
    picture = picture.resize((450 * ZOOM, 250 * ZOOM), Image.BILINEAR)
    for _ in range(16):
        rise, direction = (phase + scatter.random()) % 1, scatter.uniform(-135, -45)
        x, y = polar(50 + 150 * rise, direction)
        place(picture, sparkle(), 225 + x, 245 + y, scatter.uniform(0.08, 0.16), opacity=math.sin(math.pi * rise))
    return picture


def chest_light():
    return grid((1808, 2016), 1, 2, LIGHT_CELLS, [_light_frame(i / 32) for i in range(32)], numbered(32, digits=2))
