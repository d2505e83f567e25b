"""Scenery for the small illustrations. Like all scenery it has no outline."""

from tools.art.cartoon.props import sparkle
from tools.art.cartoon.shapes import darker, lighter
from tools.art.svg import (
    WHITE,
    YELLOW_SHADE,
    circle,
    gradient,
    group,
    line,
    outline,
    path,
    polygon,
    puff,
    rect,
)

WIDTH, HEIGHT = 480, 360


def sky(*colors):
    return gradient("sky", 0, HEIGHT * 0.8, colors) + rect(0, 0, WIDTH, HEIGHT, "url(#sky)")


def land(y, color, wave=20):
    """Rolling ground, from a height down to the bottom of the picture."""
    return path(f"M0 {y}C160 {y - 2 * wave} 320 {y + 2 * wave} {WIDTH} {y - wave // 2}V{HEIGHT}H0Z", color)


def sun(x, y, radius=34, color="#fff0a6"):
    return circle(x, y, radius * 1.5, color, opacity=0.35) + circle(x, y, radius, color)


def cloud(x, y, scale=1, color=WHITE):
    shape = "M-50 0A20 20 0 0 1 -38 -36A30 30 0 0 1 16 -44A22 22 0 0 1 44 -28A15 15 0 0 1 52 0Z"
    return group(path(shape, color), x=x, y=y, scale=scale)


def peak(x, y, half_width, height, color):
    return polygon([(x - half_width, y), (x, y - height), (x + half_width, y)], color, **outline(10, color))


def pine(x, y, scale, color):
    boughs = "".join(peak(0, base, half, 50, color) for base, half in ((-22, 40), (-50, 32), (-76, 22)))
    return group(rect(-6, -20, 12, 20, darker(color)), boughs, x=x, y=y, scale=scale)


def frond(x, y, angle, scale, color):
    blade = path("M0 0Q-42 -60 0 -130Q42 -60 0 0Z", color)
    veins = line("M0 -6V-108M0 -36L-13 -54M0 -36L13 -54M0 -66L-11 -82M0 -66L11 -82", lighter(color, 0.25), 3)
    return group(blade, veins, x=x, y=y, rotate=angle, scale=scale)


def scatter(draw, count, top=0, bottom=HEIGHT):
    """Spreads `draw(x, y, size)` evenly but irregularly over a band; the size runs from 0 to 1."""
    return "".join(
        draw(
            round((0.08 + i * 0.7549) % 1 * WIDTH),
            round(top + (0.3 + i * 0.5698) % 1 * (bottom - top)),
            round(i * 0.382 % 1, 1),
        )
        for i in range(count)
    )


def twinkles(count, bottom=HEIGHT, color=WHITE):
    return scatter(lambda x, y, size: sparkle(x, y, 3 + 6 * size, color), count, 0, bottom)


def daisy(x, y, size=0.5):
    return puff(x, y, 5 + 3 * size, WHITE, 5) + circle(x, y, 3, YELLOW_SHADE)
