"""The read-only dictionary database, made from content/dictionary/ and the installed list of countries."""

import gettext
import json
import sqlite3
from contextlib import closing
from pathlib import Path

from artbuild import CONTENT
from artbuild.recipes import Task

ISO_COUNTRIES = Path("/usr/share/iso-codes/json/iso_3166-1.json")
ISO_RUSSIAN = Path("/usr/share/locale/ru/LC_MESSAGES/iso_3166-1.mo")

SCHEMA = """
CREATE TABLE countries (upper TEXT PRIMARY KEY, name_ru TEXT NOT NULL, name_en TEXT NOT NULL);
CREATE TABLE anecdotes (id INTEGER PRIMARY KEY, text TEXT NOT NULL);
CREATE TABLE game_phrases (id INTEGER PRIMARY KEY, phrase_type INTEGER NOT NULL, ru TEXT NOT NULL, en TEXT NOT NULL);
CREATE TABLE cards_dict (id INTEGER PRIMARY KEY, pic TEXT, stars INTEGER, old INTEGER, type INTEGER, ver TEXT);
CREATE TABLE preloaded_images (id INTEGER PRIMARY KEY);
"""


def read(path):
    return json.loads(path.read_text(encoding="utf-8"))


def countries(iso_list, iso_russian, overrides):
    """Code, Russian name and English name. `overrides` replaces the names that are too formal or untranslated."""
    with iso_russian.open("rb") as catalogue:
        russian = gettext.GNUTranslations(catalogue).gettext
    everyday_names = read(overrides)
    for country in read(iso_list)["3166-1"]:
        code = country["alpha_2"]
        name = country.get("common_name", country["name"])
        names = {"ru": russian(name), "en": name} | everyday_names.get(code, {})
        yield code, names["ru"], names["en"]


def phrases(file):
    for kind in read(file):
        for phrase in kind["phrases"]:
            yield kind["type"], phrase["ru"], phrase["en"]


def fill(iso_list, iso_russian, country_names, anecdotes, table_talk, designs):
    with closing(sqlite3.connect(":memory:")) as database:
        database.executescript(SCHEMA)
        database.executemany("INSERT INTO countries VALUES (?, ?, ?)", countries(iso_list, iso_russian, country_names))
        database.executemany("INSERT INTO anecdotes VALUES (?, ?)", enumerate(read(anecdotes), start=1))
        database.executemany("INSERT INTO game_phrases (phrase_type, ru, en) VALUES (?, ?, ?)", phrases(table_talk))
        database.executemany("INSERT INTO cards_dict VALUES (:id, :pic, :stars, :old, :type, :ver)", read(designs))
        database.executemany("INSERT INTO preloaded_images VALUES (:id)", read(designs))
        database.commit()
        return database.serialize()


def dictionary():
    rows = [CONTENT / "dictionary" / f"{name}.json" for name in ("country_names", "anecdotes", "phrases", "designs")]
    return Task(fill, ISO_COUNTRIES, ISO_RUSSIAN, *rows, suffix=".db")
