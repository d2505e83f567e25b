"""White icons, drawn around the origin. Holes are really cut, so an icon suits a button of any colour."""

from ..svg import WHITE, circle, ellipse, group, line, outline, path, rect, star
from .style import HEART, save_centred


def stroke(d, width=10):
    return line(d, WHITE, width)


def solid(d, rounding=4):
    return path(d, WHITE, **outline(rounding, WHITE))


def cut(shape, *holes):
    return path(shape + "".join(holes), WHITE, fill_rule="evenodd")


def oval(x, y, radius_x, radius_y=None):
    half = f"a{radius_x} {radius_y or radius_x} 0 0 1"
    return f"M{x - radius_x:g} {y}{half} {2 * radius_x:g} 0{half} {-2 * radius_x:g} 0Z"


def box(x, y, width, height, radius):
    corner = f"a{radius} {radius} 0 0 1"
    across, down = width - 2 * radius, height - 2 * radius
    return (
        f"M{x + radius} {y}h{across}{corner} {radius} {radius}v{down}{corner} {-radius} {radius}"
        f"h{-across}{corner} {-radius} {-radius}v{-down}{corner} {radius} {-radius}Z"
    )


def gear():
    teeth = (group(rect(-6, -27, 12, 13, WHITE, 3.5), rotate=45 * i) for i in range(8))
    return cut(oval(0, 0, 20), oval(0, 0, 9)) + "".join(teeth)


def koala():
    ears = (cut(oval(x, -11, 12), oval(round(x * 1.12, 1), -13, 5.5)) for x in (-19, 19))
    face = cut(oval(0, 5, 22, 19), oval(0, 8, 5.5, 8), oval(-12, 2, 2.8, 3.4), oval(12, 2, 2.8, 3.4))
    return "".join(ears) + face


def delete():
    key = "M-12 -19H22q6 0 6 6V13q0 6 -6 6H-12q-3 0 -5 -3L-28 3q-2 -3 0 -6L-17 -16q2 -3 5 -3Z"
    cross = "M5 -4.5l7 -7l4.5 4.5l-7 7l7 7l-4.5 4.5l-7 -7l-7 7l-4.5 -4.5l7 -7l-7 -7l4.5 -4.5Z"
    return cut(key, cross)


def people_chat():
    words = (oval(x, -19, 2.2) for x in (-8, 0, 8))
    bubble = cut("M-10 -29H10q8 0 8 8v4q0 8 -8 8H4L-4 -2V-9H-10q-8 0 -8 -8v-4q0 -8 8 -8Z", *words)
    person = circle(0, 4, 7.5, WHITE) + path("M-13 28Q-13 13 0 13Q13 13 13 28Z", WHITE)
    return bubble + group(person, x=-16) + group(person, x=16)


MOVING = {
    "back": stroke("M8 -18L-10 0L8 18"),
    "next": stroke("M-8 -18L10 0L-8 18"),
    "down": stroke("M-18 -8L0 10L18 -8"),
    "play": solid("M-12 -18L19 0L-12 18Z", 8),
    "pause": stroke("M-10 -14V14M10 -14V14"),
    "skip": solid("M-18 -15L6 0L-18 15Z", 7) + stroke("M18 -15V15", 8),
    "check": stroke("M-18 1L-6 14L18 -13"),
    "close": stroke("M-15 -15L15 15M15 -15L-15 15"),
    "delete": delete(),
    "restart": stroke("M18 9A19 19 0 1 1 12 -13", 8) + solid("M21 -23L23 -4L4 -7Z"),
    "swap": (
        stroke("M-20 -12H10M20 12H-10", 7) + solid("M11 -22L24 -12L11 -2Z") + solid("M-11 2L-24 12L-11 22Z")
    ),
}

WARDROBE = {
    "shirt": solid("M-10 -20L-27 -8L-20 3L-13 -1V21H13V-1L20 3L27 -8L10 -20Q0 -10 -10 -20Z", 2),
    "hat": (
        solid("M-16 -2C-16 -26 16 -26 16 -2Q0 1 -16 -2Z", 3)
        + solid("M-28 9Q-24 5 -17 5Q0 9 17 5Q24 5 28 9Q22 18 0 18Q-22 18 -28 9Z", 3)
    ),
    "scarf": (
        solid("M-20 -23Q0 -16 20 -23Q25 -17 21 -11Q0 -2 -21 -11Q-25 -17 -20 -23Z", 3)
        + solid("M3 0L16 -3L21 18L8 21Z", 3) + solid("M-15 -2L-3 0L-7 13L-19 10Z", 3)
        + stroke("M9 22L10 27M15 20L16 26M21 19L22 24M-19 11L-20 15M-13 12L-14 17M-7 14L-8 18", 3)
    ),
    "hammer": group(rect(-22, -25, 44, 21, WHITE, 7), stroke("M0 -6V26", 9), x=-3, y=2, rotate=35),
    "koala": koala(),
}

PLACES = {
    "map": solid("M-25 -15L-12 -21V15L-25 21ZM-6 -21L6 -15V21L-6 15ZM12 -15L25 -21V15L12 21Z", 3),
    "camera": (
        cut(box(-26, -14, 52, 37, 8), oval(0, 4, 12), oval(0, 4, 6)) + rect(-10, -22, 20, 12, WHITE, 4)
    ),
    "grid": "".join(rect(x, y, 12, 12, WHITE, 3) for x in (-22, -6, 10) for y in (-22, -6, 10)),
    "parents": (
        circle(-10, -12, 9, WHITE) + path("M-26 21Q-26 0 -10 0Q6 0 6 21Z", WHITE)
        + circle(17, -1, 7, WHITE) + path("M8 21Q7 8 17 8Q28 8 27 21Z", WHITE)
    ),
}

SETTINGS = {
    "music": (
        stroke("M-8 16V-16M19 11V-21", 5) + solid("M-8 -17L19 -23V-14L-8 -8Z", 5)
        + ellipse(-15, 17, 9.5, 8, WHITE) + ellipse(12, 12, 9.5, 8, WHITE)
    ),
    "sound": solid("M-25 -7H-15L-2 -19V19L-15 7H-25Z") + stroke("M8 -9Q14 0 8 9M17 -18Q31 0 17 18", 5),
    "lock": (
        cut(box(-20, -6, 40, 31, 7), "M-2.5 10A5 5 0 1 1 2.5 10V17H-2.5Z")
        + stroke("M-11 -5V-12A11 11 0 0 1 11 -12V-5", 7)
    ),
    "mail": solid("M-22 -18H22L0 -1Z") + solid("M-24 -10L0 8L24 -10V17H-24Z"),
    "globe": stroke(oval(0, 0, 24) + oval(0, 0, 10, 24) + "M-22 -8H22M-22 8H22", 4),
    "chart": "".join(rect(x, top, 13, 23 - top, WHITE, 4) for x, top in ((-24, 3), (-6.5, -10), (11, -23))),
    "gear": gear(),
    "wrench": group(
        solid("M-7 -26V-14Q0 -9 7 -14V-26C19 -20 17 -5 4 -1V24Q0 30 -4 24V-1C-17 -5 -19 -20 -7 -26Z", 3),
        rotate=45,
    ),
}

SIGNS = {
    "star": star(0, 2, 25, WHITE, **outline(5, WHITE)),
    "heart": group(solid(HEART, 3), y=-2),
    "info": cut(oval(0, 0, 26), oval(0, -12, 4.5), box(-4, -4, 8, 21, 3)),
    "gift": (
        solid("M-23 -10H-4V-2H-23ZM4 -10H23V-2H4ZM-19 4H-4V24H-19ZM4 4H19V24H4Z", 3)
        + stroke("M0 -14C-6 -32 -24 -20 -10 -14ZM0 -14C6 -32 24 -20 10 -14Z", 4)
    ),
    "people-chat": people_chat(),
}


def draw():
    for name, shapes in (MOVING | WARDROBE | PLACES | SETTINGS | SIGNS).items():
        save_centred(f"icons/{name}", 64, 64, shapes)
