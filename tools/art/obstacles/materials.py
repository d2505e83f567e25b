"""Pieces that obstacles of several places are built from. Obstacles stand on the origin."""

from tools.art.cartoon.shapes import (
    LEAF,
    PALE_WOOD,
    WOOD,
    box,
    darker,
    gleam,
    inked,
    lighter,
    oval,
    solid,
    spots,
    tube,
)
from tools.art.svg import INK, circle, group, line, path


def crack(x, y, color=INK):
    return group(line("M0 0L-8 24L8 42L-2 66M-8 24L-28 32", color, 4), x=x, y=y)


def chip(color):
    facet = path("M5 -14L14 -2L9 13L2 12L5 -1Z", darker(color))
    edge = "M-10 -10L5 -14L14 -2L9 13L-8 12L-14 2Z"
    return path(edge, color) + facet + line(edge, width=3.5)


def splinter(color):
    return inked("M-14 7L4 -14L7 -8L14 -8L-3 14L-6 8Z", color, 3.5) + line("M-3 3L3 -4", darker(color), 2)


def droplet(color):
    return inked("M5 -15Q16 4 9 11Q0 18 -9 10Q-17 -2 5 -15Z", color, 3.5) + gleam("M-5 4Q-5 0 -1 -3", 3)


def pellet(color):
    return inked(oval(0, 2, 13), color, 3.5) + gleam("M-7 0Q-6 -4 -2 -5", 3)


def brick(color):
    return inked(box(-14, -8, 28, 21, 4), color, 3.5) + gleam("M-8 -2H0", 3)


def grass(x, color=LEAF):
    return group(inked("M-14 2L-19 -18L-7 -9L0 -27L6 -9L18 -19L14 2Z", color, 4), x=x)


def block(x, y, width, height, color, *markings, radius=8):
    shine = gleam(f"M{x + 12} {y + 11}H{x + 28}", 5)
    return solid(box(x, y, width, height, radius), color, shine, *markings)


def crate(x, size, color=WOOD, y=0):
    left, top, inner = x - size // 2, y - size, size - 36
    slats = "".join(f"M{left + 18 + inner * i // 4} {top + 18}V{y - 18}" for i in (1, 2, 3))
    panel = inked(box(left + 18, top + 18, inner, inner, 2), darker(color), 4)
    brace = tube(f"M{left + 24} {y - 24}L{left + size - 24} {top + 24}", lighter(color, 0.25), 13, 4)
    nails = spots(INK, *((left + dx, top + dy, 2.5) for dx in (10, size - 10) for dy in (10, size - 10)))
    return (
        inked(box(left, top, size, size), color) + panel + line(slats, darker(color, 0.45), 3) + brace + nails
    )


def barrel(color, hoops):
    staves = line("M-28 -150Q-44 -76 -28 0M0 -150V0M28 -150Q44 -76 28 0", darker(color, 0.4), 3)
    bands = tube("M-66 -114Q0 -100 66 -114M-67 -42Q0 -26 67 -42", hoops, 9, 4)
    return solid("M-54 -148Q-86 -76 -54 -2Q0 6 54 -2Q86 -76 54 -148Z", color, staves) + bands


def log_end(x, y, radius):
    rings = line(oval(x, y, radius - 19) + oval(x, y, 4), WOOD, 3)
    return inked(oval(x, y, radius), "#9a6240") + circle(x, y, radius - 9, PALE_WOOD) + rings


def ball(x, y, radius, color, *markings, shade=None):
    shine = group(gleam("M-22 -8Q-19 -19 -8 -23", 4), x=x, y=y, scale=radius / 32)
    return solid(oval(x, y, radius), color, shine, *markings, shade=shade)


def pile(draw, spacing=64, rise=54):
    """Six things in a pyramid, each drawn by `draw(index, x, y)` with y = 0 for the bottom row."""
    places = [(-2, 0), (0, 0), (2, 0), (-1, 1), (1, 1), (0, 2)]
    return "".join(draw(i, column * spacing // 2, -row * rise) for i, (column, row) in enumerate(places))
