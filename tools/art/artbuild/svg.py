"""Turns markup and source files into whole SVG documents that carry just the pieces of the kit they use."""

import functools
import math
import re
import xml.etree.ElementTree as ElementTree

from . import ART, ArtError, imaging
from .recipes import ZOOM, Recipe, Render, Task

TINTS = {"amber": "#a04a10", "green": "#23782a", "blue": "#1a5796", "red": "#9c1a1c", "violet": "#5f2f92",
         "teal": "#0f5a50", "grey": "#524c47", "black": "#1c1412", "panel": "#0b302f", "oxblood": "#4c0b0e",
         "umber": "#2c1a12"}

_ROOT_TAG = re.compile(r"<svg\b([^>]*)>")
_ATTRIBUTE = re.compile(r'([\w:-]+)="([^"]*)"')
_REFERENCE = re.compile(r'(?:url\(|href=")#([\w-]+)')
_EXPRESSION = re.compile(r"\{\{(.+?)\}\}", re.DOTALL)
_DEFAULTS = re.compile(r"<!--\s*defaults:(.*?)-->", re.DOTALL)
_IGNORED = re.compile(r'<!--.*?-->|<\?xml.*?\?>|<xi:include href="kit.svg"/>', re.DOTALL)
_EMBEDDED = re.compile(r'href="([0-9a-f]{32})\.png"')

_embedded = {}


def colour(tint):
    """A tint's name as a colour; anything else is taken to be a colour already."""
    return TINTS.get(tint, tint)


def picture(source, w=None, h=None, classes=None, tint=None, zoom=ZOOM):
    """The recipe for a whole <svg> document, or for bare markup on a canvas of `w` by `h`. A recipe passes through."""
    if isinstance(source, Recipe):
        return source
    body, attributes = _IGNORED.sub("", source).strip(), {}
    if root := _ROOT_TAG.match(body):
        attributes = dict(_ATTRIBUTE.findall(root[1]))
        body = body[root.end():body.rindex("</svg>")]
    if w is not None:
        if "width" in attributes:
            attributes.setdefault("viewBox", f"0 0 {attributes['width']} {attributes['height']}")
        attributes.update(width=f"{w:g}", height=f"{h:g}")
    if "width" not in attributes:
        raise ArtError("the picture has no size")
    if classes:
        attributes["class"] = classes
    if tint:
        attributes["style"] = f"color:{colour(tint)}"
    attributes["xmlns"] = "http://www.w3.org/2000/svg"
    header = " ".join(f'{name}="{value}"' for name, value in attributes.items())
    parts = [_embedded[key] for key in dict.fromkeys(_EMBEDDED.findall(body))]
    area = float(attributes["width"]) * float(attributes["height"])
    return Render(f"<svg {header}>{_kit_for(body)}{body}</svg>", area, parts, zoom)


def expand(path, w=None, h=None, **parameters):
    """The text of a source file with each {{ expression }} replaced by its value."""
    from kit import templates  # the kit builds on this module

    text = path.read_text(encoding="utf-8")
    names = {**vars(math), **vars(templates)}
    for defaults in _DEFAULTS.findall(text):
        names.update(eval(f"dict({defaults.strip()})", names))
    names.update(parameters, w=w, h=h)
    if w is None:
        attributes = dict(_ATTRIBUTE.findall(_ROOT_TAG.search(text)[1]))
        names.update(w=float(attributes["width"]), h=float(attributes["height"]))
    return _EXPRESSION.sub(lambda match: _spell(eval(f"({match[1]})", names)), _IGNORED.sub("", text))


def embed(recipe, x, y, w, h):
    """Markup that shows another recipe's picture in the given box."""
    _embedded[recipe.key] = recipe
    return f'<image href="{recipe.key}.png" x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" ' \
           'preserveAspectRatio="none"/>'


def cutout(markup, x, y, w, h):
    """The same as `markup` within the box, but drawn on a canvas of its own: filters cost by the canvas."""
    return embed(picture(f'<g transform="translate({-x:g} {-y:g})">{markup}</g>', w, h), x, y, w, h)


def sheet(w, h, placed):
    """The recipe for a sheet of `w` by `h` with each (picture, x, y) on it."""
    return Task(imaging.paste, w, h, [(picture(frame), x, y) for frame, x, y in placed])


def grid(w, h, frames, frame_w, frame_h):
    """The recipe for a sheet of equal frames (markup or recipes), packed in reading order."""
    columns = int(w // frame_w)
    return sheet(w, h, [(picture(frame, frame_w, frame_h), index % columns * frame_w, index // columns * frame_h)
                        for index, frame in enumerate(frames)])


def _spell(value):
    if isinstance(value, float):
        return f"{value:g}"
    return str(value) if isinstance(value, (str, int)) else "".join(_spell(item) for item in value)


@functools.cache
def _kit():
    """The kit's style sheet, and for each id the definition that holds it with the ids which that refers to."""
    root = ElementTree.fromstring((ART / "kit/kit.svg").read_text().replace(' xmlns="http://www.w3.org/2000/svg"', ""))
    definitions = {}
    for element in root.find("defs"):
        markup = ElementTree.tostring(element, encoding="unicode").strip()
        definitions[element.get("id")] = (markup, _REFERENCE.findall(markup))
    return f"<style>{root.find('style').text}</style>", definitions


def _kit_for(body):
    """Leaving out what `body` does not use means that an edit to the kit redraws only what it affects."""
    style, definitions = _kit()
    own = set(re.findall(r'\bid="([^"]+)"', body))
    used, wanted = {}, list(dict.fromkeys(_REFERENCE.findall(body)))
    while wanted:
        name = wanted.pop()
        if name in used or name in own:
            continue
        if name not in definitions:
            raise ArtError(f"neither the picture nor the kit defines #{name}")
        used[name], references = definitions[name]
        wanted += references
    return f"{style}<defs>{''.join(used.values())}</defs>"
