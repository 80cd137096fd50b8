"""The boards. Each function paints one table, centred on 0,0; its middle stays dark and quiet for the cards."""

import random
from pathlib import Path

from artbuild.recipes import ZOOM, Task
from artbuild.svg import cutout, embed, expand, picture
from designs.motifs import (THREAD_GOLD, berries, compass, fourfold, guilloche, malachite, polar, polygon, rose,
                            rowan_sprig, snowflake, star, stitched_star, stone, tiled)
from kit.parts import (around, at, blurred_edge, box, clip, disc, drop_shadow, fade, fill, flipped, fx, halo, line,
                       metal_edge, mirrored, sunken, use)
from kit.pixels import crop

WIDTH, HEIGHT = 1666, 768
LEFT, TOP = -WIDTH // 2, -HEIGHT // 2
WHOLE = box(LEFT, TOP, WIDTH, HEIGHT)
PREVIEW_SIZE = (260, 218)
#: The preview shows the left edge and the centrepiece, which tell the boards apart.
PREVIEW_CUT = (130, 0, 916, 768)


def board(number):
    if number == 1:
        return picture(expand(Path(__file__).with_name("card_table.svg")))
    lighting = halo(-570, -360, 620, 420, .2) + fill(WHOLE, "vignette", .8)
    return picture(at(-LEFT, -TOP, TABLES[number - 2]() + lighting), WIDTH, HEIGHT)


def preview(number):
    return Task(crop, board(number), [side * ZOOM for side in PREVIEW_CUT], [side * ZOOM for side in PREVIEW_SIZE])


def _centred(w, h, radius=0):
    return box(-w / 2, -h / 2, w, h, radius)


def _planks(stain, strength):
    """Boards of walnut under a stain, each a different cut of one long plank."""
    plank = picture('<rect width="1666" height="260" filter="url(#walnut)"/>', WIDTH, 260)
    boards = ""
    for index, y in enumerate(range(TOP, -TOP, 128)):
        cut = at(0, y + 64, embed(plank, LEFT, -64 - index * 53 % 130, WIDTH, 260), turn=180 * (index % 2))
        boards += clip(box(LEFT, y, WIDTH, 128), cut) + line(f"M{LEFT} {y}h{WIDTH}", "#140803", 3, .85)
        boards += line(f"M{LEFT} {y + 2.5}h{WIDTH}", "#ffc890", 1.2, .18)
    return boards + fill(WHOLE, stain, strength)


def _cloth(outline, tint, pattern=.06):
    weave = fill(outline, "damask", pattern) + fill(outline, "baize")
    return fill(outline, tint) + weave + halo(-40, -30, 640, 380, .1)


def _gilt_corners(x, y, scale):
    size = round(96 * scale)
    piece = picture(fx("gild", use("corner", 8 * scale, 8 * scale, scale)), size, size)
    return fourfold(embed(piece, -x, -y, size, size))


def _along(half_w, half_h, step, markup):
    """`markup` repeated round a rectangle, its top always facing outwards."""
    def run(half, distance):
        count = round(2 * half / step)
        return "".join(at(-half + (index + .5) * 2 * half / count, -distance, markup) for index in range(count))

    return around(2, run(half_w, half_h) + at(0, 0, run(half_h, half_w), turn=90))


def _tavern():
    def carved(markup):
        return at(1, 1.6, fade(.2, markup("#ffc890"))) + fade(.5, markup("#1a0a03"))

    def rosette(ink):
        petals = around(6, fill("M0 0Q34-58 0-116Q-34-58 0 0Z", ink))
        teeth = around(36, fill("M-11-134L0-154L11-134Z", ink))
        return petals + teeth + line(disc(0, 0, 124) + disc(0, 0, 164), ink, 5) + \
            mirrored(use("sprig", 180, 8, 1.7, tint=ink))

    towel = box(-690, TOP - 20, 124, HEIGHT + 40)
    stitches = "".join(at(-628, y, stitched_star(5.4, "#8c1618", "#2a1a16")) for y in range(-384, 385, 96))
    weave = tiled(towel, 4, 4, line("M0 2H4M2 0V4", "#3a2a14", .8, .3))
    linen = (drop_shadow(towel, 10) + fill(towel, "#8f7c58") + weave
             + stitches + line(f"M-681 {TOP}v{HEIGHT}M-575 {TOP}v{HEIGHT}", "#8c1618", 5, dash="0 8"))
    nails = "".join(use("stud", -530, y + offset, 1.1) for y in range(TOP, -TOP, 128) for offset in (30, 98))
    return _planks("#8a4a12", .16) + carved(rosette) + mirrored(linen + fade(.6, nails))


def _salon():
    def octagon(w, h, cut):
        x, y = w / 2, h / 2
        return polygon(((cut - x, -y), (x - cut, -y), (x, cut - y), (x, y - cut), (x - cut, y), (cut - x, y),
                        (-x, y - cut), (-x, cut - y)))

    rail, cloth = octagon(1330, 760, 190), octagon(1230, 660, 161)
    flags = fill(box(0, 0, 70, 70) + box(70, 70, 70, 70), "#39404c")
    floor = fill(WHOLE, "#141820") + tiled(WHOLE, 140, 140, flags, 45)
    medallion = compass(170, "#cfe0f4", "#5a86b8") + line(disc(0, 0, 186), "#cfe0f4", 2) + \
        guilloche(206, 12, 18, 3, "#cfe0f4", 1.4)
    return (floor + drop_shadow(rail, 36) + clip(rail, _planks("#4a0c08", .45)) + metal_edge(rail, 5)
            + line(octagon(1280, 710, 175), THREAD_GOLD, 7, .7, "0 16") + _cloth(cloth, "#173f78")
            + fade(.15, medallion) + line(octagon(1150, 580, 138), "#cfe0f4", 2, .25)
            + sunken(cloth, 30) + metal_edge(cloth, 7, "gold"))


def _banquet():
    cloth = _centred(1250, 668, 8)
    fringe = line(_centred(1278, 696, 16), "#c4963e", 26, dash="2 2.6").replace('linecap="round"', 'linecap="butt"')
    folds = "".join(line(crease, "#000", 14, .05) + at(3, 3, line(crease, "#ffb484", 3, .06))
                    for crease in ("M-208-334V334M208-334V334", "M-625 0H625"))
    centre = use("wreath", scale=1.5, tint=THREAD_GOLD) + use("wreath", scale=.85, turn=45, tint=THREAD_GOLD) + \
        use("flower", scale=2.4, tint=THREAD_GOLD)
    return (_planks("#0c0604", .45) + drop_shadow(cloth, 34) + fringe + _cloth(cloth, "#74141a", .16) + folds
            + line(_centred(1180, 598), "#38060a", 62, .55) + fade(.55, _along(590, 299, 236, use(
                "flourish", 0, 9, .8, tint=THREAD_GOLD)))
            + line(_centred(1112, 530), THREAD_GOLD, 2, .5) + fade(.16, centre) + line(cloth, "#8e6226", 7)
            + line(cloth, "#f0c25c", 5, dash="3 7"))


def _tray():
    scallops = "M0-376C120-376 170-352 250-362C400-384 470-340 520-300C630-290 650-180 640-130C690-80 690-40 690 0"
    face = fourfold(fill(scallops + "H-1V-376Z", "#150e0c"))
    rim = fourfold(line(scallops, "#080202", 60, .25)) + fourfold(line(scallops, "#8c1814", 30))
    rim += fourfold(line(scallops, "#c8402c", 12, .5)) + fourfold(line(scallops, "#f0c25c", 6, dash="0 15"))
    garland = "".join(at(x, y, rowan_sprig(), scale, turn) for x, y, scale, turn in (
        (30, -310, 1.3, -4), (190, -296, 1.3, -8), (350, -306, 1.3, 20), (486, -250, 1.15, 48), (570, -140, 1.05, 70),
        (400, -230, .9, 40)))
    sun = around(8, at(0, -50, rowan_sprig(), 1.1, -80)) + at(-4, 0, berries(), 2)
    return (_planks("#8a4a12", .1) + face + halo(-120, -80, 620, 320, .16) + fade(.8, fourfold(garland))
            + flipped(at(-4, -306, berries(), 1.2)) + fade(.17, sun) + rim)


def _malachite():
    slab, band = _centred(1200, 610, 6), _centred(1316, 726, 10)
    key = line("M-24 15V-15H16V7H-4V-4H-13V15H24", THREAD_GOLD, 3.4)
    rosette = fill(_centred(56, 56), "#121412") + use("flower", tint=THREAD_GOLD)
    medallion = line(disc(0, 0, 150) + disc(0, 0, 180), THREAD_GOLD, 3) + around(22, at(0, -165, key, .62)) + \
        line(star(8, 140, 76), THREAD_GOLD, 2.5) + use("flower", scale=2.4, tint=THREAD_GOLD)
    return (_planks("#0c0604", .5) + drop_shadow(band, 30) + fill(band, "#121412") + fill(band, "leather")
            + fade(.75, _along(629, 334, 48, key)) + fourfold(at(629, 334, rosette)) + metal_edge(band, 6)
            + malachite(-600, -305, 1200, 610, .0032) + fill(slab, "#06382a", .35) + fade(.3, medallion)
            + sunken(slab, 14) + metal_edge(slab, 6, "gold") + _gilt_corners(606, 311, 1.4))


def _carpet():
    cream, navy, madder, ochre = "#c9ab78", "#16223e", "#6e1c18", "#a8742a"

    def stepped(w, h, steps):
        quarter = [(w * (step + side) / steps, -h * (steps - step) / steps) for step in range(steps) for side in (0, 1)]
        half = quarter + [(x, -y) for x, y in reversed(quarter)]
        return polygon(half + [(-x, y) for x, y in reversed(half)])

    gul = fill(stepped(30, 24, 4), ochre) + fill(stepped(20, 16, 3), madder) + fill(star(4, 10, 4), cream)
    small = at(32, 32, fill(stepped(13, 13, 3), navy)) + fourfold(fill(star(4, 6, 2.4), ochre), 32, 32)
    medallion = "".join(fill(stepped(w, h, steps), ink) for w, h, steps, ink in (
        (330, 200, 9, ochre), (318, 192, 9, navy), (220, 134, 7, cream), (210, 127, 7, madder), (110, 70, 5, navy)))
    medallion += at(0, 0, gul, 1.8) + mirrored(at(266, 0, gul) + at(390, 0, gul, 1.4)) + flipped(at(0, -160, gul, .8))
    guards = "".join(line(edge, ochre, 13) + line(edge, madder, 7, dash="0 14")
                     for edge in (_centred(1340, 744), _centred(1176, 580)))
    return (fill(WHOLE, madder) + tiled(WHOLE, 64, 64, small, opacity=.3) + fade(.4, medallion)
            + line(_centred(1258, 662), navy, 82) + fade(.8, _along(629, 331, 74, gul) + guards)
            + mirrored(fill(box(LEFT, TOP, 156, HEIGHT), navy) + _column(-750, at(0, 0, gul, 1.6, 90)))
            + tiled(WHOLE, 4, 3, line("M0 0H4M1 0V3", "#0c0302", .9, .3)) + fill(WHOLE, "baize"))


def _column(x, markup):
    return "".join(at(x, y, markup) for y in range(TOP, -TOP + 1, 128))


def _marquetry():
    shades, chance = ("#5a3016", "#683a1a", "#4e2812", "#72421e", "#5e3418"), random.Random(8)
    blocks = ""
    for column in range(-9, 9):
        rise = 96 if column % 2 else -96
        for y in range(TOP - 96, -TOP + 96, 36):
            start = y - rise / 2
            block = f"M{column * 96} {start}l96 {rise}v36l-96 {-rise}Z"
            grain = "".join(f"M{column * 96} {start + chance.uniform(3, 33):.0f}l96 {rise + chance.uniform(-3, 3):.0f}"
                            for _ in range(5))
            blocks += fill(block, chance.choice(shades)) + line(grain, "#2a1206", 1, .22)
            blocks += line(block, "#1a0a03", 1.2, .6)
    edge = _centred(1270, 690, 60)
    inlay = fill(disc(0, 0, 190), "#3a1c0c") + compass(176, "#9a6c38", "#22100a") + \
        line(disc(0, 0, 196), "#22100a", 16) + line(disc(0, 0, 196), "#b98b3e", 7, dash="0 15.4")
    banding = line(edge, "#1c0c06", 40) + line(edge, "#9a6c38", 14, dash="0 26")
    return (blocks + fill(WHOLE, "leather", .5) + fade(.6, inlay) + banding + metal_edge(_centred(1228, 648, 40), 3)
            + metal_edge(_centred(1312, 732, 80), 3) + halo(-60, -40, 640, 360, .1))


def _study():
    pad, tooling = _centred(1240, 660, 26), _centred(1130, 550, 4)
    creases = "M0 45H90M45 0V90"
    tuft = (line(creases, "#0c0302", 9, .2) + line(creases, "#0c0302", 2, .6) + halo(45, 45, 26, 26, .8, "pool")
            + use("stud", 45, 45, 1.3) + fourfold(halo(0, 0, 44, 44, .14), 45, 45))
    buttons = tiled(WHOLE, 90, 90, tuft, 45)
    suits = "".join(at(0, 0, use(suit, 0, -62, .62, tint=THREAD_GOLD), turn=90 * index)
                    for index, suit in enumerate(("spade", "heart", "club", "diamond")))
    crest = suits + guilloche(140, 16, 12, 4, THREAD_GOLD, 1.6) + mirrored(use("sprig", 170, 6, 1.5, tint=THREAD_GOLD))
    return (fill(WHOLE, "#5a2410") + buttons + drop_shadow(pad, 30) + fill(pad, "#2c3238") + fill(pad, "leather")
            + fill(pad, "dome", .5) + clip(pad, blurred_edge(pad, 22))
            + line(_centred(1210, 630, 14), "#c9ab78", 2, .6, "8 7") + line(tooling, THREAD_GOLD, 2, .5)
            + fade(.4, _along(578, 288, 26, use("flower", scale=.36, tint=THREAD_GOLD)))
            + fade(.17, crest) + metal_edge(pad, 4) + _gilt_corners(628, 338, 1.3))


def _observatory():
    chance = random.Random(3)
    stars = "".join(at(chance.uniform(LEFT, -LEFT), chance.uniform(TOP, -TOP),
                       fill(star(4, 6, 1.3), "#ffeeb0", chance.uniform(.15, .7)), chance.uniform(.3, 1.1))
                    for _ in range(320))
    nebula = stone(LEFT, TOP, WIDTH, HEIGHT, ("#060a24", "#0a1030", "#141844", "#32205e", "#5a2a6a"), .0028)
    moon = line(disc(0, 0, 15), THREAD_GOLD, 1.6) + fill("M0-15a15 15 0 0 1 0 30a22 22 0 0 0 0-30Z", THREAD_GOLD)
    phases = around(12, at(0, -250, moon))
    dial = (line(disc(0, 0, 224) + disc(0, 0, 276) + disc(0, 0, 120), THREAD_GOLD, 2) + phases
            + line(star(12, 224, 120), THREAD_GOLD, 1.2) + compass(104, THREAD_GOLD, "#8e6226"))
    ring = disc(0, 0, 640)
    limb = line(ring, "#0a0818", 64, .9) + around(180, line("M0-612V-626", THREAD_GOLD, 1.5, .8)) + \
        around(36, line("M0-612V-640", THREAD_GOLD, 2.5) + at(0, -654, fill(star(4, 9, 3), THREAD_GOLD)))
    return (nebula + stars + fade(.26, dial) + line(disc(0, 0, 420) + disc(0, 0, 520), THREAD_GOLD, 1.5, .25, "2 9")
            + blurred_edge(ring, 60) + limb + metal_edge(disc(0, 0, 608), 7, "gold") + metal_edge(disc(0, 0, 672), 7))


def _frozen_lake():
    chance = random.Random(5)
    ice = stone(LEFT, TOP, WIDTH, HEIGHT, ("#4a8cb0", "#1c527c", "#16446c", "#123a60", "#103456", "#0e3050", "#0c2a48")
                + ("#0c2a48",) * 8, .004, "turbulence")
    shore = _centred(1420, 830, 330)
    rime = "".join(line(shore, "#cfeaff", width, .045) for width in range(40, 260, 22))
    flakes = ""
    for angle in range(0, 360, 6):
        x, y = polar(chance.uniform(.95, 1.2), angle)
        flake = snowflake(chance.uniform(12, 44), "#dff2ff", chance.uniform(.2, .55))
        flakes += at(x * 650, y * 350, flake, turn=angle * 7)
    return ice + fill(WHOLE, "#123a60", .35) + rime + flakes + snowflake(190, "#dff2ff", .13)


def _tiled_stove():
    cobalt = "#1f429a"
    tile = (fill(box(0, 0, 96, 96), "#4a4438") + fill(box(1.5, 1.5, 93, 93, 5), "#b8b4a6")
            + at(48, 48, at(0, 0, rose("#4f74b8", cobalt, "#f4f0e4"), .72) + fourfold(
                fill(disc(46, 46, 13), cobalt) + use("leaf", 38, 38, .5, -128, cobalt)))
            + fill(box(4, 4, 88, 30, 4), "gloss", .4))
    cloth = _centred(1180, 620, 150)
    lace = line(cloth, "#d8d2c0", 34, dash="0 30.1") + line(cloth, cobalt, 16, dash="0 30.1")
    centre = at(0, 0, rose("#9ab8ea", "#4f74b8", "#f4f0e4"), 3.4) + use("wreath", scale=1.6, tint="#9ab8ea")
    return (tiled(WHOLE, 96, 96, tile) + fill(WHOLE, "#0a1430", .3) + drop_shadow(cloth, 44) + lace
            + _cloth(cloth, "#182e66") + line(_centred(1130, 570, 126), "#d8d2c0", 4, .5, "0 11") + fade(.14, centre))


def _throne_room():
    veins = ("#a8843e", "#2a2220") + ("#161214", "#1c1618") * 11
    marble = stone(LEFT, TOP, WIDTH, HEIGHT, veins, .005, "turbulence", 9)
    cloth = ("M0-352C90-300 330-352 480-318C540-304 560-250 556-210C640-170 600-60 668 0C600 60 640 170 556 210"
             "C560 250 540 304 480 318C330 352 90 300 0 352C-90 300-330 352-480 318C-540 304-560 250-556 210"
             "C-640 170-600 60-668 0C-600-60-640-170-556-210C-560-250-540-304-480-318C-330-352-90-300 0-352Z")
    arms = use("wreath", scale=1.55, tint=THREAD_GOLD) + line(star(16, 132, 116), THREAD_GOLD, 3) + \
        fill("M-70 44L-84-36L-40 2L0-66L40 2L84-36L70 44ZM-70 54H70V68H-70Z", THREAD_GOLD)
    spray = cutout(fx("gild", use("sprig", -60, 10, 1.1)), -70, -50, 150, 100)
    jewels = fourfold(at(600, -270, spray, 1.1, 48) + use("gem", 556, -210, 1.1, tint="#c4181e"))
    return (marble + drop_shadow(cloth, 36) + _cloth(cloth, "#42206e", .13) + fade(.17, arms)
            + at(0, 0, line(cloth, THREAD_GOLD, 2, .35), .92) + sunken(cloth, 36) + metal_edge(cloth, 20, "gold")
            + line(cloth, "#5c300c", 8) + line(cloth, "#ffe49a", 6, dash="0 11") + jewels)


TABLES = (_tavern, _salon, _banquet, _tray, _malachite, _carpet, _marquetry, _study, _observatory, _frozen_lake,
          _tiled_stove, _throne_room)
