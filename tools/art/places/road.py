"""The winding road of a map page, and the ways of paving it."""

from copy import copy
from typing import NamedTuple

from ..svg import line, path
from .sprite import dark, light

BUTT = {"stroke_linecap": "butt"}


class Stop(NamedTuple):
    """A knot of the road that carries a level button."""

    x: int
    y: int


class Road:
    """The uniform Catmull-Rom spline through the knots, with both end knots doubled."""

    def __init__(self, *knots):
        self.knots = knots
        padded = [complex(*knot) for knot in (knots[0], *knots, knots[-1])]
        windows = zip(padded, padded[1:], padded[2:], padded[3:])
        self.curves = [(b, b + (c - a) / 6, c - (d - b) / 6, c) for a, b, c, d in windows]

    def stretch(self, first, last):
        """The same road between two of its knots, for paving a bridge over what is already drawn."""
        part = copy(self)
        part.curves = self.curves[first:last]
        return part

    def course(self):
        curves = "".join("C" + " ".join(map(written, curve[1:])) for curve in self.curves)
        return f"M{written(self.curves[0][0])}{curves}"

    def stroke(self, color, width):
        return line(self.course(), color, width)

    def dashes(self, color, width, pattern):
        return path(self.course(), "none", stroke=color, stroke_width=width, stroke_dasharray=pattern, **BUTT)

    def every(self, distance):
        """Points that far apart, each with the unit vector across the road."""
        points = [bezier(curve, i / 100) for curve in self.curves for i in range(100)]
        # Paving runs on past both ends, where it would otherwise stop short of a slanting edge.
        points = [*run_out(points[20], points[0])[::-1], *points, *run_out(points[-20], points[-1])]
        due = 0
        for here, ahead in zip(points, points[1:]):
            if due <= 0:
                yield here, 1j * (ahead - here) / abs(ahead - here)
                due += distance
            due -= abs(ahead - here)

    def alongside(self, offset, color, width):
        points = (written(point + across * offset) for point, across in self.every(12))
        return line("M" + "L".join(points), color, width)

    def bars(self, distance, length, width, *colors):
        ends = [(at - across * length / 2, at + across * length / 2) for at, across in self.every(distance)]
        bars = [f"M{written(start)}L{written(end)}" for start, end in ends]
        return "".join(
            path("".join(bars[i :: len(colors)]), "none", stroke=color, stroke_width=width, **BUTT)
            for i, color in enumerate(colors)
        )


def run_out(before, end):
    return [end + (end - before) / abs(end - before) * step for step in range(2, 50, 2)]


def bezier(curve, t):
    a, b, c, d = curve
    return a * (1 - t) ** 3 + 3 * b * t * (1 - t) ** 2 + 3 * c * t * t * (1 - t) + d * t**3


def written(point):
    return f"{point.real:.1f} {point.imag:.1f}"


def sandy(road, color, edge):
    spots = (at + across * (i * 17 % 41 - 20) for i, (at, across) in enumerate(road.every(37)))
    grit = line("".join(f"M{written(spot)}h4" for spot in spots), edge, 5, opacity=0.45)
    return road.stroke(edge, 76) + road.stroke(color, 62) + grit


def cobbled(road, earth, *colors):
    """Each stone is a short thick line with round ends."""
    stones = [
        f"M{written(at + across * start)}L{written(at + across * end)}"
        for i, (at, across) in enumerate(road.every(27))
        for start, end in (((-19, -5), (19, 20)) if i % 2 else ((-20, -19), (5, 19)))
    ]
    laid = (line("".join(stones[i :: len(colors)]), color, 21) for i, color in enumerate(colors))
    return road.stroke(dark(earth, 0.12), 78) + road.stroke(earth, 68) + "".join(laid)


def boarded(road, wood):
    return road.stroke(dark(wood, 0.35), 62) + road.bars(22, 72, 18, wood, light(wood, 0.18))


def railway(road, earth, wood, steel):
    track = road.bars(28, 58, 12, wood) + road.alongside(-17, steel, 6) + road.alongside(17, steel, 6)
    return road.stroke(dark(earth, 0.14), 80) + road.stroke(earth, 70) + track


def striped(road, edge, *colors):
    offsets = (12 * (i - (len(colors) - 1) / 2) for i in range(len(colors)))
    stripes = "".join(road.alongside(offset, color, 13) for offset, color in zip(offsets, colors))
    return road.stroke(edge, 12 * len(colors) + 12) + stripes
