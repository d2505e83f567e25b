"""A backdrop fills every window from 4:3 to 21:9. It is drawn around its centre, with y pointing down."""

from ..interface.style import save_centred
from ..svg import rect

WIDTH, HEIGHT = 1760, 1000
LEFT, TOP = -WIDTH // 2, -HEIGHT // 2


def band(top, height, fill, **style):
    return rect(LEFT, top, WIDTH, height, fill, **style)


def save_backdrop(name, *shapes):
    save_centred(name, WIDTH, HEIGHT, *shapes)
