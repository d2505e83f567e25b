"""Measures drawings, so that they can be cropped and shaded without a rasteriser."""

import math
import re
from xml.etree import ElementTree

NUMBER = r"-?\d*\.?\d+"
STEPS = [i / 16 for i in range(17)]
ARGUMENTS = {"M": 2, "L": 2, "H": 1, "V": 1, "Q": 4, "C": 6, "A": 7}


def bounds(drawing):
    """Left, top, right and bottom of SVG shapes, outlines included. Paths must use absolute commands."""
    dots = list(_dots(ElementTree.fromstring(f"<g>{drawing}</g>")))
    return (
        min(p.real - r for p, r in dots),
        min(p.imag - r for p, r in dots),
        max(p.real + r for p, r in dots),
        max(p.imag + r for p, r in dots),
    )


def _numbers(text):
    return [float(value) for value in re.findall(NUMBER, text)]


def _dots(node):
    """Points along every edge, as complex numbers, each with the reach of its outline."""
    reach = float(node.get("stroke-width", 0)) / 2
    dots = [(point, reach) for point in _edge(node)] + [dot for child in node for dot in _dots(child)]
    for name, text in reversed(re.findall(r"(\w+)\(([^)]*)\)", node.get("transform", ""))):
        values = _numbers(text)
        dots = [_transformed(point, radius, name, values) for point, radius in dots]
    return dots


def _transformed(point, reach, name, values):
    if name == "translate":
        return point + complex(*values), reach
    if name == "rotate":
        return point * _heading(math.radians(values[0])), reach
    return complex(point.real * values[0], point.imag * values[1]), reach * abs(values[1])


def _heading(angle):
    return complex(math.cos(angle), math.sin(angle))


def _edge(node):
    def size(name):
        return float(node.get(name, node.get("r", 0)))

    if node.tag == "path":
        return _path(node.get("d"))
    if node.tag == "rect":
        return [
            complex(size("x") + i * size("width"), size("y") + j * size("height"))
            for i in (0, 1)
            for j in (0, 1)
        ]
    if node.tag in ("circle", "ellipse"):
        turns = (_heading(step * math.tau) for step in STEPS)
        return [complex(size("cx") + size("rx") * t.real, size("cy") + size("ry") * t.imag) for t in turns]
    return []


def _path(d):
    points = [0j]
    for command, text in re.findall(r"([A-Ya-y])([^A-Za-z]*)", d):
        values, count = _numbers(text), ARGUMENTS[command]
        for i in range(0, len(values), count):
            points += _segment(points[-1], command, values[i : i + count])
    return points[1:]


def _segment(start, command, values):
    if command == "H":
        return [complex(values[0], start.imag)]
    if command == "V":
        return [complex(start.real, values[0])]
    if command == "A":
        return _arc(start, *values)
    controls = [complex(x, y) for x, y in zip(values[::2], values[1::2])]
    return controls if command in "ML" else [_bezier([start, *controls], step) for step in STEPS]


def _bezier(controls, step):
    while len(controls) > 1:
        controls = [a + (b - a) * step for a, b in zip(controls, controls[1:])]
    return controls[0]


def _arc(start, radius_x, radius_y, _rotation, large, clockwise, x, y):
    """Works on the unit circle, which the two radii then stretch."""
    half = complex((x - start.real) / radius_x, (y - start.imag) / radius_y) / 2
    rise = math.sqrt(max(0, 1 - abs(half) ** 2))
    centre = half + half / abs(half) * rise * (1j if large != clockwise else -1j)
    sweep = 2 * math.atan2(abs(half), -rise if large else rise) * (1 if clockwise else -1)
    offsets = (centre - centre * _heading(sweep * step) for step in STEPS)
    return [start + complex(p.real * radius_x, p.imag * radius_y) for p in offsets]
