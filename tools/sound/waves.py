"""The raw material of every sound. A sound is an array of samples; times are in seconds, pitches in hertz."""

import numpy as np

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def pitch(note):
    """The frequency of a note such as "C5" or "Bb3"."""
    semitone = "C D EF G A B".index(note[0]) - note.count("b") + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def curve(seconds, *values):
    """Passes through the values at even intervals."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def phase(frequencies):
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def fade(sound, attack=0.005, release=0.03):
    """Starts and ends a sound on silence, so that it cannot click."""
    time = np.arange(len(sound)) / RATE
    ramp = np.minimum(time / attack, 1) * np.minimum(time[::-1] / release, 1)
    return sound * np.sin(ramp * np.pi / 2) ** 2


def decay(sound, seconds):
    return sound * np.exp(-np.arange(len(sound)) / (seconds * RATE))


def band(sound, low, high):
    """Keeps what lies between two frequencies. The sound is treated as a circle, so a loop stays a loop."""
    frequency = np.fft.rfftfreq(len(sound), 1 / RATE)
    gain = frequency**2 / np.sqrt((frequency**4 + low**4) * (1 + (frequency / high) ** 6))
    return np.fft.irfft(np.fft.rfft(sound) * gain, len(sound))


def noise(seconds, low, high, seed=0):
    sound = band(np.random.default_rng(seed).standard_normal(samples(seconds)), low, high)
    return sound / (3 * sound.std())
