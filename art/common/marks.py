"""Pointers and corner sashes."""

from kit.parts import at, clip, drop_shadow, emblem, fill, fx, lettering, line, metal_edge


def arrow(w, h, turn=0):
    """Points down until it is turned."""
    return at(w / 2, h / 2 - 1, fx("edge", emblem("#arrow", h * .92, turn=turn)))


def sash(w, h, tint, words, corner, metal="gold"):
    """A silk band tied across the right top ("rt") or right bottom ("rb") corner of whatever lies under the picture."""
    # Drawn level, for a corner that lies straight above 0,0, on a picture 128 across.
    band = "M-50-38H50L80-8H-80Z"
    tucks = fill("M-80-8l6 6l6-6ZM80-8l-6 6l-6-6Z", "#1c0806")
    silk = drop_shadow(band, 3) + fill(band, tint) + fill(band, "dome", .7) + fill(band, "gloss", .3)
    silk += clip(band, line("M-80-33.5H80M-80-12.5H80", "#fff3c8", .8, .5, "3 3")) + metal_edge(band, 2, metal)
    text = at(0, -23, lettering(words, 16 if len(words) > 5 else 19, "PT Sans Caption"), turn=180 * (corner == "rb"))
    text = fx("shadow-s", f'<g fill="#fff3d2" letter-spacing="1">{text}</g>')
    return at(w / 2, h / 2, tucks + silk + text, w / 128, 45 if corner == "rt" else 135)
