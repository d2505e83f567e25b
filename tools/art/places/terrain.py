"""Land that repeats every screen width. All heights are those of the 1280 x 720 view."""

import math
import random

from ..svg import element, path, polygon
from .sprite import dark

WIDTH = 1280
TILE = (-16, WIDTH + 16)
SPREAD = (-208, WIDTH + 208)


class Ridge:
    """A rolling line; each wave is (height, crests per screen, phase)."""

    floor = 860

    def __init__(self, level, *waves, span=TILE):
        self.level, self.waves, self.span = level, waves, span

    def __call__(self, x):
        turn = math.tau * x / WIDTH
        return self.level + sum(size * math.sin(turn * crests + phase) for size, crests, phase in self.waves)

    def points(self, drop=0):
        return [(x, self(x) + drop) for x in range(self.span[0], self.span[1] + 1, 16)]

    def fill(self, color, drop=0, floor=None):
        floor = floor or self.floor
        return polygon([*self.points(drop), (self.span[1], floor), (self.span[0], floor)], color)

    def band(self, top, bottom, color):
        return polygon(self.points(top) + self.points(bottom)[::-1], color)

    def billows(self, color, steps=(90, 130, 100), drop=0, floor=None):
        """A scalloped edge, for clouds and tree tops; the steps add up to a divisor of the width."""
        x, floor = -sum(steps), floor or self.floor
        d = f"M{x} {floor}V{self(x) + drop:.0f}"
        while x < self.span[1]:
            for step in steps:
                x += step
                d += f"A{step * 0.6:.0f} {step * 0.56:.0f} 0 0 1 {x} {self(x) + drop:.0f}"
        return path(f"{d}V{floor}Z", color)

    def plant(self, thing, *spots, sink=12):
        """Stands a sprite on the line at each (x, scale)."""
        return "".join(wrapped(thing, x, self(x) + sink, scale) for x, scale in spots)


class FarRidge(Ridge):
    """Ends with the far layer, so that a map page does not paint it under its own ground."""

    floor = 570


def wrapped(thing, x, y, scale=1):
    """A sprite that comes back in at one edge of the tile where it leaves the other."""
    reach = thing.width * scale / 2 + 8
    copies = (x - WIDTH, x, x + WIDTH)
    return "".join(thing.at(copy, y, scale) for copy in copies if -reach < copy < WIDTH + reach)


def strew(things, count, top, bottom, seed=0):
    """Sprites in turn across the tile, unevenly but never in a heap."""
    chance = random.Random(f"{seed} {top} {count}")
    shapes = []
    for i in range(count):
        x = (i + chance.uniform(0.2, 0.8)) * WIDTH / count
        y, scale = chance.uniform(top, bottom), round(chance.uniform(0.85, 1.15), 1)
        shapes.append(wrapped(things[(i + seed) % len(things)], x, y, scale))
    return "".join(shapes)


def banks(back, front):
    """The ground behind the trail and in front of it."""
    return [
        Ridge(503, (10, 2, 2.6), (5, 1, 0)).fill(back),
        Ridge(630).fill(front),
        Ridge(770, (14, 2, 1), (6, 3, 0)).fill(dark(front, 0.06)),
    ]


def fading(name, color, clear, solid):
    """The fill `url(#name)`: transparent at the height `clear`, opaque at the height `solid`."""
    stops = "".join(element("stop", offset=end, stop_color=color, stop_opacity=end) for end in (0, 1))
    span = {"gradientUnits": "userSpaceOnUse", "x1": 0, "y1": clear, "x2": 0, "y2": solid}
    return element("defs", element("linearGradient", stops, id=name, **span))
