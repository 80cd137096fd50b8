"""The frame of the friends screen, the blocks of the gift windows, and what the local server shows as news."""

from artbuild.svg import embed, picture
from gifts.gifts import gift
from kit.parts import at, box, clip, emblem, fade, fill, fx, halo, lettering, metal_edge, sunken
from kit.templates import badge, button, divider, panel, parchment, plate, row, tab
from kit.treasure import chest, glint, heap, sunburst
from packs.packs import tier_emblem


def _placed(markup, x, y, w, h):
    return embed(picture(markup, w, h), x, y, w, h)


def window(w, h):
    """The list lies in a well on the left, and a brass rule parts it from the profile."""
    well = box(w / 2 - 472, h / 2 - 205, 384, 555, 10)
    body = panel(w, h, crest=0, margin=6) + fill(well, "#050d0d", .45) + sunken(well, 9) + metal_edge(well, 1.4)
    return body + _placed(divider(340, 26), w / 2 - 450, h / 2 - 303, 340, 26)


def service_tab(w, h):
    return at(24, 0, tab(w / 2 - 24, h - 3)) + metal_edge(box(2, h - 4, w - 4, 1), 2.4)


def smiles_fade(w, h):
    """Darkens both ends of the strip of smiles into the plate beneath it."""
    stops = "".join(f'<stop offset="{offset}" stop-color="#1a0f09" stop-opacity="{opacity}"/>'
                    for offset, opacity in ((0, .9), (.04, 0), (.92, 0), (1, .9)))
    return f'<linearGradient id="ends">{stops}</linearGradient><rect width="{w}" height="{h}" fill="url(#ends)"/>'


def watermark(w, h):
    """Stands in the profile area until somebody is chosen."""
    rules = "".join(_placed(divider(w, 30), 0, y, w, 30) for y in (40, h - 70))
    return halo(w / 2, h / 2, w / 2, h / 2, .4) + rules + at(w / 2, h / 2, emblem("account-multiple", 220))


def empty_slot(w, h):
    well = box(3, 3, w - 6, h - 6, 12)
    sign = at(w / 2, h / 2, emblem("gift", 40))
    return fill(well, "#050d0d", .4) + sunken(well, 7) + fade(.45, metal_edge(well, 1.4)) + fade(.16, sign)


def tall_block(w, h):
    return row(w, h, radius=14) + _placed(parchment(w - 32, 118), 16, 171, w - 32, 118)


def return_button(w, h):
    return button(w, h, tint="green", shape="square", ornament=0) + at(38, h / 2 - 2, emblem("gift", 30))


def stage(w, h):
    """Lamplight and rays behind a gift."""
    glints = "".join(glint(w / 2 + x, h / 2 + y, size)
                     for x, y, size in ((-150, -50, 1.1), (168, -24, .8), (-190, 34, .6), (140, 58, 1), (128, -84, .5)))
    rays = at(w / 2, h / 2, sunburst(0, 0, h / 2, .4), (w / h, 1))
    return halo(w / 2, h / 2, w / 2, h / 2, .45) + rays + glints


def subscription(w, h, tier, days):
    number = at(17, 17, f'<g fill="#fff1c9">{lettering(days, 17)}</g>')
    return tier_emblem(w, h, tier=tier) + at(w - 40, h - 40, badge(34, 34, shape="disc") + number)


def _words(x, y, words, size):
    return at(x, y, fx("edge", f'<g fill="#ffe6a6">{lettering(words, size)}</g>'))


def banner(w, h, lang):
    title, offer = {"ru": ("Таверна Tarnwick", "Ещё больше игр!"), "en": ("Tarnwick Tavern", "More card games!")}[lang]
    face = box(16, 10, w - 32, h - 22, 12)
    body = _placed(plate(w - 20, h - 10, tint="oxblood", lit=1), 10, 4, w - 20, h - 10)
    body += clip(face, sunburst(84, h / 2, 190, .35)) + heap(84, h - 24, (5,), 26) + chest(84, h - 26, 100)
    return body + _words(266, 48, title, 22) + _placed(divider(210, 20), 161, 64, 210, 20) + _words(266, 98, offer, 19)


def contact(w, h, glyph, tint):
    """The photo of a contact that is no player."""
    ground = box(0, 0, w, h)
    body = fill(ground, tint) + fill(ground, "dome") + sunburst(w / 2, h / 2, w * .7)
    return body + at(w / 2, h / 2, fx("edge", emblem(glyph, w * .58)))


def gifts_news(w, h):
    face = box(2, 2, w - 4, h - 4, 8)
    body = fill(face, "oxblood") + fill(face, "damask", .14) + fill(face, "dome") + clip(face, sunburst(w / 2, h / 2, w * .6))
    for name, x, size in (("bouquet", .19, 110), ("cake", .81, 110), ("samovar", .5, 150)):
        body += _placed(gift(size, size, name), w * x - size / 2, h - size - 6, size, size)
    return body + sunken(face, 10) + metal_edge(face, 2, "gold")
