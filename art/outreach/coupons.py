"""The promo-code coupon, the pennant that opens it, and the banners that advertise a code."""

import unicodedata

from artbuild.svg import cutout
from kit.parts import (at, box, clip, drop_shadow, emblem, fill, fx, halo, lettering, line, metal_edge, mirrored,
                       sunken, use)
from kit.templates import button, field, parchment, ribbon
from kit.treasure import crown, glint, hoard, laurel, stamp, sunburst

PENNANT_WORDS = {
    "ru": "ПРОМОКОД", "en": "PROMO CODE", "ja": "プロモコード", "zh": "兑换码", "ko": "프로모션 코드", "it": "CODICE",
    "pt": "CÓDIGO", "de": "GUTSCHEIN", "fr": "CODE PROMO", "es": "CÓDIGO", "th": "รหัสโปรโมชัน", "id": "KODE PROMO",
    "my": "KOD PROMO", "nl": "ACTIECODE", "tr": "PROMO KODU", "pl": "KOD PROMO", "sv": "RABATTKOD", "fi": "KOODI",
    "da": "RABATKODE", "hu": "KUPONKÓD", "cs": "PROMO KÓD", "no": "RABATTKODE", "bg": "ПРОМОКОД",
}
FACES = {"ja": "Droid Sans Fallback", "zh": "Droid Sans Fallback", "ko": "NanumSquare", "th": "Loma"}


def _cloth(outline, tint):
    return fill(outline, tint) + fill(outline, "damask", .12) + fill(outline, "dome", .9)


def _present(x, y, size, tint="#1f62a8"):
    bow = mirrored(fill("M0-34C-10-70-52-72-46-48C-42-34-16-32 0-34ZM-10-38C-18-56-38-58-35-49C-32-41-20-39-10-38Z",
                        "gold"))
    body = (fx("bevel shadow-s", fill(box(-44, -12, 88, 64, 5), tint)) + fill(box(-44, -12, 88, 64, 5), "damask", .2)
            + fx("bevel shadow-s", fill(box(-52, -34, 104, 26, 5), tint))
            + fx("bevel-s shadow-s", fill(box(-9, -35, 18, 88, 2), "gold") + bow)
            + use("gem", 0, -36, .6, tint="#c4181e") + glint(-38, -28, .8))
    return at(x, y, stamp(body, 130, 150), size / 110)


def _ticket(left, top, right, foot, tear):
    """Scooped corners, and a notch at either end of the line along which the stub tears off."""
    scoop, notch = "a30 30 0 0 0", "a16 16 0 0 0"
    return (f"M{left + 30} {top}H{tear - 16}{notch} 32 0H{right - 30}{scoop} 30 30V{foot - 30}{scoop}-30 30"
            f"H{tear + 16}{notch}-32 0H{left + 30}{scoop}-30-30V{top + 30}{scoop} 30-30Z")


def coupon(w, h, tint=None):
    """Of parchment with a box for the code, or of lacquer in `tint` for the verdict."""
    tear, middle = 204, w / 2 + 92
    outline = _ticket(14, 12, w - 14, h - 18, tear)
    stub, stub_middle = box(0, 0, tear, h), (tear + 14) / 2
    if tint:
        face = _cloth(outline, tint) + sunburst(middle, h / 2 - 56, 280, .2)
    else:
        face = at(-12, -12, parchment(w + 24, h + 24)) + at(middle - 204, h / 2 - 78, field(408, 120, radius=16))
    face += clip(stub, _cloth(stub, "#6e1014") + sunburst(stub_middle, h / 2, 190, .26))
    face += laurel(stub_middle, h / 2 + 2, 176) + _present(stub_middle, h / 2, 92)
    for y, way in ((74, 1), (h - 80, -1)):
        face += at(stub_middle, y, stamp(fx("gild", use("flourish", scale=(.62, .7 * way))), 170, 60))
    face += line(f"M{tear} 36V{h - 40}", "#1c0c03", 7, .8, "0 15") + line(f"M{tear} 36V{h - 40}", "gold", 1.5, .5, "0 15")
    ink = "#e8b552" if tint else "#8a4a12"
    face += line(box(tear + 26, 38, w - tear - 72, h - 82, 14), ink, 1.6, .7)
    face += line(box(tear + 32, 44, w - tear - 84, h - 94, 9), ink, 1, .5, "5 4")
    return drop_shadow(outline, 9) + clip(outline, face) + sunken(outline, 10) + metal_edge(outline, 6, "gold")


def verdict(w, h, glyph, tint):
    sign = use("medallion", tint=tint) + emblem(glyph, 62)
    return laurel(w / 2, h / 2, w * .98) + at(w / 2, h / 2, sign, w / 190)


def _ems(words):
    wide = sum(unicodedata.east_asian_width(letter) == "W" for letter in words)
    return wide + .72 * (sum(unicodedata.category(letter) != "Mn" for letter in words) - wide)


def pennant(w, h, language):
    """It hangs from the top of the screen."""
    cloth = "M-54-86H54V52L0 76L-54 52Z"
    hanging = (drop_shadow(cloth, 6) + _cloth(cloth, "#8e1518") + clip(cloth, sunburst(0, -36, 84, .34))
               + line("M-47-86V47L0 68L47 47V-86", "#f6d483", 1, .55, "4 4") + metal_edge(cloth, 3.4, "gold")
               + _present(0, -30, 66) + use("gem", 0, 60, .4, tint="#1fb8c8")
               + at(-80, 2, ribbon(160, 50, "#1a4a80", tails=0)))
    words = PENNANT_WORDS[language]
    label = lettering(words, round(min(20, 122 / _ems(words)), 1), FACES.get(language, "PT Sans Caption"))
    return at(w / 2, h / 2, stamp(hanging, w, h) + at(.6, 26.2, f'<g fill="#0d0503">{label}</g>')
              + at(0, 25, f'<g fill="#fff1c9">{label}</g>'))


def banner(w, h, tint, treasure):
    """A hanging with room for the offer above a heap of `treasure`, or else below a game's icon."""
    cloth = box(12, 14, w - 24, h - 24, 12)
    light = sunburst(w / 2, 335, 170, .34) if treasure else sunburst(w / 2, 118, 170, .34)
    face = _cloth(cloth, tint) + light + halo(w / 2, 90 if treasure else 256, 130, 60, .2)
    face += line(box(20, 26, w - 40, h - 44, 7), "#f6d483", 1, .5, "4 4")
    if treasure:
        face += at(w / 2, 326, hoard("coins", 4), .92)
    rod = metal_edge(f"M10 15H{w - 10}", 9, "gold") + mirrored(use("stud", 11, 15, 2), w / 2)
    return (drop_shadow(cloth, 7) + clip(cloth, face) + sunken(cloth, 9) + metal_edge(cloth, 4, "gold") + rod
            + use("gem", w / 2, 15, .6, tint="#c4181e") + at(8, h - 72, button(w - 16, 66, "green", "square", ornament=0)))


def premium(w, h):
    word = f'<g fill="#ffe08a">{fx("shadow-s", lettering("PREMIUM", 27))}</g>'
    return at(0, 6, ribbon(w, h - 10, "violet", tails=0)) + at(w / 2, h / 2 - 1, word)


def small_crown(w, h):
    return cutout(crown(w / 2, h / 2 + 2, w * .9), 0, 0, w, h)
