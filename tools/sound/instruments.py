"""Tuned instruments take a frequency and the time for which the note rings; the others are noises."""

import numpy as np

from .waves import clock, curve, decay, fade, noise, phase

HIGHEST_PARTIAL = 9000


def struck(frequency, seconds, partials, attack):
    """Each partial is a ratio to the fundamental, a strength and the time in which it dies away."""
    turn = 2 * np.pi * frequency * clock(seconds)
    sound = sum(
        strength * decay(np.sin(ratio * turn), life)
        for ratio, strength, life in partials
        if ratio * frequency < HIGHEST_PARTIAL
    )
    return fade(sound, attack, release=seconds * 0.35)


def marimba(frequency, seconds=0.9):
    life = 0.27 * (523 / frequency) ** 0.5
    partials = [(1, 1, life), (2, 0.06, life / 2), (4, 0.24, life / 5), (9.9, 0.04, 0.012)]
    return struck(frequency, seconds, partials, 0.004)


def kalimba(frequency, seconds=1.8):
    partials = [(1, 1, 0.6), (2, 0.14, 0.3), (3, 0.05, 0.16), (5.9, 0.09, 0.035)]
    return struck(frequency, seconds, partials, 0.006)


def chime(frequency, seconds=0.9):
    partials = [(1, 0.8, 0.3), (1.003, 0.2, 0.4), (2, 0.16, 0.14), (4, 0.06, 0.05)]
    return struck(frequency, seconds, partials, 0.004)


def string(frequency, seconds=1.2):
    """Plucked with the thumb, a little way from the middle."""
    partials = [(n, np.sin(n * np.pi * 0.28) / n**1.5, 0.55 / n**0.8) for n in range(1, 11)]
    return struck(frequency, seconds, partials, 0.006)


def bass(frequency, seconds=0.7):
    """Its overtones carry the line on a tablet's small speaker."""
    partials = [(1, 1, 0.55), (2, 0.55, 0.35), (3, 0.25, 0.22), (4, 0.12, 0.14), (5, 0.04, 0.1)]
    return struck(frequency, seconds, partials, 0.012)


def pad(frequency, seconds):
    turn = 2 * np.pi * frequency * clock(seconds)
    voices = ((1, 0.6), (0.997, 0.2), (1.0035, 0.2))
    sound = sum(level * np.sin(n * tuning * turn) / n**2 for tuning, level in voices for n in range(1, 6))
    return fade(sound, seconds * 0.3, seconds * 0.35)


def flute(frequency, seconds):
    time = clock(seconds)
    vibrato = 0.005 * np.minimum(time / 0.5, 1) * np.sin(2 * np.pi * 5.2 * time)
    turn = phase(frequency * (1 + vibrato))
    return fade(np.sin(turn) + 0.22 * np.sin(2 * turn) + 0.08 * np.sin(3 * turn), 0.04, seconds * 0.4)


def wood(frequency, seconds=0.09):
    return struck(frequency, seconds, [(1, 1, seconds / 5), (2.4, 0.3, seconds / 10)], 0.002)


def bloop(seconds, *frequencies):
    """A round tone that slides through the frequencies as it dies away."""
    turn = phase(curve(seconds, *frequencies))
    return fade(decay(np.sin(turn) + 0.2 * np.sin(2 * turn), seconds / 2.5), 0.004, seconds / 3)


def rustle(seconds, low, high, seed=0):
    return fade(decay(noise(seconds, low, high, seed), seconds / 4), 0.004, seconds / 3)


def gust(seconds, *centres):
    """Air that swells and sinks while its colour moves through the centre frequencies."""
    place = curve(seconds, 0, len(centres) - 1)
    sound = sum(
        noise(seconds, centre * 0.7, centre * 1.3, seed=i) * np.maximum(1 - abs(place - i), 0) ** 0.5
        for i, centre in enumerate(centres)
    )
    return fade(sound, seconds * 0.45, seconds * 0.55)
