"""Contours (path data), and the ways of painting them in the game's inked style."""

import math

from tools.art.bounds import bounds
from tools.art.svg import INK, WHITE, circle, ellipse, group, line, mix, outline, path

CREAM, PINK, ORANGE, TEAL, PURPLE = "#ffe3a8", "#ff9fbd", "#ff7a59", "#2fb8a6", "#a77bf0"
WOOD, PALE_WOOD, LEAF, SNOW = "#c98a52", "#f3cf96", "#4dbb63", "#f6faff"


def oval(x, y, radius_x, radius_y=None):
    arc = f"A{radius_x:g} {radius_y or radius_x:g} 0 0 1"
    return f"M{x - radius_x:g} {y:g}{arc} {x + radius_x:g} {y:g}{arc} {x - radius_x:g} {y:g}Z"


def box(x, y, width, height, radius=8):
    right, bottom, arc = x + width, y + height, f"A{radius} {radius} 0 0 1"
    return (
        f"M{x + radius} {y}H{right - radius}{arc} {right} {y + radius}V{bottom - radius}"
        f"{arc} {right - radius} {bottom}H{x + radius}{arc} {x} {bottom - radius}V{y + radius}"
        f"{arc} {x + radius} {y}Z"
    )


def scalloped(corners, roundness=0.62):
    """Bumps between corners that run clockwise: a roundness of 0.5 gives half circles, more is flatter."""
    d = f"M{corners[-1][0]:.1f} {corners[-1][1]:.1f}"
    for before, (x, y) in zip([corners[-1], *corners], corners):
        radius = math.dist(before, (x, y)) * roundness
        d += f"A{radius:.1f} {radius:.1f} 0 0 1 {x:.1f} {y:.1f}"
    return d + "Z"


def fluff(x, y, radius_x, radius_y, bumps=12, roundness=0.62):
    angles = (math.tau * (i + 0.5) / bumps for i in range(bumps))
    return scalloped([(x + radius_x * math.sin(a), y - radius_y * math.cos(a)) for a in angles], roundness)


def darker(color, amount=0.2):
    return mix(color, "#4a3690", amount)


def lighter(color, amount=0.45):
    return mix(color, "#ffffff", amount)


def inked(d, color, width=5):
    return path(d, color, **outline(width))


def solid(d, color, *markings, shade=None, width=5):
    """A shape lit from the upper left, with markings under its outline.

    The lit side is a smaller copy of the contour, so the contour must have no deep hollows.
    """
    left, top, right, bottom = bounds(path(d, color))
    lit, x, y = 0.89, left + (right - left) * 0.3, top + (bottom - top) * 0.12
    light = group(path(d, color), x=round(x * (1 - lit), 1), y=round(y * (1 - lit), 1), scale=lit)
    return path(d, shade or darker(color)) + light + "".join(markings) + line(d, width=width)


def tube(d, color, width=18, edge=5):
    """An outlined stroke: a limb, a stalk or a pole."""
    return line(d, INK, width + 2 * edge) + line(d, color, width)


def gleam(d, width=6):
    return line(d, WHITE, width, opacity=0.55)


def spots(color, *discs):
    return "".join(circle(x, y, radius, color) for x, y, radius in discs)


def mirrored(*shapes, about=0):
    """The shapes and their reflection in a vertical line."""
    return "".join(shapes) + group(*shapes, x=2 * about, flip=True)


def turned(shape, degrees, x, y):
    """A shape turned clockwise about a point."""
    return group(group(shape, x=-x, y=-y), x=x, y=y, rotate=degrees) if degrees else shape


def cheeks(left, right, y, color=PINK):
    return ellipse(left, y, 9, 6, color) + ellipse(right, y, 10, 6, color)
