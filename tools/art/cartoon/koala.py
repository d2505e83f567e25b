"""The koala as a still figure for illustrations, about the point between its feet and facing right.

It has the features of the koala that moves, in poses that the skeleton cannot take.
"""

from tools.art.cartoon.faces import THROAT, TONGUE
from tools.art.cartoon.shapes import TEAL, fluff, inked, mirrored, oval, spots, tube, turned
from tools.art.koala.anatomy import HEAD, NOSE, belly
from tools.art.koala.bodies import FUR
from tools.art.koala.face import EYES_X, EYES_Y, HAPPY_EYE, OPEN_EYE, brows
from tools.art.koala.shapes import CREAM
from tools.art.svg import RED, WHITE, YELLOW, circle, ellipse, group, line, path

FUR_SHADE = "#8b97b8"
NECK = (4, -130)
EYES = {
    "open": OPEN_EYE,
    "happy": HAPPY_EYE,
    "asleep": line("M-12 0Q0 12 12 0", width=5),
}
MOUTHS = {
    "grin": inked("M-5 -158Q13 -152 31 -158Q27 -137 13 -137Q-1 -137 -5 -158Z", THROAT, 4)
    + ellipse(13, -143, 8, 4, TONGUE),
    "smile": line("M-2 -153Q13 -140 28 -153", width=4),
    "oh": inked(oval(13, -146, 8, 9), THROAT, 4),
}


def hat():
    """Rests on the origin."""
    crown = inked("M-50 -8C-50 -68 50 -68 50 -8Z", YELLOW)
    crown += inked("M-48 -23Q0 -14 48 -23L50 -8H-50Z", TEAL, 4)
    return crown + inked("M-72 -2Q0 -20 74 -2Q68 11 0 4Q-64 11 -72 -2Z", "#ffac1d")


def head(eyes=("open", "open"), mouth="grin", hatted=True):
    ear = inked(fluff(84, -245, 52, 52, 9, 0.72), FUR) + path(fluff(82, -242, 30, 30, 7), CREAM)
    ear += circle(78, -238, 18, "#f7b8c8")
    jaw = "M-83 -190C-80 -146 -40 -127 4 -127C30 -127 52 -133 68 -145C10 -128 -62 -140 -83 -190Z"
    return "".join(
        [
            mirrored(ear, about=4),
            inked(HEAD, FUR) + path(jaw, FUR_SHADE),
            ellipse(-48, -173, 15, 10, "#f7a1b8") + ellipse(68, -173, 13, 10, "#f7a1b8"),
            *(group(EYES[mood], x=x, y=EYES_Y) for mood, x in zip(eyes, EYES_X)),
            brows()["calm"],
            MOUTHS[mouth],
            inked(NOSE, "#45416f", 4) + ellipse(19, -203, 5, 9, WHITE, opacity=0.35),
            group(hat(), x=4, y=-254) if hatted else "",
        ]
    )


def koala_arm(d):
    return tube(d, FUR, 26)


def torso():
    bandana = inked("M-42 -134Q2 -108 46 -134Q38 -104 10 -88Q-30 -102 -42 -134Z", RED)
    bandana += spots(WHITE, (8, -104, 3.5), (-14, -112, 3.5), (27, -113, 3.5))
    body = inked("M-38 -135C-62 -90 -62 -30 2 -30C66 -30 62 -90 40 -135Z", FUR)
    return body + belly() + bandana


def koala(face, back_arm="M-38 -112Q-62 -96 -64 -70", tilt=0, sitting=False):
    """Everything but the front arm, which a picture adds over whatever the koala holds.

    A sitting koala's seat is 26 above the origin.
    """

    def leg(x, color):
        return tube(f"M{x} -46V-18", color, 30) + inked(oval(x + 6, -11, 25, 13), color)

    def sole(x):
        return inked(oval(x, -44, 20, 24), FUR) + ellipse(x, -40, 10, 12, "#f7b8c8")

    body = torso() + sole(-36) + sole(50) if sitting else leg(-25, FUR_SHADE) + leg(27, FUR) + torso()
    return tube(back_arm, FUR_SHADE, 26) + body + turned(face, tilt, *NECK)
