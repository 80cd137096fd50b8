"""Pixel work for tasks that start from a finished picture."""

from PIL import Image


def crop(image, cut, size):
    """The part (x, y, w, h) of `image`, brought to `size`."""
    x, y, w, h = cut
    return image.resize(size, Image.LANCZOS, (x, y, x + w, y + h))
