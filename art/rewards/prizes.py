"""Rewards on show: the blocks of the season and starter windows, the level track's cards, and loose heaps."""

from PIL import Image, ImageChops, ImageFilter

from artbuild.recipes import Task
from artbuild.svg import picture
from kit.parts import at, box, disc, fill, fx, halo, line, use
from kit.showcase import arch, niche
from kit.treasure import (card_back, card_face, card_table, chest, coin, crown, crystal, fan, glint, ground, heap,
                          hoard, laurel, sack, stack, sunburst)

VELVETS = {
    "coins": "#7a1618",
    "crystals": "#174a80",
    "premium": "#4c2478",
    "covers": "#0f5a50",
    "background": "#8a4414",
    "deck": "#1f6426",
    "deck-empty": "#0f5a50",
    "lootbox": "#14484e"
}


def _premium_emblem(x, y, size):
    return laurel(x, y, size) + crown(x, y - size * 0.04, size * 0.66)


def block(w, h, kind):
    """Blocks overlap when they stand in a row, so the niche is much narrower than its picture."""
    prize = {
        "coins": lambda: at(0, -8, hoard("coins", 4), 0.8),
        "crystals": lambda: at(0, -14, hoard("crystals", 2), 0.9),
        "premium": lambda: _premium_emblem(0, 2, 180),
        "covers": lambda: fan(0, 0, 112, [card_back(tint) for tint in ("black", "violet", "green", "blue", "red")], 13),
        "deck": lambda: fan(0, 0, 116, [card_face(suit) for suit in ("diamond", "spade", "heart", "club")], 16),
        "background": lambda: card_table(0, -4, 186),
        "deck-empty": lambda: laurel(0, 4, 200),
    }[kind]()
    return niche(w, h, VELVETS[kind], 118, h - 56, margin=37) + at(w / 2, 120, prize)


def premium_block(w, h):
    return niche(w, h, VELVETS["premium"], h * 0.4, h * 0.72) + _premium_emblem(w / 2, h * 0.42, w * 0.8)


# From the top of a level card: the rank and level line end at 130, the prize is centred at 250, words begin at 372.
HEADING, PRIZE, CAPTION = 130, 250, 372


def level_card(w, h, kind):
    window = box(w / 2 - 110, PRIZE - 94, 220, 188, 12) if kind == "background" else ""
    rule = line(f"M40 {HEADING}H{w - 40}", "#e8b552", 1.2, 0.5) + use(
        "diamond", w / 2, HEADING, (0.14, 0.1), tint="#e8b552")
    prize = {"premium": _premium_emblem(w / 2, PRIZE, 226), "lootbox": ground(w / 2, PRIZE + 80, 120)}.get(kind, "")
    return niche(w, h, VELVETS[kind], PRIZE, CAPTION, window=window) + rule + prize


def level_card_veil(w, h):
    outline = arch(12, 12, w - 24, h - 24)
    return fill(outline, "#080302") + line(outline, "#080302", 7)


def pile(w, h, kind, level):
    return at(w / 2, h / 2, hoard(kind, level), min(w / 224, h / 196))


def wreath(w, h):
    return laurel(w / 2, h / 2, min(w, h) * 0.96)


def tier_crown(w, h, tier="vip"):
    return crown(w / 2, h * 0.54, w * 0.9, tier)


def closed_chest(w, h):
    return chest(w / 2, h - 8, w - 16, angle=0, lacquer="#a82a18")


def season_chest(w, h):
    floor = h - 26
    return (sunburst(w / 2, h * 0.48, h * 0.48, 0.35) + ground(w / 2, floor, w * 0.48) + chest(w / 2, floor - 6, 226) +
            sack(w / 2 - 142, floor, 120, "#a82020") + stack(w / 2 + 138, floor - 8, 9, 52) +
            stack(w / 2 + 178, floor, 5, 52) + heap(w / 2 - 70, floor + 16, (2, 4), 40) +
            heap(w / 2 + 86, floor + 14, (1, 3), 40) + crystal(w / 2 + 22, floor - 4, 46, 14) +
            crown(w / 2 + 128, floor - 104, 74) + glint(w / 2 - 30, h * 0.36, 1.3))


def milestone(w, h, kind):
    prize = {
        "coins": stack(18, 28, 6, 42) + stack(-22, 28, 4, 42) + coin(0, 15, 40, -12),
        "crystals": crystal(-23, 15, 36, -22) + crystal(23, 15, 36, 22) + crystal(0, 2, 60),
        "coins-crystals": stack(-20, 26, 6, 42) + crystal(15, 2, 54, 12) + coin(-6, 19, 32, -12),
    }[kind]
    return at(w / 2, h / 2, ground(0, 31, 42) + prize)


def _heights(image):
    """Nearest where the picture is thickest, which is enough for it to seem to turn."""
    alpha = image.getchannel("A")
    swell = ImageChops.multiply(alpha.filter(ImageFilter.GaussianBlur(12)), alpha.filter(ImageFilter.GaussianBlur(4)))
    return Image.merge("RGB", [swell] * 3)


def milestone_heights(w, h, kind):
    return Task(_heights, picture(milestone(w, h, kind), w, h))


def checkpoint(w, h, state):
    radius = w / 2 - 4
    rim, face = {"checked": ("gold", "#23782a"), "empty": ("gold", "#4a2810"), "locked": ("#6e6254", "#241c18")}[state]
    padlock = line("M-4 0V-4a4 4 0 0 1 8 0V0", "#8e806c", 2.4) + fx("bevel-s", fill(box(-6.5, -1, 13, 10, 2),
                                                                                    "#8e806c"))
    mark = {"checked": use("tick", -2, 2, 0.62), "locked": padlock}.get(state, "")
    return at(
        w / 2, h / 2 - 1,
        fx("bevel-s shadow-s", fill(disc(0, 0, radius), rim)) + fx("inset", fill(disc(0, 0, radius - 3.5), face)) +
        mark)


def checkpoint_lamp(w, h):
    return halo(w / 2, h / 2 - 1, w / 2 - 1) + use("gem", w / 2, h / 2 - 1, 0.7, tint="#ffa21e")
