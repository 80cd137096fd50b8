"""The 167 rank badges: fourteen orders, each climbing through four suits of one to three stars."""

from collections import namedtuple

from kit.brush import blank, draw_centred, place, shadowed
from kit.parts import fx, mirrored, use
from kit.shapes import polar, ramp, shape

from .atlas import by_rows, grid, numbered

COUNT, COLUMNS = 167, 14
WIDTH, HEIGHT = 40, 34
SUITS, STARS = ("diamond", "heart", "spade", "club"), 3

METALS = {
    "copper": ("#f6c49a", "#c8743c", "#8a4420"),
    "steel": ("#ffffff", "#bcc6cc", "#77838f"),
    "gilt": ("#ffeeb0", "#f0b848", "#b8741e")
}
DISC = "M0-46a46 46 0 1 0 .01 0Z"
SHIELD = "M0-52Q19-38 42-40C46 10 32 38 0 54C-32 38-46 10-42-40Q-19-38 0-52Z"
ARCH = "M0-56C14-40 46-36 46 2Q46 40 0 52Q-46 40-46 2C-46-36-14-40 0-56Z"

Order = namedtuple("Order", "metal outline enamel honours")
ORDERS = [
    Order("copper", DISC, "#5a3418", ""),
    Order("copper", SHIELD, "#23782a", ""),
    Order("copper", SHIELD, "#1a5796", "laurel"),
    Order("steel", DISC, "#23782a", "ribbon"),
    Order("steel", SHIELD, "#1a5796", "laurel"),
    Order("steel", SHIELD, "#9c1a1c", "sabres laurel"),
    Order("steel", ARCH, "#5f2f92", "wings"),
    Order("gilt", DISC, "#23782a", "rays ribbon"),
    Order("gilt", SHIELD, "#1a5796", "sabres laurel"),
    Order("gilt", SHIELD, "#9c1a1c", "laurel crown"),
    Order("gilt", ARCH, "#0f7a6a", "wings crown"),
    Order("gilt", ARCH, "#b01820", "ribbon wings crown jewels"),
    Order("gilt", ARCH, "#6a2cb0", "rays wings crown jewels"),
    Order("gilt", ARCH, "#1c1412", "rays ribbon wings laurel crown jewels sparkle"),
]


def _cast(body):
    return fx("shadow-s", fx("bevel", f'<g fill="url(#metal)">{body}</g>'))


def _behind():
    feathers = "".join(use("leaf", 26, 30 - 11 * i, 1.15 + 0.2 * i, 22 - 14 * i) for i in range(5))
    rays = "".join(
        use("diamond", *polar(42, angle), 0.42 - 0.08 * (angle % 45 > 0), angle + 90)
        for angle in (22.5 * i for i in range(16)))
    sabre = '<path d="M-52 46L44-52L62-60L55-42L-44 54ZM-60 30L-54 25L-24 55L-29 61Z"/>'
    return {
        "rays": _cast(rays),
        "ribbon": fx("bevel", mirrored(shape("M0 14L52 12L76 44L57 43L56 63L24 44Z", "#c42024"))),
        "sabres": _cast(mirrored(sabre)),
        "wings": _cast(mirrored(feathers)),
        "laurel": _cast(mirrored(use("laurel", -6, 2, 0.98))),
    }


def _in_front():
    crown = "M-24-34L-33-60L-14-49L0-66L14-49L33-60L24-34Q0-40-24-34Z"
    return {
        "crown": _cast(f'<path d="{crown}"/>') + use("gem", 0, -46, 0.45, tint="#e01c24"),
        "jewels": use("gem", -43, -8, 0.7, tint="#19b866") + use("gem", 43, -8, 0.7, tint="#19b866"),
        "sparkle": use("sparkle", -46, -42, 1.3) + use("sparkle", 56, 22, 0.9),
    }


def _order(order):

    def honours(layers):
        return "".join(layers.get(name, "") for name in order.honours.split())

    enamel = "".join(shape(order.outline, paint, 'transform="scale(.8)"') for paint in (order.enamel, "url(#dome)"))
    return draw_centred(
        WIDTH * 4, HEIGHT * 4,
        ramp("metal", *METALS[order.metal]) + honours(_behind()) + _cast(f'<path d="{order.outline}"/>') + enamel +
        honours(_in_front()))


def _badge(index):
    order = ORDERS[index // (len(SUITS) * STARS)]
    suit, stars = SUITS[index // STARS % len(SUITS)], index % STARS + 1
    badge = _order(order)
    pip = draw_centred(60, 60, ramp("metal", "#fffdf0", *METALS[order.metal][:2]) + _cast(use(suit, scale=0.47)))
    star = draw_centred(
        44, 44, f'<g stroke="#2a1004" stroke-width="18">{use("star-shape", scale=0.36)}</g>' + use("star", scale=0.33))
    place(badge, pip, WIDTH * 2, HEIGHT * 2 - 3)
    for i in range(stars):
        offset = i - (stars - 1) / 2
        place(badge, star, WIDTH * 2 + offset * 29, HEIGHT * 2 + 45 - abs(offset) * 7)
    return shadowed(place(blank(WIDTH, HEIGHT), badge, WIDTH / 2, HEIGHT / 2, 0.245), 0.4, 0.5)


def sheet():
    size = (COLUMNS * (WIDTH + 2), -(-COUNT // COLUMNS) * (HEIGHT + 2))
    return grid(size, 1, 2, by_rows(COUNT, COLUMNS), [_badge(i) for i in range(COUNT)], numbered(COUNT))
