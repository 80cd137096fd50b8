"""The fairground booth in which the desktop's test advertisement plays."""

from artbuild.svg import cutout
from kit.parts import at, box, clip, disc, drop_shadow, fill, halo, line, metal_edge, mirrored, sunken, use
from kit.templates import panel, ribbon
from kit.treasure import laurel, sunburst


def _curtain(left, top, foot):
    """The left one, gathered to the side by a cord."""
    waist = top + (foot - top) * .66
    cloth = (f"M{left} {top}h190C{left + 180} {waist - 90:g} {left + 110} {waist - 20:g} {left + 52} {waist:g}"
             f"Q{left + 92} {foot - 50} {left + 96} {foot}H{left}Z")
    folds = ""
    for fold in range(6):
        path = (f"M{left + 14 + fold * 31} {top}C{left + 14 + fold * 29} {waist - 90:g} {left + 10 + fold * 17} "
                f"{waist - 24:g} {left + 4 + fold * 8} {waist:g}Q{left + 6 + fold * 14} {foot - 50} "
                f"{left + 6 + fold * 16} {foot}")
        folds += "".join(line(path, "#1c0204", width, .2) + at(11, 0, line(path, "#ff8a62", width * .6, .09))
                         for width in (16, 10, 4))
    cord = f"M{left} {waist - 12:g}Q{left + 24} {waist + 12:g} {left + 56} {waist:g}"
    return (drop_shadow(cloth, 12) + fill(cloth, "#8e1518") + fill(cloth, "damask", .1) + clip(cloth, folds)
            + metal_edge(cloth, 2.4, "gold") + metal_edge(cord, 7, "gold") + use("stud", left + 56, waist, 1.8))


def _valance(left, top, width):
    count = 9
    pitch = width / count
    hem = f"M{left} {top}v44" + f"q{pitch / 2:g} 44 {pitch:g} 0" * count + "v-44Z"
    beads = f"M{left} {top + 36}" + f"q{pitch / 2:g} 44 {pitch:g} 0" * count
    return (drop_shadow(hem, 8) + fill(hem, "#7a1014") + fill(hem, "dome", .7)
            + line(beads, "#f0c25c", 3, .9, "0 7") + metal_edge(hem, 3, "gold"))


def booth(w, h):
    left, top, width, height = 32, 62, w - 64, h - 186
    opening = box(left, top, width, height, 4)
    middle = h / 2 - 18
    dial = disc(w / 2, middle, 84)
    scene = (fill(opening, "#12406a") + fill(opening, "damask", .1) + fill(opening, "dome")
             + sunburst(w / 2, middle, 330, .26) + laurel(w / 2, middle + 4, 270)
             + drop_shadow(dial, 8) + fill(dial, "oxblood") + fill(dial, "dome") + halo(w / 2, middle + 50, 70, 36, .3)
             + sunken(dial, 12) + cutout(use("ring", w / 2, middle, 1.72), w / 2 - 110, middle - 110, 220, 220)
             + mirrored(_curtain(left, top, top + height), w / 2) + _valance(left, top, width))
    return (at(0, 30, panel(w, h - 30, crest=0)) + clip(opening, scene)
            + metal_edge(f"M{left} {top + height}h{width}", 5, "gold") + at(w / 2 - 270, 6, ribbon(540, 88, "amber")))
