"""Recipes: cheap descriptions of a file. Each is named by a digest of all that decides its content."""

import functools
import hashlib
import inspect
import subprocess
import tempfile
from pathlib import Path

from PIL import Image

from . import CACHE, ArtError

#: Pictures are drawn at this many pixels to the unit; the kit's relief is tuned for it.
ZOOM = 2


class Recipe:
    parts = ()  # the recipes whose files this one reads
    effort = 0  # orders the work, so that the slowest does not start last
    linked = False

    def __init__(self, suffix, *identity):
        self.key = hashlib.sha256(repr((type(self).__name__, suffix, identity)).encode()).hexdigest()[:32]
        self.file = CACHE / (self.key + suffix)

    def make(self, target):
        raise ArtError(f"{self.file} is missing")


class Copy(Recipe):
    """A file of the project, as it stands."""

    def __init__(self, path):
        super().__init__("", _digest(Path(path)))
        self.file = Path(path)


class Link(Recipe):
    """An installed file, linked and not copied."""

    linked = True

    def __init__(self, path):
        super().__init__("", str(path))
        self.file = Path(path)


class Render(Recipe):
    """A finished SVG document, rasterised. It may show each of its `parts` by that part's file name."""

    def __init__(self, document, area, parts=(), zoom=ZOOM):
        super().__init__(".png", document, zoom)
        self.document, self.parts, self.zoom = document, parts, zoom
        self.effort = area * zoom * zoom * (1 + document.count("filter="))

    def make(self, target):
        # The renderer loads only pictures that lie beside the document.
        with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".svg", dir=CACHE) as source:
            source.write(self.document)
            source.flush()
            run("rsvg-convert", "--zoom", self.zoom, "--output", target, source.name)


class Task(Recipe):
    """A deferred `function(*arguments)`, which returns a Pillow image, bytes or text.

    It runs again when the function's file or an argument changes. A Path among the arguments counts by its content,
    and a recipe arrives as what it made: an RGBA image if that is a picture, else its path.
    """

    def __init__(self, function, *arguments, suffix=".png"):
        self.function, self.arguments, self.parts = function, arguments, []
        identity = _transform(arguments, self._identify)
        super().__init__(suffix, _digest(Path(inspect.getfile(function))), function.__qualname__, identity)

    def _identify(self, value):
        if isinstance(value, Recipe):
            self.parts.append(value)
            return value.key
        return _digest(value) if isinstance(value, Path) else value

    def make(self, target):
        result = self.function(*_transform(self.arguments, _load))
        if isinstance(result, Image.Image):
            result.save(target, "PNG", compress_level=1)
        else:
            target.write_bytes(result.encode() if isinstance(result, str) else result)


def run(*command):
    """Runs a program and returns what it printed."""
    result = subprocess.run([str(word) for word in command], capture_output=True)
    if result.returncode:
        raise ArtError(f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


@functools.cache
def _digest(path):
    return hashlib.sha256(path.read_bytes()).hexdigest()


def _transform(value, change):
    if isinstance(value, (list, tuple)):
        items = [_transform(item, change) for item in value]
        return items if isinstance(value, list) else tuple(items)
    if isinstance(value, dict):
        return {key: _transform(item, change) for key, item in value.items()}
    return change(value)


def _load(value):
    if not isinstance(value, Recipe):
        return value
    return Image.open(value.file).convert("RGBA") if value.file.suffix in (".png", ".jpg") else value.file
