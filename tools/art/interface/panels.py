"""Nine-slice pictures. Their middle row and column are stretched, so all detail stays inside the border."""

from .. import svg
from ..svg import BOARD, INK, PAPER, WHITE, outline, rect, save
from . import style

BUTTON_COLORS = {
    "yellow": (svg.YELLOW, svg.YELLOW_SHADE),
    "green": (svg.GREEN, svg.GREEN_SHADE),
    "blue": (svg.BLUE, svg.BLUE_SHADE),
    "grey": (svg.GREY, svg.GREY_SHADE),
    "orange": (style.ORANGE, style.ORANGE_SHADE),
    "purple": (style.PURPLE, style.PURPLE_SHADE),
    "teal": (style.TEAL, style.TEAL_SHADE),
    "red": (svg.RED, style.RED_SHADE),
    "paper": (PAPER, style.PAPER_SHADE),
}


def button(face, lip):
    return [
        rect(3, 3, 82, 82, lip, 26),
        rect(4, 4, 80, 68.5, face, 24),
        rect(3, 3, 82, 82, "none", 26, **outline()),
        style.highlight("M22 16H36"),
    ]


def card():
    return [rect(2, 13, 116, 106, INK, 40, opacity=0.22), rect(3, 3, 114, 104, PAPER, 38, **outline())]


def board():
    inner_line = rect(17, 17, 86, 86, "none", 28, stroke_opacity=0.2, **outline(4, WHITE))
    return [rect(3, 3, 114, 114, BOARD, 40, **outline()), inner_line]


def field():
    return [
        rect(2, 2, 56, 56, svg.GREY, 18),
        rect(3, 8, 54, 49, WHITE, 16),
        rect(2, 2, 56, 56, "none", 18, **outline(3)),
    ]


def draw():
    for name, colors in BUTTON_COLORS.items():
        save(f"ui/button-{name}", 88, 88, *button(*colors))
    save("ui/card", 120, 120, *card())
    save("ui/board", 120, 120, *board())
    save("ui/pill", 60, 60, rect(3, 3, 54, 54, PAPER, 25, **outline()))
    save("ui/field", 60, 60, *field())
    save("ui/rounded", 60, 60, rect(0, 0, 60, 60, WHITE, 26))
    save("ui/rounded-small", 24, 24, rect(0, 0, 24, 24, WHITE, 11))
    save("ui/photo-frame", 48, 48, rect(3, 3, 42, 42, WHITE, 9, **outline()))
