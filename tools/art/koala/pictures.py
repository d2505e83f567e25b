"""Writes drawings as picture files: cropped for the skeleton, or fitted into a square."""

import math

from ..bounds import bounds
from ..svg import group, save


class PartPictures:
    """Saves the parts of skins. A drawing that several skins have in common is saved once."""

    def __init__(self):
        self._saved = {}

    def add(self, name, drawing):
        """Returns the picture's name and where its centre lies in the drawing."""
        if drawing not in self._saved:
            self._saved[drawing] = (name, *_save_cropped(name, drawing))
        return self._saved[drawing]


def _save_cropped(name, drawing):
    left, top, right, bottom = bounds(drawing)
    left, top = math.floor(left) - 1, math.floor(top) - 1
    width, height = math.ceil(right) + 1 - left, math.ceil(bottom) + 1 - top
    save(name, width, height, group(drawing, x=-left, y=-top))
    return left + width / 2, top + height / 2


def save_fitted(name, size, drawing, margin):
    left, top, right, bottom = bounds(drawing)
    scale = math.floor(100 * (size - 2 * margin) / max(right - left, bottom - top)) / 100
    x, y = (size - scale * (left + right)) / 2, (size - scale * (top + bottom)) / 2
    save(name, size, size, group(drawing, x=round(x, 1), y=round(y, 1), scale=scale))
