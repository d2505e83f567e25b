"""Sprinkle juggles sweets while rolling along on a doughnut."""

from tools.art.cartoon.backdrop import cloud, land, scatter, sky
from tools.art.cartoon.props import sprinkles
from tools.art.cartoon.shapes import PURPLE, gleam, inked, lighter, mirrored, oval
from tools.art.obstacles.candy import doughnut
from tools.art.svg import BLUE, GREEN, WHITE, YELLOW, circle, group, line, rect, shadow


def sweet(color):
    wrapper = mirrored(inked("M12 0L29 -11V11Z", lighter(color), 3.5))
    return wrapper + inked(oval(0, 0, 17, 14), color, 4) + gleam("M-8 -2Q-6 -7 -1 -7", 3)


def lollipop(x, y, radius, color):
    swirl = line("M0 0A4 4 0 0 1 8 0A10 10 0 0 1 -12 0A15 15 0 0 1 18 0A20 20 0 0 1 -22 0", WHITE, 4)
    return (
        rect(x - 4, y, 8, 170, "#fff6ea")
        + circle(x, y, radius, color)
        + group(swirl, x=x, y=y, scale=radius / 28)
    )


def snapshot(sprinkle):
    thrown = [(112, 112, -50, BLUE), (150, 48, -30, YELLOW), (334, 44, 30, GREEN), (374, 108, 60, PURPLE)]
    return [
        sky("#ffc2e2", "#fff3d9"),
        cloud(60, 50, 0.8),
        cloud(440, 60, 0.7),
        lollipop(44, 180, 40, "#8fdcd2"),
        lollipop(440, 190, 44, "#c9a8f5"),
        lollipop(108, 236, 22, "#ffcf7c"),
        land(282, "#bdf0dc", 14),
        land(322, "#ffa9d0", -8),
        scatter(lambda x, y, _: sprinkles((x, y)), 14, 330),
        line("M122 152Q96 60 200 28M290 26Q388 56 364 148", WHITE, 3, opacity=0.8),
        shadow(244, 342, 60, 8),
        line("M312 280H346M318 304H366M308 326H338", WHITE, 5),
        group(doughnut(), x=242, y=342, scale=0.62),
        group(sprinkle.posed(arms=(52, 44), legs=(0, 38), mouth="laugh"), x=256, y=240, rotate=-6, scale=1.1),
        *(group(sweet(color), x=x, y=y, rotate=spin) for x, y, spin, color in thrown),
    ]
