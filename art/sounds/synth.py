"""A small synthesiser. A signal is a list of samples; times are in seconds and frequencies in hertz."""

import math
import struct
import subprocess
import tempfile

RATE = 44100
PEAK_LIMIT = 0.7
# The ear sums a sound's energy over roughly this long, so a click and a chord can be compared by it.
LOUDNESS_WINDOW = 0.1


def samples(seconds):
    return round(seconds * RATE)


def decay(signal, attack, fall):
    """Swells over `attack`, then drops by a factor of e in every `fall`."""
    rise, drop = attack * RATE, fall * RATE
    return [x * (i / rise if i < rise else math.exp((rise - i) / drop)) for i, x in enumerate(signal)]


def band_pass(signal, centre, q):
    angle = 2 * math.pi * centre / RATE
    alpha = math.sin(angle) / (2 * q)
    feedback = 2 * math.cos(angle)
    x1 = x2 = y1 = y2 = 0.0
    out = []
    for x in signal:
        y = (alpha * (x - x2) + feedback * y1 - (1 - alpha) * y2) / (1 + alpha)
        x1, x2, y1, y2 = x, x1, y, y1
        out.append(y)
    return out


def burst(random, centre, q, attack, fall):
    """A puff of noise around `centre`: paper, cloth, or the contact of two hard things."""
    noise = [random.uniform(-1, 1) for _ in range(samples(attack + 7 * fall))]
    band = band_pass(band_pass(noise, centre, q), centre, q)
    peak = max(map(abs, band))
    return decay([x / peak for x in band], attack, fall)


def ring(pitch, partials, fall, attack=0.001):
    """A struck or plucked body. `partials` are (frequency ratio, level); the higher ones die sooner."""

    def partial(ratio):
        step = 2 * math.pi * pitch * ratio / RATE
        own_fall = fall / math.sqrt(ratio)
        return decay([math.sin(step * i) for i in range(samples(attack + 7 * own_fall))], attack, own_fall)

    return mix((0, level, partial(ratio)) for ratio, level in partials if pitch * ratio < RATE * 0.4)


def mix(parts):
    """Adds up (start, gain, signal) triples."""
    out = []
    for start, gain, signal in parts:
        offset = samples(start)
        out.extend([0.0] * (offset + len(signal) - len(out)))
        for i, x in enumerate(signal, offset):
            out[i] += gain * x
    return out


def levelled(signal, decibels):
    """Scales the loudest stretch to `decibels` below full scale, or as near as the peak limit allows."""
    window = samples(LOUDNESS_WINDOW)
    energy = loudest = 0.0
    for i, x in enumerate(signal):
        energy += x * x - (signal[i - window] ** 2 if i >= window else 0)
        loudest = max(loudest, energy)
    gain = min(10 ** (decibels / 20) / math.sqrt(loudest / window), PEAK_LIMIT / max(map(abs, signal)))
    return [gain * x for x in signal]


def encoded(signal, suffix):
    """The bytes of a mono ".wav" or ".mp3" file."""
    raw = ["-t", "raw", "-r", str(RATE), "-c", "1", "-e", "signed", "-b", "16", "-L", "-"]
    quality = ["-C", "128"] if suffix == ".mp3" else []
    data = struct.pack(f"<{len(signal)}h", *(round(x * 32767) for x in signal))
    # Through a pipe, sox could not go back to write the length into the header.
    with tempfile.NamedTemporaryFile(suffix=suffix) as file:
        subprocess.run(["sox", "-R", *raw, *quality, file.name], input=data, check=True)
        return file.read()
