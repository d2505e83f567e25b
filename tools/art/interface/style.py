"""The colours and touches that the interface adds to the shared palette."""

from ..svg import WHITE, group, line, path, save

GOLD, GOLD_LIGHT = "#ffac1d", "#ffe9a8"
ORANGE, ORANGE_SHADE = "#ff7a59", "#d8553a"
PURPLE, PURPLE_SHADE = "#a77bf0", "#7d55c7"
TEAL, TEAL_SHADE = "#2fb8a6", "#1f8f83"
RED_SHADE = "#bd2a4c"
PAPER_SHADE = "#eadfc4"
PINK = "#ff8fa3"

HEART = "M0 24C-44 -4 -22 -38 0 -14C22 -38 44 -4 0 24Z"


def highlight(d, width=7, opacity=0.55):
    return line(d, WHITE, width, stroke_opacity=opacity)


def sparkle(x, y, radius, fill=WHITE, **style):
    pinch = round(radius * 0.16, 1)
    upper = f"M{-radius} 0Q{-pinch} {-pinch} 0 {-radius}Q{pinch} {-pinch} {radius} 0"
    lower = f"Q{pinch} {pinch} 0 {radius}Q{-pinch} {pinch} {-radius} 0Z"
    return group(path(upper + lower, fill, **style), x=x, y=y)


def save_centred(name, width, height, *shapes):
    """Saves shapes that were drawn around the origin."""
    save(name, width, height, group(*shapes, x=width / 2, y=height / 2))
