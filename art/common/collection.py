"""What frames a design wherever one is shown off: in the collection, the shop and the rewards."""

from kit.parts import (at, box, clip, drop_shadow, fill, flipped, fx, halo, lacquer, line, metal_edge, mirrored,
                       sunken, use)


def _aura(outline, reach):
    return "".join(line(outline, "#ffb43c", reach * 2 * step / 6, .13) for step in range(1, 7))


def board_frame(w, h, lit):
    """Surrounds a window of 208 by 174."""
    window, edge = box(w / 2 - 102, h / 2 - 85, 204, 170, 4), box(w / 2 - 105, h / 2 - 88, 210, 176, 6)
    corners = flipped(mirrored(use("corner", w / 2 - 108, h / 2 - 91, .42), w / 2), h / 2)
    frame = (_aura(edge, 12) if lit else line(edge, "#080202", 15, .3)) + sunken(window, 7)
    return frame + metal_edge(edge, 7, "gold" if lit else "brass") + fx("gild", corners)


def tablet(w, h, lit):
    """The ledge that holds a row of five stars."""
    outline = "M-98-29H98C108-29 111-22 112-16C119-13 120-6 126 0C120 6 119 13 112 16C111 22 108 29 98 29H-98" \
              "C-108 29-111 22-112 16C-119 13-120 6-126 0C-120-6-119-13-112-16C-111-22-108-29-98-29Z"
    body = (_aura(outline, 7) if lit else drop_shadow(outline, 6)) + fx("gild", use("flourish", 0, 30, .42, 180))
    body += lacquer(outline, "green" if lit else "#3a2014") + clip(outline, fill(box(-130, -26, 260, 22), "gloss", .3))
    return at(w / 2, h / 2, body + metal_edge(outline, 4, "gold" if lit else "brass") + mirrored(use("stud", 108)))


def star(w, h, earned):
    if earned:
        return at(w / 2, h / 2 + .5, fx("shadow-s", use("star", scale=.335)))
    socket = '<use href="#star-shape" fill="#140906" stroke="url(#brass)" stroke-width="5" stroke-opacity=".6" ' \
             'stroke-linejoin="round"/><use href="#star-shape" fill="url(#dome)"/>'
    return at(w / 2, h / 2 + .5, socket, .33)


def glow(w, h):
    """Marks the chosen card."""
    edge = box(5, 5, w - 10, h - 10, 12)
    return _aura(edge, 5) + line(edge, "#ffd23e", 3.4) + line(edge, "#fff8d0", 1.2) + use("sparkle", 12, 10, .6)


def light(w, h):
    return halo(0, h / 2, w, h / 2, .45) + halo(1, h / 2, 3, h / 2, .9)
