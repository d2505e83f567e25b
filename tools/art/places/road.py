"""The winding road of a map page, and the ways of paving it."""

import math
from typing import NamedTuple

from ..svg import group, line, path, rect
from .sprite import dark, light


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

    def stroke(self, color, width, **style):
        curves = "".join("C" + " ".join(map(written, curve[1:])) for curve in self.curves)
        return line(f"M{written(self.curves[0][0])}{curves}", color, width, **style)

    def every(self, distance):
        """Points that far apart, each with the unit vector across the road."""
        points = [bezier(curve, i / 100) for curve in self.curves for i in range(100)]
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
            path("".join(bars[i :: len(colors)]), "none", stroke=color, stroke_width=width)
            for i, color in enumerate(colors)
        )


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
    shapes = [road.stroke(dark(earth, 0.12), 76), road.stroke(earth, 66)]
    for i, (at, across) in enumerate(road.every(30)):
        split = 7 if i % 2 else -7
        near = rect(-29, -12, 27 + split, 24, colors[i % len(colors)], 9)
        beyond = rect(2 + split, -12, 27 - split, 24, colors[(i + 1) % len(colors)], 9)
        turn = round(math.degrees(math.atan2(across.imag, across.real)))
        shapes.append(group(near, beyond, x=round(at.real), y=round(at.imag), rotate=turn))
    return "".join(shapes)


def boarded(road, wood):
    return road.stroke(dark(wood, 0.35), 62) + road.bars(22, 72, 18, wood, light(wood, 0.18))


def railway(road, earth, wood, steel):
    track = road.bars(28, 58, 12, wood) + road.alongside(-17, steel, 6) + road.alongside(17, steel, 6)
    return road.stroke(dark(earth, 0.14), 80) + road.stroke(earth, 70) + track


def striped(road, edge, *colors):
    offsets = (12 * (i - (len(colors) - 1) / 2) for i in range(len(colors)))
    stripes = "".join(road.alongside(offset, color, 13) for offset, color in zip(offsets, colors))
    return road.stroke(edge, 12 * len(colors) + 12) + stripes
