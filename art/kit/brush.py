"""For pictures that are composed in pixels: a part is drawn once, then placed, turned and faded many times.

Lengths are in units and images are of double size. A manifest reaches such work through `painting`.
"""

import functools
import importlib
import inspect
import tempfile
from pathlib import Path

from PIL import Image, ImageChops, ImageFilter

from artbuild import ART, svg
from artbuild.recipes import ZOOM, Task


def painting(function, *arguments):
    """The recipe for `function(*arguments)`; it is painted again when the kit or any code that it uses changes.

    The function returns an image, or an object whose `png()` gives a file's bytes.
    """
    sources = sorted(_sources(inspect.getmodule(function), {ART / "kit/kit.svg"}))
    return Task(_paint, function.__module__, function.__name__, arguments, sources)


def _paint(module, function, arguments, _sources_read):
    result = getattr(importlib.import_module(module), function)(*arguments)
    return result if isinstance(result, Image.Image) else result.png()


def _sources(module, found):
    file = Path(getattr(module, "__file__", None) or "/")
    if ART in file.parents and file not in found:
        found.add(file)
        for value in vars(module).values():
            if inspect.ismodule(value) or callable(value):
                _sources(inspect.getmodule(value), found)
    return found


@functools.cache
def _draw(width, height, body):
    with tempfile.NamedTemporaryFile(suffix=".png") as file:
        svg.picture(body, width, height).make(file.name)
        return Image.open(file.name).convert("RGBA")


def draw(width, height, body):
    """Markup as an image; the origin is the top left corner."""
    return _draw(width, height, body).copy()


def draw_centred(width, height, body):
    return draw(width, height, f'<g transform="translate({width / 2} {height / 2})">{body}</g>')


def blank(width, height):
    return Image.new("RGBA", (width * ZOOM, height * ZOOM))


def resized(picture, scale_x, scale_y=None):
    size = (max(1, round(picture.width * scale_x)), max(1, round(picture.height * (scale_y or scale_x))))
    return picture if size == picture.size else picture.resize(size, Image.LANCZOS)


def faded(picture, opacity):
    picture = picture.copy()
    picture.putalpha(picture.getchannel("A").point(lambda alpha: round(alpha * max(0, min(1, opacity)))))
    return picture


def tinted(picture, colour):
    return ImageChops.multiply(picture, Image.new("RGBA", picture.size, colour))


def place(canvas, picture, x, y, scale=1, turn=0, opacity=1):
    """Lays `picture` on `canvas` with its centre at x, y, turned clockwise by `turn` degrees."""
    picture = resized(picture, *scale) if isinstance(scale, tuple) else resized(picture, scale)
    if turn:
        picture = picture.rotate(-turn, Image.BICUBIC, expand=True)
    if opacity < 1:
        picture = faded(picture, opacity)
    left, top = round(x * ZOOM - picture.width / 2), round(y * ZOOM - picture.height / 2)
    canvas.alpha_composite(picture, (max(left, 0), max(top, 0)), (max(-left, 0), max(-top, 0)))
    return canvas


def shadowed(picture, blur=1.5, drop=1.5, opacity=0.7):
    shadow = Image.new("RGBA", picture.size, "#120502")
    alpha = picture.getchannel("A").filter(ImageFilter.GaussianBlur(blur * ZOOM))
    shadow.putalpha(alpha.transform(picture.size, Image.AFFINE, (1, 0, -drop * ZOOM * 0.4, 0, 1, -drop * ZOOM)))
    return Image.alpha_composite(faded(shadow, opacity), picture)
