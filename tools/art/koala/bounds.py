"""Measures a drawing, so that its picture can be cropped to it. Paths use absolute commands only."""

import cmath
import math
import re
from xml.etree import ElementTree

STEPS = [i / 16 for i in range(17)]


def bounds(drawing):
    """Left, top, right and bottom, outlines included."""
    dots = list(_dots(ElementTree.fromstring(f"<g>{drawing}</g>")))
    return (
        min(point.real - radius for point, radius in dots),
        min(point.imag - radius for point, radius in dots),
        max(point.real + radius for point, radius in dots),
        max(point.imag + radius for point, radius in dots),
    )


def _numbers(text):
    return [float(found) for found in re.findall(r"-?[\d.]+", text)]


def _dots(node):
    """Points along every edge, as complex numbers, each with half the width of its stroke."""
    if node.tag != "g":
        return [(point, float(node.get("stroke-width", 0)) / 2) for point in _edge(node)]
    dots = [dot for child in node for dot in _dots(child)]
    for step, values in reversed(re.findall(r"(\w+)\((.*?)\)", node.get("transform", ""))):
        dots = [_transformed(point, radius, step, *_numbers(values)) for point, radius in dots]
    return dots


def _transformed(point, radius, step, x, y=0):
    if step == "translate":
        return point + complex(x, y), radius
    if step == "rotate":
        return point * cmath.rect(1, math.radians(x)), radius
    return complex(point.real * x, point.imag * y), radius * abs(y)


def _edge(shape):
    if shape.tag == "path":
        return _path(shape.get("d"))

    def read(*names):
        return (float(shape.get(name, shape.get("r"))) for name in names)

    if shape.tag == "rect":
        x, y, width, height = read("x", "y", "width", "height")
        return [complex(x + across, y + down) for across in (0, width) for down in (0, height)]
    x, y, wide, tall = read("cx", "cy", "rx", "ry")
    return [complex(x + wide * math.cos(t * math.tau), y + tall * math.sin(t * math.tau)) for t in STEPS]


def _path(d):
    points = []
    for command, text in re.findall(r"([A-Y])([^A-Z]*)", d):
        values = _numbers(text)
        if command == "H":
            points.append(complex(values[0], points[-1].imag))
        elif command == "V":
            points.append(complex(points[-1].real, values[0]))
        elif command == "A":
            points += _arc(points[-1], complex(*values[5:]), values[0], values[3], values[4])
        else:
            controls = [complex(x, y) for x, y in zip(values[::2], values[1::2])]
            points += [_bezier([points[-1], *controls], t) for t in STEPS] if command in "QC" else controls
    return points


def _bezier(controls, t):
    while len(controls) > 1:
        controls = [a + (b - a) * t for a, b in zip(controls, controls[1:])]
    return controls[0]


def _arc(start, end, radius, large, clockwise):
    half = (end - start) / 2
    rise = math.sqrt(max(0, radius**2 / abs(half) ** 2 - 1))
    centre = start + half + half * 1j * (rise if large != clockwise else -rise)
    turn = cmath.phase((end - centre) / (start - centre)) % math.tau - (0 if clockwise else math.tau)
    return [centre + (start - centre) * cmath.rect(1, turn * t) for t in STEPS]
