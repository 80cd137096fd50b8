"""The game's sounds, each modelled on the thing that makes it: paper on cloth, wood, strings, coins and glass."""

from pathlib import Path
from random import Random

from artbuild.recipes import Task

from . import synth
from .synth import burst, encoded, levelled, mix, ring

# Partials as (frequency ratio, level).
WOOD = [(1, 1), (2.3, 0.5), (3.9, 0.25)]
STRING = [(1, 1), (2, 0.55), (3, 0.35), (4, 0.2), (5, 0.08), (6, 0.06), (7, 0.03)]
COIN = [(1, 1), (1.007, 0.6), (1.73, 0.55), (2.33, 0.4), (3.91, 0.15)]
GLASS = [(1, 1), (1.003, 0.4), (2.32, 0.2), (4.25, 0.06)]

# Loudness in decibels below full scale. Ticks come dozens at a time, so each is far quieter.
LEVEL = -25
TICK_LEVEL = -36


def pitch(semitones):
    """The note that many semitones above middle C."""
    return 261.63 * 2 ** (semitones / 12)


def button(random):
    """A knuckle on a wooden table."""
    return mix([(0, 1, ring(430, WOOD, 0.014)), (0, 0.9, burst(random, 1900, 0.8, 0.0005, 0.004))])


def place_card(random):
    """A card swishes through the air, its edge snaps down, and it settles on the cloth."""
    return mix([
        (0, 0.22, burst(random, 3200, 0.6, 0.03, 0.008)),
        (0.03, 1, burst(random, 2100, 0.5, 0.0008, 0.008)),
        (0.031, 0.7, burst(random, 260, 0.8, 0.002, 0.016)),
        (0.041, 0.35, burst(random, 1200, 0.6, 0.001, 0.009)),
        (0.04, 0.13, burst(random, 2800, 0.5, 0.008, 0.025)),
    ])


def shuffle(random):
    """A riffle that speeds up, the two halves pushed together, and two taps to square the deck."""
    cards = 32
    parts = []
    time = 0.0
    for card in range(cards):
        progress = card / cards
        flick = burst(random, random.uniform(1700, 2700) + 900 * progress, 0.7, 0.0006, 0.004)
        parts.append((time, random.uniform(0.6, 1) * min(1, 0.4 + 2 * progress), flick))
        parts.append((time, 0.2, burst(random, 480, 0.9, 0.001, 0.005)))
        time += (0.024 - 0.012 * progress) * random.uniform(0.75, 1.25)
    parts.append((time, 0.24, burst(random, 3000, 0.5, 0.09, 0.03)))
    for delay, gain in (0.2, 0.7), (0.31, 0.5):
        parts.append((time + delay, gain, burst(random, 330, 1, 0.001, 0.013)))
        parts.append((time + delay, gain * 0.6, burst(random, 1500, 0.7, 0.0006, 0.005)))
    return mix(parts)


def plucked(random, notes):
    """A tune on a plucked string; `notes` are (start, semitones, fall)."""
    parts = []
    for start, semitones, fall in notes:
        parts.append((start, 1, ring(pitch(semitones), STRING, fall, attack=0.003)))
        parts.append((start, 0.25, burst(random, 2400, 0.8, 0.001, 0.004)))
    return mix(parts)


def win(random):
    """A run up the major chord, and the chord strummed."""
    run = [(0.11 * i, note, 0.13) for i, note in enumerate([7, 12, 16, 19])]
    chord = [(0.5 + 0.018 * i, note, 0.24) for i, note in enumerate([0, 12, 16, 19, 24])]
    return plucked(random, run + chord)


def lose(random):
    """Three steps down to a minor chord."""
    steps = [(0.2 * i, note, 0.16) for i, note in enumerate([7, 5, 3])]
    chord = [(0.62 + 0.03 * i, note, 0.22) for i, note in enumerate([-12, -5, 0, 3])]
    return plucked(random, steps + chord)


def clink(random, frequency, fall):
    return mix([(0, 1, ring(frequency, COIN, fall)), (0, 0.8, burst(random, 5000, 0.8, 0.0003, 0.002))])


def coin_start(random):
    """A handful of coins scooped up."""
    times = [0, 0.035, 0.06, 0.105, 0.13, 0.18]
    return mix((t, random.uniform(0.5, 1), clink(random, random.uniform(1900, 2900), 0.03)) for t in times)


def coin_tick(random):
    return clink(random, 2700, 0.014)


def coin_finish(random):
    """The last coins drop into a purse."""
    return mix([
        (0, 1.6, burst(random, 240, 1, 0.002, 0.02)),
        (0, 0.8, clink(random, 1980, 0.04)),
        (0.07, 1, clink(random, 2640, 0.08)),
        (0.125, 0.3, clink(random, 2350, 0.04)),
    ])


def chimes(notes, spacing, fall):
    return mix((spacing * i, 1, ring(pitch(note), GLASS, fall, attack=0.002)) for i, note in enumerate(notes))


def crystal_start(_):
    return chimes([24, 26, 28, 31, 33], 0.04, 0.05)


def crystal_tick(_):
    return chimes([40], 0, 0.018)


def crystal_finish(_):
    return chimes([24, 31, 36], 0.05, 0.11)


SOUNDS = {
    "button.mp3": (button, LEVEL - 3),
    "place_card.mp3": (place_card, LEVEL - 2),
    "shuffle.mp3": (shuffle, LEVEL - 2),
    "win.mp3": (win, LEVEL + 3),
    "lose.mp3": (lose, LEVEL + 2),
    "rewards/coin_start.wav": (coin_start, LEVEL - 2),
    "rewards/coin_tick.wav": (coin_tick, TICK_LEVEL),
    "rewards/coin_finish.wav": (coin_finish, LEVEL),
    "rewards/crystal_start.wav": (crystal_start, LEVEL - 2),
    "rewards/crystal_tick.wav": (crystal_tick, TICK_LEVEL),
    "rewards/crystal_finish.wav": (crystal_finish, LEVEL),
}


def render(name, _synthesiser):
    """The file `name` of SOUNDS. The name seeds its noise, so every build gives the same bytes."""
    recipe, level = SOUNDS[name]
    return encoded(levelled(recipe(Random(name)), level), Path(name).suffix)


def all_sounds():
    # The synthesiser's file is an argument only so that a change to it makes the sounds again.
    return {name: Task(render, name, Path(synth.__file__), suffix=Path(name).suffix) for name in SOUNDS}
