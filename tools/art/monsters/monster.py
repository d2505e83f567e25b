"""What a monster is made of. Parts are drawn in place, about the point between the feet, with y down."""

from dataclasses import dataclass

from tools.art.cartoon.shapes import darker, inked, oval, tube, turned
from tools.art.svg import group

# Every monster turns its parts about the same joints, so its body must cover them.
JOINTS = {
    "body": (0, -30),
    "leg-left": (-22, -40),
    "leg-right": (22, -40),
    "arm-left": (-40, -80),
    "arm-right": (40, -80),
    "crown": (0, -115),
    "tail": (30, -48),
}


@dataclass(frozen=True)
class Monster:
    """The arm and the leg are those on the right of the picture; the others are their reflections."""

    body: str
    arm: str
    leg: str
    eyes: dict
    mouths: dict
    crown: str = ""
    tail: str = ""

    def parts(self):
        """Back to front, without the face."""
        return {
            "tail": self.tail,
            "crown": self.crown,
            "leg-left": group(self.leg, flip=True),
            "leg-right": self.leg,
            "arm-left": group(self.arm, flip=True),
            "arm-right": self.arm,
            "body": self.body,
        }

    def posed(self, arms=(0, 0), legs=(0, 0), eyes="open", mouth="smile"):
        """A still picture. Limbs are given as the degrees by which the left and the right one are lifted."""
        turns = {"arm-left": arms[0], "arm-right": -arms[1], "leg-left": legs[0], "leg-right": -legs[1]}
        parts = (turned(part, turns.get(name, 0), *JOINTS[name]) for name, part in self.parts().items())
        return "".join(parts) + self.eyes[eyes] + (self.mouths[mouth] if mouth else "")


def plain_arm(color, width=16):
    """Ends in a mitten with a thumb."""
    return tube("M40 -80Q70 -78 88 -56M82 -64L95 -68", color, width)


def plain_leg(color, foot=None):
    return tube("M22 -40L25 -14", darker(color), 16) + inked(oval(30, -11, 22, 11), foot or darker(color))
