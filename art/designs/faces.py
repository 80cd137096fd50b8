"""Card faces, cut from the installed decks and mounted on the same warm card stock as the backs."""

import functools
import io
import threading
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw

from artbuild.recipes import ZOOM, Task, run

DECKS = Path("/usr/share/aisleriot/cards")
#: A deck's file is a grid of 13 by 5; these give a card's column by its rank and its row by the game's suit number.
COLUMNS = {"a": 0, "6": 5, "7": 6, "8": 7, "9": 8, "10": 9, "j": 10, "q": 11, "k": 12}
ROWS = {1: 1, 2: 2, 3: 0, 4: 3}
WIDTH, HEIGHT, RADIUS = 160 * ZOOM, 250 * ZOOM, 11 * ZOOM
#: Pixels dropped at each edge, with the deck's own outline.
TRIM = 4
STOCK, EDGE = "#fdf5e2", "#6b5636"

_one_deck_at_a_time = threading.Lock()


def deck(name):
    return {f"{suit}-{rank}.png": Task(_cut, DECKS / f"{name}.svgz", column, row)
            for suit, row in ROWS.items() for rank, column in COLUMNS.items()}


@functools.cache
def _grid(file):
    pixels = run("rsvg-convert", "-w", 13 * (WIDTH + 2 * TRIM), "-h", 5 * (HEIGHT + 2 * TRIM), "-b", "white", file)
    return Image.open(io.BytesIO(pixels)).convert("RGB")


@functools.cache
def _outline(inset):
    """The card's shape as a smooth mask."""
    fine = 4
    mask = Image.new("L", (WIDTH * fine, HEIGHT * fine))
    corners = (inset * fine, inset * fine, (WIDTH - inset) * fine - 1, (HEIGHT - inset) * fine - 1)
    ImageDraw.Draw(mask).rounded_rectangle(corners, (RADIUS - inset) * fine, fill=255)
    return mask.reduce(fine)


def _cut(file, column, row):
    with _one_deck_at_a_time:
        grid = _grid(file)
    x, y = column * (WIDTH + 2 * TRIM) + TRIM, row * (HEIGHT + 2 * TRIM) + TRIM
    face = ImageChops.multiply(grid.crop((x, y, x + WIDTH, y + HEIGHT)), Image.new("RGB", (WIDTH, HEIGHT), STOCK))
    card = Image.composite(face, Image.new("RGB", face.size, EDGE), _outline(ZOOM))
    card.putalpha(_outline(0))
    return card
