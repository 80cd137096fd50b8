"""What turns while the player waits: the loader, and the search for opponents."""

from PIL import Image, ImageDraw

from kit.brush import ZOOM, blank, draw_centred, place, resized, shadowed
from kit.parts import fx, use
from kit.shapes import polar, rect, shape

from .atlas import by_rows, grid, numbered, shelves
from .named_frames import SUIT_INKS

LOADER_CELL = 64
FIRST_BEAT = [52, 54, 56, 56, 58, 58, 60, 60, 60, 58, 58, 56, 54, 52, 52, 48, 46, 46, 46]
LATER_BEAT = [46, 46, 48, 50, 50, 52, 52, 54, 54, 54, 52, 52, 50, 50, 48, 48, 46, 46, 46, 46]
LOADER_SIZES = FIRST_BEAT + LATER_BEAT * 3 + [48, 50]
# The frames at which the medal stands edge-on and comes round with the next suit.
FLIPS = (17.5, 37.5, 57.5, 77.5)


def _loader_frame(step, size):
    beads = "".join('<circle cx="{:.1f}" cy="{:.1f}" '.format(*polar(52, -i * 15)) +
                    f'r="{6.4 - i * 0.3}" fill="#fff6cf" opacity="{1 - i / 14}"/>' for i in range(13))
    comet = draw_centred(128, 128, '<circle cx="52" r="12" fill="url(#lamp)"/>' + beads)
    rim = draw_centred(
        128, 128,
        '<circle r="50" fill="#0b302f"/>' + fx("bevel",
                                               ('<circle r="52" fill="none" stroke="#b98b3e" stroke-width="20"/>')) +
        '<circle r="52" fill="none" stroke="#3a1c06" stroke-width="11"/>')
    suit = ("club", "heart", "spade", "diamond")[sum(step > flip for flip in FLIPS) % 4]
    medal = draw_centred(
        128, 128,
        fx("bevel", '<circle r="42" fill="#f6e6bd"/>') +
        fx("shadow-s", fx("bevel", use(suit, scale=0.54, tint=SUIT_INKS[suit]))))
    place(rim, medal, 64, 64, (min(1, min(abs(step - flip) for flip in FLIPS) / 3.5), 1))
    rim.alpha_composite(comet.rotate(-step * 720 / len(LOADER_SIZES), Image.BICUBIC))
    height = 54 if step == 13 else size
    return place(blank(size, height), rim, size / 2, height / 2, (size - 1) / 128)


def loader():
    sheet = shelves((500, 500), [_loader_frame(*entry) for entry in enumerate(LOADER_SIZES)], numbered(81))
    for frame in sheet.frames:
        frame.update(sourceX=(LOADER_CELL - frame["width"]) // 2,
                     sourceY=(LOADER_CELL - frame["height"]) // 2 + 1,
                     sourceWidth=LOADER_CELL,
                     sourceHeight=LOADER_CELL)
    return sheet


SEARCH_CELL, TABLE, ORBIT, LENS, POWER = (365, 324), (171, 150), (104, 84), 50, 1.35


def _disc(picture):
    mask = Image.new("L", (picture.width * 4, picture.height * 4))
    ImageDraw.Draw(mask).ellipse((0, 0, *mask.size), 255)
    return Image.composite(picture, Image.new("RGBA", picture.size), mask.resize(picture.size, Image.BOX))


def _on_orbit(degrees):
    across, down = polar(1, degrees)
    return TABLE[0] + ORBIT[0] * across, TABLE[1] + ORBIT[1] * down


def _table(faces):

    def oval(radius, paint):
        return f'<ellipse rx="{radius}" ry="{radius * 0.8}" fill="{paint}"/>'

    cards = "".join(f'<g transform="rotate({turn} 0 42)">' + fx("shadow-s", rect(-17, -25, 34, 50, 4, "#fdf5e2")) +
                    use(suit, scale=0.22, tint=SUIT_INKS[suit]) + "</g>"
                    for suit, turn in (("heart", -24), ("diamond", 24), ("club", 0)))
    top = draw_centred(
        300, 250,
        fx("shadow", fx("bevel-l", oval(124, "#6e1618"))) + fx("bevel-s", oval(111, "url(#gold)")) +
        fx("inset",
           oval(107, "#0f5a50") + oval(107, "url(#baize)") + oval(107, "url(#dome)")) +
        f'<g opacity=".22">{use("wreath", scale=(0.66, 0.52), tint="#f6d483")}</g>' + cards)
    scene, ring = place(blank(*SEARCH_CELL), top, *TABLE), shadowed(draw_centred(140, 140, use("ring")), 3, 4)
    for seat, face in enumerate(faces):
        place(scene, _disc(resized(face, 70 * ZOOM / face.width)), *_on_orbit(seat * 90))
        place(scene, ring, *_on_orbit(seat * 90), 0.7)
    return scene


def search(stranger, portraits):
    """A magnifying glass goes round a table of strangers, and finds a face in each."""
    handle = (fx("bevel-l", rect(72, -9, 48, 18, 9, "#7a1a18")) + fx(
        "bevel",
        rect(52, -5, 18, 10, 2, "url(#gold)") + rect(66, -10, 9, 20, 3, "url(#gold)") +
        rect(112, -10, 8, 20, 4, "url(#gold)")))
    glass = draw_centred(
        220, 220,
        shape("M-43-6A44 44 0 0 1 24-37Q-22-36-43-6Z", "#fff0cc", 'opacity=".35"') +
        fx("shadow", f'<g transform="rotate(45) scale(.92)">{handle}</g>' + use("ring", scale=1.03)) +
        use("sparkle", -36, -40))
    strangers, players = _table([stranger] * 4), _table(portraits)
    frames = []
    for step in range(25):
        x, y = _on_orbit(step * 360 / 25 - 90)
        seen = players.crop(
            [round(edge * ZOOM) for reach in (-LENS / POWER, LENS / POWER) for edge in (x + reach, y + reach)])
        picture = place(strangers.copy(), _disc(seen.resize((2 * LENS * ZOOM, ) * 2, Image.BICUBIC)), x, y)
        frames.append(place(picture, glass, x, y))
    sheet = grid((1839, 1634), 3, 2, by_rows(25, 5), frames, numbered(26, digits=2))
    sheet.frames.append(sheet.frames[0])
    return sheet
