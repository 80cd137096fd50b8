"""Sprite sheets: a picture, and the descriptor that says where its frames lie."""

import io
import json
import math
from dataclasses import dataclass

from PIL import Image, ImageEnhance, PngImagePlugin

from kit.brush import ZOOM, blank


@dataclass
class Sheet:
    picture: Image.Image
    frames: list
    names: list

    def descriptor(self):
        return {
            "sheetContentWidth": self.picture.width // ZOOM,
            "sheetContentHeight": self.picture.height // ZOOM,
            "frames": self.frames,
            "frameIndex": {name: number
                           for number, name in enumerate(self.names, 1)},
        }

    def png(self):
        """The descriptor travels inside the picture, so that one cached file serves both."""
        notes, file = PngImagePlugin.PngInfo(), io.BytesIO()
        notes.add_text("descriptor", json.dumps(self.descriptor()))
        self.picture.save(file, "PNG", pnginfo=notes, compress_level=1)
        return file.getvalue()


def frame(x, y, width, height):
    return {"x": x, "y": y, "width": width, "height": height}


def numbered(count, first=1, digits=1):
    return [str(number).zfill(digits) for number in range(first, first + count)]


def by_rows(count, columns):
    return [(i % columns, i // columns) for i in range(count)]


def by_columns(count, rows):
    return [(i // rows, i % rows) for i in range(count)]


def grid(size, margin, gap, cells, pictures, names):
    """Picture n goes into the (column, row) that is cell n."""
    sheet = Sheet(blank(*size), [], names)
    for (column, row), picture in zip(cells, pictures, strict=True):
        width, height = picture.width // ZOOM, picture.height // ZOOM
        x, y = margin + column * (width + gap), margin + row * (height + gap)
        assert x + width <= size[0] and y + height <= size[1]
        sheet.picture.paste(picture, (x * ZOOM, y * ZOOM))
        sheet.frames.append(frame(x, y, width, height))
    return sheet


def shelves(size, pictures, names):
    """Pictures of unequal sizes, tallest first, side by side. Each must bring its own clear border."""
    sheet = Sheet(blank(*size), [None] * len(pictures), names)
    x = y = next_shelf = 0
    for index, picture in sorted(enumerate(pictures), key=lambda entry: -entry[1].height):
        width, height = picture.width // ZOOM, picture.height // ZOOM
        if x + width > size[0]:
            x, y = 0, next_shelf
        next_shelf = max(next_shelf, y + height)
        assert next_shelf <= size[1]
        sheet.picture.paste(picture, (x * ZOOM, y * ZOOM))
        sheet.frames[index] = frame(x, y, width, height)
        x += width
    return sheet


def _prepare_for_stretching(picture, start, length, sheen):
    """Makes the middle columns alike, then swells their light towards the centre, where the lamp catches a long face.

    One more column on each side is levelled too, since filtering reads past a frame's edge.
    """
    left, count = start * ZOOM - 1, length * ZOOM + 2
    column = picture.crop((left, 0, left + count, picture.height)).resize((1, picture.height), Image.BOX)
    for i in range(count):
        along = min(max((i - 1) / (count - 3), 0), 1)
        picture.paste(ImageEnhance.Brightness(column).enhance(1 + sheen * math.sin(math.pi * along)), (left + i, 0))
    return picture.transpose(Image.TRANSPOSE)


def nine_slice(picture, columns, rows, sheen):
    assert picture.size == (sum(columns) * ZOOM, sum(rows) * ZOOM)
    picture = _prepare_for_stretching(picture, *columns[:2], sheen)
    picture = _prepare_for_stretching(picture, *rows[:2], sheen / 2)
    frames = [frame(sum(columns[:c]), sum(rows[:r]), columns[c], rows[r]) for r in range(3) for c in range(3)]
    return Sheet(picture, frames, numbered(9))
