"""Eyes, brows and mouths, which every body shares."""

from ..svg import INK, WHITE, circle, ellipse, group, line, path, rect
from .shapes import FINE, THIN

EYES_X, EYES_Y = (-30, 54), -203
THROAT, TONGUE = "#8e2f4f", "#ff8fa3"
OPEN_EYE = ellipse(0, 0, 11, 14, INK) + circle(4, -6, 4.5, WHITE) + circle(-3, 6, 2, WHITE)
HAPPY_EYE = line("M-12 4Q0 -14 12 4", width=6)


def both_eyes(*shapes):
    return "".join(group(*shapes, x=x, y=EYES_Y) for x in EYES_X)


def eyes():
    glossy = ellipse(0, 1, 12, 14.5, INK) + circle(4, -4, 5.5, WHITE) + circle(-4, 8, 2.8, WHITE)
    back, front = ({"x": x, "y": EYES_Y} for x in EYES_X)
    squeezed = line("M-9 -10L9 0L-9 9", width=6)
    return {
        "open": both_eyes(OPEN_EYE),
        "sad": both_eyes(glossy),
        "up": both_eyes(group(OPEN_EYE, x=3, y=-5)),
        "happy": both_eyes(HAPPY_EYE),
        "wink": group(HAPPY_EYE, **back) + group(OPEN_EYE, **front),
        "squeezed": group(squeezed, **back) + group(squeezed, flip=True, **front),
    }


def eyelids(color):
    """Wide enough to cover the eyes wherever they look."""
    return {"closed": both_eyes(ellipse(0, 0, 18.5, 21.5, color), line("M-12 2Q0 11 12 2"))}


def brows():
    curves = {
        "calm": "M-42 -228Q-32 -234 -22 -229M46 -229Q56 -234 65 -228",
        "raised": "M-42 -231Q-32 -240 -21 -234M45 -234Q56 -240 65 -231",
        "sad": "M-43 -225Q-31 -226 -22 -234M46 -234Q55 -226 67 -225",
        "keen": "M-42 -233L-20 -225M44 -225L66 -233",
    }
    return {name: line(d, width=4) for name, d in curves.items()}


def _open_mouth(d, *inside):
    return path(d, THROAT) + "".join(inside) + line(d, width=4)


def _expressions():
    return {
        "smile": _open_mouth("M-18 -6Q0 0 18 -6Q14 15 0 15Q-14 15 -18 -6Z", ellipse(0, 9, 8, 4, TONGUE)),
        "laugh": _open_mouth("M-23 -8Q0 -1 23 -8Q20 21 0 21Q-20 21 -23 -8Z", ellipse(0, 13, 11, 6, TONGUE)),
        "sad": line("M-11 8Q0 0 11 8", width=4),
        "hmm": line("M-10 3Q2 12 13 0", width=4),
        "grit": path("M-19 -4Q0 2 21 -6Q18 12 1 12Q-16 12 -19 -4Z", WHITE, **THIN),
    }


def _speech():
    teeth = rect(-12, -4, 24, 6, WHITE, 2)
    return {
        "A": line("M-14 3Q0 6 14 3", width=5),
        "B": path("M-17 -3Q0 -1 17 -3Q15 11 0 11Q-15 11 -17 -3Z", WHITE, **THIN) + line("M-13 4H13", width=2),
        "C": _open_mouth("M-17 -4H17Q16 15 0 15Q-16 15 -17 -4Z", teeth, ellipse(0, 11, 8, 3.5, TONGUE)),
        "D": _open_mouth("M-18 -5H18Q20 23 0 23Q-20 23 -18 -5Z", teeth, ellipse(0, 17, 10, 5, TONGUE)),
        "E": ellipse(0, 6, 11, 11, THROAT, **THIN) + ellipse(0, 11.5, 6, 3, TONGUE),
        "F": ellipse(0, 5, 9, 8.5, TONGUE, **FINE) + circle(0, 5, 4, INK),
        "G": path("M-15 -1Q0 19 15 -1Z", TONGUE, **THIN) + rect(-9, -2, 18, 8, WHITE, 2, **FINE),
        "H": _open_mouth("M-16 -4H16Q16 18 0 18Q-16 18 -16 -4Z", teeth, ellipse(0, 6, 7, 7, TONGUE)),
        "X": line("M-16 -1Q0 14 16 -1", width=4),
    }


SPEECH_SHAPES = list(_speech())


def mouths():
    return {name: group(shape, x=13, y=-152) for name, shape in (_expressions() | _speech()).items()}
