"""The arched niche in which a reward or an article of the shop is put on show."""

from artbuild.svg import cutout
from kit.parts import box, clip, drop_shadow, fill, fx, line, mirrored, sunken, use
from kit.treasure import sunburst


def arch(x, y, w, h):
    """The outline of a tablet whose top rises to a keel."""

    def point(across, down):
        return f"{x + w * across:g} {y + w * down:g}"

    return (f"M{point(0, .23)}Q{point(0, .16)} {point(.07, .15)}C{point(.1, -.01)} {point(.36, .1)} {point(.5, 0)}"
            f"C{point(.64, .1)} {point(.9, -.01)} {point(.93, .15)}Q{point(1, .16)} {point(1, .23)}"
            f"V{y + h - 14}q0 14-14 14H{x + 14}q-14 0-14-14Z")


def niche(w, h, tint, focus, ledge, margin=12, window=""):
    """Velvet lit at the height `focus`, above a dark apron for words that begins at `ledge`.

    `window` is an outline left clear, for a picture that lies behind.
    """
    outline, inside = arch(margin, 12, w - 2 * margin, h - 24), w - 2 * margin
    apron = box(margin, ledge, inside, h - ledge)
    face = (fill(outline, tint) + fill(outline, "damask", 0.12) + fill(outline, "dome") +
            sunburst(w / 2, focus, inside * 0.7, 0.24) + fill(box(margin, ledge - 40, inside, 40), "shade", 0.6) +
            fill(apron, "#3a1e10") + fill(apron, "damask", 0.14) + fill(apron, "shade", 0.8) +
            line(f"M{margin} {ledge}h{inside}", "#120502", 5, 0.7) + line(f"M{margin} {ledge}h{inside}", "#c9964a", 2))
    corners = mirrored(use("corner", margin + 1, h - 13, (0.4, -0.4)), w / 2)
    rim = fx("bevel", line(outline, "gold", 7)) + fx("gild", corners + use("diamond", w / 2, 19, (0.36, 0.32)))
    body = drop_shadow(outline, 6) + clip(outline, face) + sunken(outline, 13)
    if window:
        body = (
            f'<mask id="window">{fill(box(0, 0, w, h), "#fff")}{fill(window, "#000")}</mask>'
            f'<g mask="url(#window)">{body}</g>'
            + sunken(window, 8) + fx("bevel", line(window, "gold", 6)))
    return body + cutout(rim, 0, 0, w, h) + use("gem", w / 2, 19, 0.5, tint="#c4181e")
