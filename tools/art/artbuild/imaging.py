"""Pixel work that tasks share. Any edit here encodes every picture again, so keep it small."""

import io

from PIL import Image

from .recipes import ZOOM

JPEG_QUALITY = 88


def encode(image, suffix, halve):
    """The bytes of a finished picture, at the size it was drawn or at half of that."""
    if suffix == ".jpg":
        image = image.convert("RGB")
    if halve:
        # A box filter keeps the frames of a sheet from bleeding into each other.
        image = image.reduce(ZOOM)
    file = io.BytesIO()
    if suffix == ".jpg":
        image.save(file, "JPEG", quality=JPEG_QUALITY, subsampling=0)
    else:
        image.save(file, "PNG", compress_level=4)
    return file.getvalue()


def paste(width, height, placed):
    """A clear canvas with each (image, x, y) laid over it. Lengths are in units."""
    canvas = Image.new("RGBA", (round(width * ZOOM), round(height * ZOOM)))
    for image, x, y in placed:
        canvas.alpha_composite(image, (round(x * ZOOM), round(y * ZOOM)))
    return canvas


def verbatim(content):
    return content
