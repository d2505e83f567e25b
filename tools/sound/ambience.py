"""Wind in the leaves. It has no birds, so it suits every place and its repeat is hard to notice."""

import numpy as np

from .files import save
from .waves import clock, noise

SECONDS = 8


def swell(times, shift):
    """Rises and falls a whole number of times, so that it ends where it began."""
    return 0.5 + 0.5 * np.sin(2 * np.pi * (times * clock(SECONDS) / SECONDS + shift))


def breeze(seed, shift):
    air = noise(SECONDS, 140, 480, seed) * (0.55 + 0.45 * swell(1, shift))
    gusts = noise(SECONDS, 500, 950, seed + 1) * swell(1, shift - 0.1) * (0.4 + 0.6 * swell(3, shift))
    leaves = noise(SECONDS, 2200, 4500, seed + 2) * swell(2, shift) ** 2 * (0.7 + 0.3 * swell(23, shift))
    return air + 0.6 * gusts + 0.1 * leaves


def record():
    save("breeze", np.array([breeze(10, 0.72), breeze(20, 0.8)]), -33)
