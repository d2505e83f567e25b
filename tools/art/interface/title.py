"""The ribbon that carries a title, and the big button that starts the game."""

from ..svg import GREEN, GREEN_SHADE, INK, WHITE, YELLOW, YELLOW_SHADE
from ..svg import around, circle, group, line, mix, outline, path
from .style import GOLD_LIGHT, ORANGE, ORANGE_SHADE, RED_SHADE, highlight, save_centred

BAND = "M-372 -72Q0 -104 372 -72V84Q0 52 -372 84Z"
ARROW = "M-22 -44L46 -5L-22 34Z"


def ribbon():
    tail = path("M310 -34L464 -26L428 42L464 114L310 110Z", ORANGE_SHADE, **outline())
    tail += path("M310 70L372 84L310 110Z", RED_SHADE, **outline())
    yield tail + group(tail, flip=True)
    yield path(BAND, ORANGE)
    yield path("M-372 70Q0 38 372 70V84Q0 52 -372 84Z", mix(ORANGE, ORANGE_SHADE, 0.7))
    yield line("M-350 -60Q0 -90 350 -60", GOLD_LIGHT, 4, stroke_dasharray="14 13")
    yield line(BAND)


def play_button():
    yield circle(0, 8, 118, INK, opacity=0.2)
    yield circle(0, 0, 116, YELLOW_SHADE) + circle(0, -5, 110, YELLOW)
    yield circle(0, 0, 116, "none", **outline())
    yield from (circle(x, y, 4.5, WHITE) for x, y in around(0, -2, [102] * 16))
    yield circle(0, -2, 88, GREEN_SHADE) + circle(0, -8, 81, GREEN) + circle(0, -2, 88, "none", **outline())
    yield highlight("M-62 -34Q-52 -60 -26 -70", 9)
    yield group(path(ARROW, GREEN_SHADE, **outline(18, GREEN_SHADE)), y=6)
    yield path(ARROW, WHITE, **outline(18, WHITE))


def draw():
    save_centred("ui/ribbon", 940, 240, *ribbon())
    save_centred("ui/play", 244, 256, *play_button())
