"""The shapes that every body is made of. A body gives them its colours and its markings."""

from dataclasses import dataclass

from ..svg import INK, WHITE, circle, ellipse, group, line, mix, path, puff
from .face import eyelids
from .rig import FOREARM, UPPER_ARM, pivot
from .shapes import CREAM, EDGE, THIN, inked

HEAD = (
    "M4 -276C60 -276 92 -236 94 -190C96 -146 54 -124 4 -124"
    "C-46 -124 -88 -146 -86 -190C-84 -236 -52 -276 4 -276Z"
)
JAW = "M-86 -190C-86 -146 -44 -124 4 -124C30 -124 54 -131 70 -144C10 -128 -62 -140 -86 -190Z"
NOSE = (
    "M13 -220C30 -220 36 -192 36 -180C36 -166 25 -163 13 -163"
    "C1 -163 -10 -166 -10 -180C-10 -192 -4 -220 13 -220Z"
)
TORSO = "M-38 -135C-62 -90 -62 -30 2 -30C66 -30 62 -90 40 -135Q0 -156 -38 -135Z"
SHORTS = "M-51 -72Q2 -58 54 -72C52 -47 38 -30 2 -30C-34 -30 -49 -47 -51 -72Z"


def shade(color):
    return mix(color, "#454a8a", 0.24)


def belly(color=CREAM):
    return ellipse(8, -72, 31, 32, color)


def fluffy_ear(color, tuft=CREAM, middle="#f7b8c8"):
    return puff(0, 0, 51, color, **EDGE) + puff(-7, 2, 30, tuft, 7) + circle(-10, 6, 18, middle)


@dataclass
class Body:
    """Colours left out follow the fur. Limb markings are drawn from the joint, an ear from its centre."""

    fur: str
    suit: str = ""
    sleeves: str = ""
    paws: str = ""
    legs: str = ""
    feet: str = ""
    around_eyes: str = ""
    nose: str = "#45416f"
    cheeks: str = "#f7a1b8"
    ear: str = ""
    foot: str = ""
    on_head: str = ""
    on_torso: str = belly()
    on_forearm: str = ""
    on_leg: str = ""
    on_foot: str = ""
    tail: str = ""
    cape: str = ""

    def __post_init__(self):
        self.suit = self.suit or self.fur
        self.sleeves = self.sleeves or self.suit
        self.legs = self.legs or self.suit
        self.feet = self.feet or self.legs
        self.ear = self.ear or fluffy_ear(self.fur)

    def parts(self):
        return {
            "cape": self.cape,
            "tail": self.tail,
            **self._limbs("back"),
            **self._limbs("front"),
            "torso": inked(TORSO, self.suit, self.on_torso),
            "ear-back": group(self.ear, x=-80, y=-244, flip=True),
            "ear-front": group(self.ear, x=88, y=-244),
            "head": self._head(),
            "eyelids": eyelids(self.around_eyes or self.fur),
            "nose": path(NOSE, self.nose, **THIN) + ellipse(19, -203, 5, 9, WHITE, opacity=0.35),
        }

    def _head(self):
        cheeks = ellipse(-50, -170, 15, 10, self.cheeks) + ellipse(70, -170, 13, 10, self.cheeks)
        return inked(HEAD, self.fur, path(JAW, shade(self.fur)), self.on_head, cheeks)

    def _limbs(self, side):
        x, y = pivot(f"ankle-{side}")
        legs, feet = (shade(color) if side == "back" else color for color in (self.legs, self.feet))
        foot = self.foot or ellipse(6, 2, 25, 13, feet, **EDGE) + self.on_foot
        return {
            f"arm-{side}": _limb(f"M0 0H{UPPER_ARM}", self.sleeves, 26),
            f"forearm-{side}": self._forearm(),
            f"leg-{side}": group(_limb("M0 -7V-46", legs, 29), self.on_leg, x=x, y=y),
            f"foot-{side}": group(foot, x=x, y=y),
        }

    def _forearm(self):
        """Its outline is open at the elbow, so that the arm bends without a seam."""
        rim = line(f"M2 -15.5H{FOREARM}A15.5 15.5 0 0 1 {FOREARM} 15.5H2")
        paw = circle(FOREARM + 1, 0, 16, self.paws, **EDGE) if self.paws else ""
        return line(f"M0 0H{FOREARM}", self.sleeves, 26.5) + self.on_forearm + rim + paw


def _limb(d, color, width):
    return line(d, INK, width + 10) + line(d, color, width)
