"""Plum, a ball of purple fur with one big eye."""

from tools.art.cartoon.faces import BUCK_TEETH, eyes, mouths
from tools.art.cartoon.shapes import CREAM, PURPLE, cheeks, fluff, gleam, lighter, mirrored, solid, spots
from tools.art.monsters.monster import Monster, plain_arm, plain_leg


def monster():
    horn = solid("M20 -140Q44 -156 47 -188Q68 -158 46 -126Z", CREAM, shade="#efc078")
    fur = solid(fluff(0, -86, 63, 64, 15, 0.72), PURPLE, gleam("M-48 -108Q-43 -126 -28 -134"))
    freckles = spots(lighter(PURPLE, 0.3), (38, -112, 5), (47, -99, 3.5), (33, -98, 2.5))
    return Monster(
        body=fur + freckles + cheeks(-44, 33, -74),
        crown=mirrored(horn),
        arm=plain_arm(PURPLE),
        leg=plain_leg(PURPLE),
        eyes=eyes(PURPLE, (-6, -104, 27)),
        mouths=mouths(-6, -65, 1.05, BUCK_TEETH),
    )
