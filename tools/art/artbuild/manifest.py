"""Reads art/*/manifest.txt into the list of files to make. art/README.md describes the lines."""

import fnmatch
import importlib
import itertools
import re
import shlex
import sys
import traceback
from dataclasses import dataclass
from pathlib import PurePosixPath

from . import ART, CONTENT, ROOT, ArtError, imaging, svg
from .recipes import Copy, Link, Recipe, Task

_CHOICE = re.compile(r"\{([^{}]*)\}")
_SIZE = re.compile(r"([\d.]+)x([\d.]+)")


@dataclass(frozen=True)
class Output:
    path: str
    recipe: Recipe
    origin: str

    def matches(self, patterns):
        return not patterns or any(self.origin.startswith(f"art/{pattern}/") or fnmatch.fnmatch(self.path, pattern)
                                   for pattern in patterns)


def read_all():
    sys.path.insert(0, str(ART))
    outputs = {}
    declared = [output for file in sorted(ART.glob("*/manifest.txt")) for output in _read(file)]
    for output in declared + _content():
        first = outputs.setdefault(output.path, output)
        if first is not output:
            print(f"warning: {output.origin}: {output.path} is already made by {first.origin}", file=sys.stderr)
    return list(outputs.values())


def _content():
    files = sorted(file for file in CONTENT.rglob("*") if file.is_file())
    return [Output(str(file.relative_to(ROOT)), Copy(file), "content") for file in files]


def _read(file):
    outputs = []
    for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        origin = f"{file.relative_to(ROOT)}:{number}"
        try:
            for words in _variants(shlex.split(line)):
                outputs += [Output(path, recipe, origin) for path, recipe in _files(file.parent, *words)]
        except ArtError as error:
            raise ArtError(f"{origin}: {error}") from error
        except Exception as error:
            raise ArtError(f"{origin}: {error}\n{traceback.format_exc(limit=-2)}") from error
    return outputs


def _variants(words):
    """One list of words for each combination of the {choices} in the output's name."""
    for chosen in itertools.product(*map(_choices, _CHOICE.findall(words[0]))):
        names = (name for name, _ in chosen)
        yield [_CHOICE.sub(lambda _: next(names), words[0]),
               *(re.sub(r"\$(\d)", lambda match: chosen[int(match[1]) - 1][1], word) for word in words[1:])]


def _choices(text):
    """(name, value) pairs from "1..3", "a,b" or "a:green,b:red"."""
    if span := re.fullmatch(r"(\d+)\.\.(\d+)", text):
        return [(str(number), str(number)) for number in range(int(span[1]), int(span[2]) + 1)]
    return [(choice.split(":")[0], choice.split(":")[-1]) for choice in text.split(",")]


def _number_or_text(text):
    if re.fullmatch(r"-?\d+", text):
        return int(text)
    return float(text) if re.fullmatch(r"-?\d*\.\d+", text) else text


def _files(folder, path, source, *settings):
    size, parameters = (), {}
    for word in settings:
        if match := _SIZE.fullmatch(word):
            size = tuple(map(_number_or_text, match.groups()))
        elif "=" in word:
            name, value = word.split("=", 1)
            parameters[name] = _number_or_text(value)
        else:
            raise ArtError(f'"{word}" is neither a size nor name=value')
    only, classes = parameters.pop("only", None), parameters.pop("class", None)
    made = _evaluate(folder, source, size, parameters)
    for name, item in made.items() if isinstance(made, dict) else [("", made)]:
        file = PurePosixPath(path, name)
        if file.suffix in (".png", ".jpg") and not isinstance(item, (Copy, Link)):
            recipe = svg.picture(item, *size, classes=classes, tint=parameters.get("tint"))
            yield from _resolutions(file, recipe, only)
        else:
            yield str(file), item if isinstance(item, Recipe) else Task(imaging.verbatim, item, suffix=file.suffix)


def _evaluate(folder, source, size, parameters):
    """What a source stands for: markup, text, a recipe, or a dictionary of those by file name."""
    if source.startswith("/"):
        return Link(source)
    if source.endswith(".svg"):
        return svg.expand(folder / source, *size, **parameters)
    if ".py:" in source:
        file, function = source.split(".py:")
        module = ".".join((folder / file).resolve().relative_to(ART).parts)
        return getattr(importlib.import_module(module), function)(*size, **parameters)
    if "." in source:
        return Copy(folder / source)
    template = getattr(importlib.import_module("kit.templates"), source, None)
    if template is None:
        raise ArtError(f'there is no template "{source}"')
    return template(*size, **parameters)


def _resolutions(file, recipe, only):
    def encoded(halve):
        return Task(imaging.encode, recipe, file.suffix, halve, suffix=file.suffix)

    if only not in (None, "1x", "2x"):
        raise ArtError('"only" is 1x or 2x')
    if only or file.stem.endswith("@2x"):
        return [(str(file), encoded(halve=only == "1x"))]
    return [(str(file), encoded(halve=True)), (str(file.with_stem(file.stem + "@2x")), encoded(halve=False))]
