"""What the koala tells its story in."""

from tools.art.cartoon.shapes import inked
from tools.art.svg import INK, WHITE, YELLOW, group, path


def bubble():
    contour = (
        "M84 4H736A80 80 0 0 1 816 84V226A80 80 0 0 1 736 306H190Q140 372 44 384Q92 350 92 306H84"
        "A80 80 0 0 1 4 226V84A80 80 0 0 1 84 4Z"
    )
    return group(path(contour, INK, opacity=0.16), y=9) + inked(contour, WHITE)


def pictures():
    return {
        "bubble": (820, 396, bubble()),
        "arrow": (84, 68, inked("M5 22H44V5L79 34L44 63V46H5Z", YELLOW)),
    }
