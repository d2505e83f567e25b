"""What belongs to no wardrobe item: the shadow, the camera and its flash, the trail of a swing."""

from ..svg import BLUE, BOARD, PAPER, RED, WHITE, YELLOW, ellipse, path, rect, shadow, star
from .shapes import EDGE, FINE, ICE, STEEL, TEAL, THIN, shine


def camera():
    return (
        rect(-34, -74, 18, 12, RED, 4, **THIN)
        + rect(6, -82, 32, 22, YELLOW, 6, **THIN)
        + rect(15, -76, 15, 8, WHITE, 3)
        + rect(-44, -66, 90, 60, PAPER, 14)
        + rect(-44, -49, 90, 30, TEAL)
        + rect(-44, -66, 90, 60, "none", 14, **EDGE)
        + path("M16 -58H36V-12H16C-10 -12 -10 -58 16 -58Z", BOARD, **THIN)
        + ellipse(36, -35, 20, 24, STEEL, **THIN)
        + ellipse(38, -35, 12, 16, BLUE, **FINE)
        + shine("M35 -43Q40 -45 43 -39", 4)
    )


def props():
    burst = star(0, 0, 62, YELLOW, 8, 0.42, opacity=0.85) + star(0, 0, 42, WHITE, 8, 0.45)
    trail = "M40 -316C140 -310 206 -230 194 -130L134 -140C150 -214 116 -284 40 -316Z"
    core = "M80 -304C150 -286 196 -220 186 -132L160 -136C170 -210 140 -272 80 -304Z"
    swoosh = path(trail, ICE, opacity=0.55) + path(core, WHITE, opacity=0.8)
    return {"shadow": shadow(4, 0, 74, 12), "camera": camera(), "flash": burst, "swoosh": swoosh}
