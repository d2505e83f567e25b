"""The kinds of road that cross a level. Each covers the heights 590 to 650, where the koala walks."""

import random

from ..svg import ellipse, line, path, rect
from .sprite import dark, light, sprite
from .terrain import WIDTH, Ridge, wrapped

COURSE = Ridge(570, (5, 2, 2.8), (2, 5, 0))


def bed(color):
    return COURSE.band(-4, 99, dark(color, 0.1)) + COURSE.band(1, 92, color)


def dirt(color):
    chance = random.Random(color)
    grit = "".join(
        ellipse(x + chance.randint(0, 30), chance.randint(586, 650), size, size // 2, tone)
        for x in range(12, WIDTH - 40, 44)
        for size, tone in [(chance.choice((4, 6, 10)), chance.choice((dark(color, 0.1), light(color))))]
    )
    return bed(color) + grit


def flagstones(earth, *colors):
    chance = random.Random(earth)
    shapes = [bed(earth)]
    for y, step, shift in ((590, 128, 20), (614, 160, 110), (640, 160, 30)):
        for x in range(shift, WIDTH + shift, step):
            slab = flagstone(chance.choice(colors), chance.randint(step // 3, step // 2 - 12))
            shapes.append(wrapped(slab, x + chance.randint(-10, 10), y + COURSE(x) - COURSE.level))
    return "".join(shapes)


@sprite(140, 36)
def flagstone(color, half):
    depth = half // 4
    yield ellipse(0, 4, half, depth, dark(color, 0.22)) + ellipse(0, -1, half, depth, color)
    yield line(f"M{-half * 0.6:.0f} -4q8 -5 22 -5", light(color, 0.6), 3)


def planks(*colors, step=64):
    frame = dark(colors[0], 0.35)
    shapes = [rect(x, 660, 20, 28, frame, 6) for x in range(70, WIDTH, 160)]
    shapes.append(rect(-8, 574, WIDTH + 16, 94, frame))
    for i in range(-1, WIDTH // step + 1):
        x, color, width = i * step, colors[i % len(colors)], step - 4
        shapes.append(rect(x, 654, width, 16, dark(color), 4))
        shapes.append(path(f"M{x + 26} 570h{width}l-26 89h{-width}Z", color))
        shapes.append(line(f"M{x + 32} {584 + i % 4 * 7}l-8 28", light(color, 0.3), 3))
    return "".join(shapes)


def rails(earth, wood, steel):
    sleepers = "".join(f"M{x + 22} 578h30l-22 76h-30Z" for x in range(-64, WIDTH + 1, 64))
    shapes = [dirt(earth), path(sleepers, wood, stroke=wood, stroke_width=4, stroke_linejoin="round")]
    for y in (586, 636):
        shapes += [rect(-8, y, WIDTH + 16, 11, dark(steel, 0.3)), rect(-8, y, WIDTH + 16, 6, steel)]
    return "".join(shapes)


def ribbons(*colors):
    width = 96 / len(colors)
    return "".join(COURSE.band(i * width - 2, 95, color) for i, color in enumerate(colors))


def tiles(grout, *colors):
    """A chequered floor, slanted so that it lies flat rather than standing like a wall."""
    shapes = [rect(-8, 568, WIDTH + 16, 104, dark(grout, 0.2)), rect(-8, 568, WIDTH + 16, 94, grout)]
    for row, (y, height) in enumerate(((572, 20), (596, 27), (627, 32))):
        for i in range(-1, 17):
            x, slant = i * 80 + (660 - y) * 0.7, height * 0.7
            tile = f"M{x:.1f} {y}h73l{-slant:.1f} {height}h-73Z"
            shapes.append(path(tile, colors[(i + row) % len(colors)]))
    return "".join(shapes)


def footprints(color):
    steps = range(30, WIDTH, 64)
    prints = (ellipse(x, 604 + i % 2 * 24, 14, 6, dark(color, 0.12)) for i, x in enumerate(steps))
    return bed(color) + "".join(prints)


def ice(color):
    glints = "".join(f"M{x} {640 - x % 3 * 9}l34 -30m-8 30l18 -16" for x in range(40, WIDTH, 160))
    return bed(color) + COURSE.band(1, 14, light(color)) + line(glints, "#fff", 5, opacity=0.7)
