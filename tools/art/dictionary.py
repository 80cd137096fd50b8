"""Writes the read-only dictionary database from content/dictionary/ and the installed list of countries."""

import gettext
import json
import sqlite3
from contextlib import closing
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content" / "dictionary"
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


def countries():
    """Code, Russian name and English name. country_names.json replaces names that are too formal or untranslated."""
    with ISO_RUSSIAN.open("rb") as catalogue:
        russian = gettext.GNUTranslations(catalogue).gettext
    everyday_names = read(CONTENT / "country_names.json")
    for country in read(ISO_COUNTRIES)["3166-1"]:
        code = country["alpha_2"]
        name = country.get("common_name", country["name"])
        names = {"ru": russian(name), "en": name} | everyday_names.get(code, {})
        yield code, names["ru"], names["en"]


def phrases():
    for kind in read(CONTENT / "phrases.json"):
        for phrase in kind["phrases"]:
            yield kind["type"], phrase["ru"], phrase["en"]


def write(path):
    path.unlink(missing_ok=True)
    designs = read(CONTENT / "designs.json")
    anecdotes = read(CONTENT / "anecdotes.json")
    with closing(sqlite3.connect(path)) as database, database:
        database.executescript(SCHEMA)
        database.executemany("INSERT INTO countries VALUES (?, ?, ?)", countries())
        database.executemany("INSERT INTO anecdotes VALUES (?, ?)", enumerate(anecdotes, start=1))
        database.executemany("INSERT INTO game_phrases (phrase_type, ru, en) VALUES (?, ?, ?)", phrases())
        database.executemany("INSERT INTO cards_dict VALUES (:id, :pic, :stars, :old, :type, :ver)", designs)
        database.executemany("INSERT INTO preloaded_images VALUES (:id)", designs)
