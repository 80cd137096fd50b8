"""The two currencies, alone and large."""

from kit.parts import at, fill, line, use


def coin(w, h):
    scale = w / 100
    return use("coin", w / 2 - 1.5 * scale, h / 2 - 3 * scale, scale) + use("sparkle", w * .22, h * .2, scale * .8)


def crystal(w, h):
    """The kit's brilliant, cut deeper to stand in a tall box."""
    facets = (("M-26-50L-48-20H-22Z", "#d3a6ff"), ("M-26-50H0L-22-20Z", "#f6e8ff"), ("M0-50L-22-20H22Z", "#c489ff"),
              ("M0-50H26L22-20Z", "#9f58ee"), ("M26-50L48-20H22Z", "#7433c8"), ("M-48-20H-22L0 58Z", "#9a4dea"),
              ("M-22-20H22L0 58Z", "#7a2dd4"), ("M22-20H48L0 58Z", "#45168e"))
    stone = line("M-26-50H26L48-20L0 58L-48-20Z", "#1b0838", 4)
    stone += "".join(fill(facet, tint) + line(facet, "#f0dcff", .7, .6) for facet, tint in facets)
    stone += fill("M-22-20L10 23L0 58Z", "#ee8cff", .5) + fill("M34 2L12 15L0 58Z", "#6fd0ff", .4)
    stone += fill("M-22-20H22L-12 15Z", "gloss") + use("sparkle", -25, -45) + use("sparkle", 27, 4, .45)
    return at(w / 2, h / 2 - 2, stone, w / 101)
