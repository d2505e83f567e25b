"""Puts sounds together in time and in a room, and brings the result to a chosen loudness."""

import numpy as np

from .waves import RATE, band, decay, fade, noise, samples

PEAK_LIMIT = 0.7
LOUDNESS_WINDOW = 0.2


def layer(*parts):
    """Mixes parts that are given as (start, level, sound)."""
    mix = np.zeros(max(samples(start) + len(sound) for start, _, sound in parts))
    for start, level, sound in parts:
        mix[samples(start) :][: len(sound)] += level * sound
    return mix


def echoes(sound, seconds, seed=0):
    """What a soft room gives back. Echoes that pass the end of the sound wrap round to its start."""
    tail = fade(decay(noise(seconds, 250, 3500, seed), seconds / 6), 0.03, seconds / 4)
    tail /= np.linalg.norm(tail) * 2.5
    return np.fft.irfft(np.fft.rfft(sound) * np.fft.rfft(tail, len(sound)), len(sound))


def in_room(sound, seconds=0.45):
    padded = np.pad(sound, (0, samples(seconds)))
    return padded + 0.2 * echoes(padded, seconds)


def loudness(sound):
    """The level in decibels of the loudest moment, leaving out the deep bass that is hardly heard."""
    window = samples(LOUDNESS_WINDOW)
    power = np.mean([band(np.pad(channel, window), 120, RATE) ** 2 for channel in np.atleast_2d(sound)], 0)
    energy = np.cumsum(power)
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window)


def at_loudness(sound, decibels):
    return sound * min(10 ** ((decibels - loudness(sound)) / 20), PEAK_LIMIT / abs(sound).max())


class Loop:
    """A stereo circle of sound: what rings past its end is heard at its start, so it has no seam."""

    def __init__(self, seconds):
        self.channels = np.zeros((2, samples(seconds)))

    def add(self, start, level, sound, pan=0):
        """`pan` runs from -1 (left) to 1 (right)."""
        places = (samples(start) + np.arange(len(sound))) % self.channels.shape[1]
        angle = (pan + 1) * np.pi / 4
        self.channels[:, places] += level * np.outer([np.cos(angle), np.sin(angle)], sound)

    def in_hall(self, wetness):
        both = self.channels.mean(axis=0)
        return self.channels + wetness * np.array([echoes(both, 1.8, seed) for seed in (1, 2)])
