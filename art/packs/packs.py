"""What the shop sells besides designs: packs of coins and crystals, and the premium tiers."""

from kit.parts import at, emblem, fx, use
from kit.showcase import niche
from kit.templates import ribbon
from kit.treasure import TIERS, card_back, coin, crown, crystal, fan, glint, hoard, laurel, stack, sunburst
from rewards.marks import cast_words

VELVETS = {"coins": "#7a1618", "crystals": "#174a80", "free": "#1f6426"}
# From the top of a pack: the goods are centred at 140; the amount and the price stand on the apron from 250 down.
GOODS, APRON = 140, 250


def pack(w, h, kind, level):
    return niche(w, h, VELVETS[kind], GOODS, APRON) + at(w / 2, GOODS + 8, hoard(kind, level), 0.94)


def free_coins(w, h):
    video = use("medallion", tint="#1a5796") + at(3, 0, emblem("play", 84))
    return (niche(w, h, VELVETS["free"], GOODS, APRON) + at(w / 2, GOODS - 14, video) +
            at(w / 2, GOODS + 82,
               stack(-62, 0, 6, 56) + stack(62, 0, 4, 56) + coin(-22, -18, 52, -14) + coin(22, -14, 46, 12)))


def stage(w, h, level):
    return at(w / 2, h / 2, hoard("coins", level), w / 228)


def tier_emblem(w, h, tier):
    rank = list(TIERS).index(tier)
    shield = use("medallion", scale=1.15, tint=TIERS[tier][1])
    stars = "".join(use("star", (i - rank / 2) * 34, 62 - abs(i - rank / 2) * 7, 0.34) for i in range(rank + 1))
    return at(w / 2, h / 2, (sunburst(0, 0, 100, 0.4) if rank == 2 else "") + (laurel(0, 2, 190) if rank else "") +
              shield + crown(0, -4, 104, tier) + stars, w / 200)


def tier_ribbon(w, h, tier):
    name = {"prem": "PREMIUM", "vip": "VIP", "elite": "ELITE"}[tier]
    return ribbon(w, h, TIERS[tier][1]) + at(w / 2, h * 0.42, cast_words(name, h * 0.34))


def _beside(main, mark, tint=None):
    return main + at(15, 14, emblem(mark, 30, tint))


FEATURES = {
    "01":
    lambda: stack(10, 22, 5, 36) + coin(-9, 6, 38, -12),
    "02":
    lambda: crystal(14, 12, 28, 20) + crystal(-5, 0, 48, -8),
    "03":
    lambda: coin(-6, -6, 44) + at(11, 14, fx("edge", emblem("'×2", 30, "#fff0cc"))),
    "04":
    lambda: emblem("scale-balance", 54),
    "05":
    lambda: _beside(coin(-5, -5, 44), "undo-variant", "#86d243"),
    "06":
    lambda: _beside(use("star", -4, -3, 0.46), "arrow-up-bold", "#86d243"),
    "07":
    lambda: _beside(fan(-3, -4, 40, [card_back("blue"), card_back("red")], 22), "eye", "#fff0cc"),
    "no-ads":
    lambda: emblem("television", 36) + emblem("block-helper", 54, "#e0342c"),
    "nick-color":
    lambda: emblem("palette", 58) + "".join(
        use("gem", x, y, 0.4, tint=tint)
        for x, y, tint in ((-13, -4, "#e01c24"), (-6, -13, "#19b866"), (6, -13, "#2a7ae0"), (13, -4, "#a850f0"))),
    "bonus-to-rewards":
    lambda: _beside(at(-3, -3, emblem("gift", 50)), "plus", "#86d243"),
    "cover-of-the-week":
    lambda: fan(0, 0, 46, [card_back("green"), card_back("violet")], 20) + glint(16, -16, 0.6),
    "auto-collection":
    lambda: emblem("autorenew", 62, "#86d243") + coin(0, 0, 24),
    "anonymous":
    lambda: emblem("incognito", 54),
    "tables-on-top":
    lambda: emblem("format-vertical-align-top", 56),
    "additional-gifts":
    lambda: at(0, 0, emblem("gift", 54, "#c8383a")) + glint(16, -16, 0.6),
}


def feature_icons(w, h):
    return {f"{name}.png": at(w / 2, h / 2, draw()) for name, draw in FEATURES.items()}
