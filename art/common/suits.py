"""The suit signs as enamel in a gold setting, so that the black ones show on dark ground too."""

from kit.parts import at, fx, halo, mirrored, room, use

ENAMEL = {"heart": "#d01c22", "diamond": "#d01c22", "spade": "#15151c", "club": "#15151c"}


def enamel(w, h, suit):
    setting = f'<use href="#{suit}" fill="#c4862a" stroke="url(#gold)" stroke-width="13" stroke-linejoin="round"/>'
    face = (f'<use href="#{suit}" fill="{ENAMEL[suit]}"/><use href="#{suit}" fill="url(#gloss)" opacity=".16"/>'
            f'<use href="#{suit}" fill="url(#dome)" opacity=".5"/>')
    scale = min(w, h) / 126
    sign = fx("bevel-s shadow-s", at(0, 0, setting + room(-60, -62, 120, 124), scale))
    return at(w / 2 - .3, h / 2 - .5, sign + fx("bevel", at(0, 0, face, scale * .97)))


def strip(w, h):
    """All four between sprigs, to crown a window."""
    size = h * .84
    signs = "".join(at(w / 2 + (index - 2) * size * .94, (h - size) / 2, enamel(size, size, suit))
                    for index, suit in enumerate(("spade", "heart", "club", "diamond")))
    sprigs = fx("gild", mirrored(use("sprig", w / 2 + size * 1.75, h * .6, .5), w / 2))
    return halo(w / 2, h / 2, w / 2, h / 2, .8, "pool") + sprigs + signs
