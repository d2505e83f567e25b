"""A small creature's voice: the overtones of one pitch, shaped by the resonances of a mouth."""

from typing import NamedTuple

import numpy as np

from .waves import RATE, fade, noise, phase, samples


class Phone(NamedTuple):
    mouth: str
    seconds: float
    formants: tuple
    voicing: float
    breath: float = 0


PHONES = {
    "a": Phone("D", 0.15, (1000, 1600, 3300), 1),
    "e": Phone("C", 0.14, (680, 2400, 3400), 0.9),
    "i": Phone("B", 0.12, (420, 2950, 3700), 0.8),
    "o": Phone("E", 0.15, (640, 1080, 3200), 0.95),
    "u": Phone("F", 0.14, (440, 950, 3100), 0.8),
    "b": Phone("A", 0.07, (280, 900, 2700), 0.06),
    "m": Phone("A", 0.08, (300, 1150, 2800), 0.35),
    "d": Phone("B", 0.06, (300, 2100, 3400), 0.06, 0.03),
    "n": Phone("B", 0.07, (320, 1900, 3200), 0.35),
    "l": Phone("H", 0.07, (420, 1500, 3500), 0.5),
    "v": Phone("G", 0.07, (330, 1300, 2900), 0.22, 0.08),
    "w": Phone("F", 0.07, (360, 760, 2900), 0.45),
    "y": Phone("B", 0.07, (340, 3000, 3800), 0.5),
    "h": Phone("C", 0.05, (680, 2200, 3400), 0, 0.14),
    "_": Phone("X", 0.14, (600, 1600, 3300), 0),
}
FORMANT_SHAPES = ((170, 1), (230, 0.55), (320, 0.16))  # width and strength
OVERTONES = 14


def spell(syllables, pace=1):
    """The phones of syllables, each as (phone, seconds, frequency).

    A syllable is its letters and its pitch, as in "ba:420". A doubled vowel is long, and "_" is a pause.
    """
    spelt = []
    for syllable in syllables.split():
        letters, _, frequency = syllable.partition(":")
        spelt += [(PHONES[letter], PHONES[letter].seconds / pace, frequency) for letter in letters]
    return spelt


def glide(values, lengths, seconds):
    """Holds each value for its number of samples, and takes `seconds` to slide to the next."""
    window = np.hanning(samples(seconds) | 1)
    steps = np.pad(np.repeat(values, lengths), len(window) // 2, mode="edge")
    return np.convolve(steps, window / window.sum(), mode="valid")


def intonation(frequencies, lengths):
    """A pause has no pitch of its own, and borrows one from its neighbours."""
    places, pitches = zip(*((i, float(frequency)) for i, frequency in enumerate(frequencies) if frequency))
    tune = glide(np.interp(range(len(lengths)), places, pitches), lengths, 0.16)
    return tune * (1 + 0.012 * np.sin(2 * np.pi * 6.5 * np.arange(len(tune)) / RATE))


def resonance(frequency, formants):
    peaks = zip(formants, FORMANT_SHAPES)
    return sum(strength / (1 + ((frequency - centre) / width) ** 2) for centre, (width, strength) in peaks)


def utter(spelt):
    phones, durations, frequencies = zip(*spelt)
    lengths = [samples(seconds) for seconds in durations]
    tune = intonation(frequencies, lengths)
    formants = [glide(track, lengths, 0.07) for track in zip(*(phone.formants for phone in phones))]
    strengths = [(resonance(n * tune, formants) + 0.25 / n**3) / n**0.5 for n in range(1, OVERTONES + 1)]
    tone = sum(strength * np.sin(n * phase(tune)) for n, strength in enumerate(strengths, start=1))
    # Without this, a syllable would shout whenever an overtone happened to meet a formant.
    tone /= np.linalg.norm(strengths, axis=0)
    voicing = glide([phone.voicing for phone in phones], lengths, 0.04)
    breath = glide([phone.breath + 0.02 * phone.voicing for phone in phones], lengths, 0.03)
    return fade(tone * voicing + breath * noise(len(tone) / RATE, 1500, 4500))


def say(syllables, pace=1):
    return utter(spell(syllables, pace))
