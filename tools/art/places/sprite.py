"""A drawing of known size that stands on its origin, and the tones that shade it."""

import re
from dataclasses import dataclass, replace

from ..svg import INK, circle, ellipse, group, line, mix

SNOW = "#ffffff"


def dark(color, amount=0.16):
    return mix(color, INK, amount)


def light(color, amount=0.35):
    return mix(color, SNOW, amount)


@dataclass(frozen=True)
class Sprite:
    shapes: str
    width: float
    height: float

    def at(self, x, y, scale=1, flip=False, rotate=0):
        return group(self.shapes, x=round(x), y=round(y), scale=scale, flip=flip, rotate=rotate)

    def scaled(self, scale):
        return Sprite(self.at(0, 0, scale), self.width * scale, self.height * scale)

    def hazed(self, air, amount=0.4):
        """The same thing seen from afar, its colours tending to that of the air."""
        paler = re.sub("#[0-9a-f]{6}", lambda color: mix(color[0], air, amount), self.shapes)
        return replace(self, shapes=paler)

    def box(self, x, y):
        return x - self.width / 2, y - self.height, x + self.width / 2, y


def sprite(width, height, shadow=0):
    """Turns a function that yields shapes into one that returns a Sprite, with a shadow of that radius."""

    def decorate(draw):
        ground = ellipse(0, 0, shadow, min(10, shadow // 4), INK, opacity=0.13) if shadow else ""
        return lambda *args, **named: Sprite(ground + "".join(draw(*args, **named)), width, height)

    return decorate


def dots(color, *spots, **style):
    """Each spot is (x, y, radius)."""
    return "".join(circle(x, y, radius, color, **style) for x, y, radius in spots)


def glow(x, y, radius, color):
    return dots(color, (x, y, radius), (x, y, round(radius * 0.72)), opacity=0.2)


def smile(x, y, scale=1, color=INK):
    eyes = line("M-22 0q6 -9 12 0M10 0q6 -9 12 0M-8 10q8 9 16 0", color, 3.5)
    return group(dots("#ff8fa3", (-27, 11, 7), (27, 11, 7), opacity=0.6), eyes, x=x, y=y, scale=scale)
