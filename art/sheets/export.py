"""Turns a sheet into the two files that the game reads: its picture, and its descriptor as JSON beside it."""

from artbuild.recipes import Task
from avatars.cast import portrait, stranger
from kit.brush import painting

from . import chests, named_frames, nine_slices, ranks, waiting

SHEETS = {
    "masti": (named_frames.suits, ),
    "dial": (named_frames.keypad, ),
    "num": (named_frames.digits, ),
    "smiles": (named_frames.smileys, ),
    "ranks": (ranks.sheet, ),
    "loader": (waiting.loader, ),
    "brambek": (waiting.search, stranger(), [portrait(number) for number in (1, 18, 9, 19)]),
    "chest": (chests.results_chest, ),
    "chest-light-add": (chests.chest_light, ),
    "chest-0": (chests.loot_box_shaking, ),
    "chest-1": (chests.loot_box_opening, ),
}


def _descriptor(picture):
    return picture.info["descriptor"]


def _files(name, *painter):
    picture = painting(*painter)
    return {f"{name}.png": picture, f"{name}.json": Task(_descriptor, picture, suffix=".json")}


def sheet(name):
    return _files(name, *SHEETS[name])


def every_nine_slice():
    return {
        file: recipe
        for path in nine_slices.SLICES for file, recipe in _files(path, nine_slices.sheet, path).items()
    }
