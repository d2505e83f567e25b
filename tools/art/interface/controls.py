"""Controls of a fixed size: map points, switches, radio buttons and check boxes."""

from ..svg import (
    BLUE, GREEN, GREEN_SHADE, GREY, GREY_SHADE, INK, PAPER, WHITE, circle, group, line, outline, rect,
)
from .panels import BUTTON_COLORS
from .style import PAPER_SHADE, highlight, save_centred

POINT_COLORS = {"active": "yellow", "done": "green", "locked": "grey"}
TICK = "M-17 1L-6 13L17 -13"


def point(face, lip):
    return [
        rect(-46, -47, 92, 94, lip, 45),
        rect(-44.5, -45.5, 89, 80, face, 40),
        rect(-46, -47, 92, 94, "none", 45, **outline()),
        highlight("M-13 -32H5"),
    ]


def switch(track, shade, knob_x):
    knob = [circle(0, 0, 26, PAPER_SHADE), circle(0, -3, 22, PAPER), circle(0, 0, 26, "none", **outline())]
    return [
        rect(-48, -22, 96, 44, shade, 22),
        rect(-46, -13, 92, 34, track, 17),
        rect(-48, -22, 96, 44, "none", 22, **outline()),
        group(*knob, x=knob_x),
    ]


def well(radius):
    """The sunken white face of a radio button or a check box."""
    return [
        rect(-24, -24, 48, 48, GREY, radius),
        rect(-22, -17, 44, 40, WHITE, min(radius - 2, 20)),
        rect(-24, -24, 48, 48, "none", radius, **outline()),
    ]


def chosen_radio():
    dot = circle(0, 0, 13, BLUE, **outline(3))
    return [circle(0, 0, 24, WHITE, **outline()), dot, highlight("M-7 -2Q-6 -6 -2 -7", 3, 0.8)]


def ticked_box():
    return [rect(-24, -24, 48, 48, GREEN, 13, **outline()), group(line(TICK, WHITE, 11), scale=0.7)]


def draw():
    for state, color in POINT_COLORS.items():
        save_centred(f"ui/point-{state}", 100, 100, *point(*BUTTON_COLORS[color]))
    save_centred("ui/switch-on", 104, 60, *switch(GREEN, GREEN_SHADE, 22))
    save_centred("ui/switch-off", 104, 60, *switch(GREY, GREY_SHADE, -22))
    save_centred("ui/radio-on", 56, 56, *chosen_radio())
    save_centred("ui/radio-off", 56, 56, *well(24))
    save_centred("ui/check-on", 56, 56, *ticked_box())
    save_centred("ui/check-off", 56, 56, *well(13))
    save_centred("ui/tick", 56, 56, line(TICK, INK, 19), line(TICK, GREEN, 10))
