"""Zib, a three-eyed alien in a space suit."""

from tools.art.cartoon.faces import BUCK_TEETH, eyes, mouths
from tools.art.cartoon.props import gold_star
from tools.art.cartoon.shapes import (
    ORANGE,
    PURPLE,
    box,
    cheeks,
    darker,
    inked,
    mirrored,
    oval,
    solid,
    spots,
    tube,
)
from tools.art.monsters.monster import Monster, plain_leg
from tools.art.svg import YELLOW, group, path

SKIN, SUIT = "#6fe8b4", "#ece9fb"


def monster():
    belt = path("M-42 -46H42L39 -36H-39Z", PURPLE)
    suit = "M-32 -100C-54 -80 -50 -24 -22 -24H22C50 -24 54 -80 32 -100Z"
    torso = solid(suit, SUIT, belt, group(gold_star(11), x=-5, y=-56))
    collar = inked(box(-40, -92, 80, 20, 10), ORANGE)
    skull = "M0 -162C46 -162 76 -148 76 -126C76 -100 36 -82 0 -82"
    skull += "C-36 -82 -76 -100 -76 -126C-76 -148 -46 -162 0 -162Z"
    freckles = spots(darker(SKIN), (56, -134, 4), (48, -145, 2.5))
    antenna = tube("M22 -150Q26 -176 44 -182", SKIN, 4, 4) + solid(oval(50, -183, 10), YELLOW, width=4)
    sleeve = tube("M34 -78Q62 -74 80 -56", SUIT, 15)
    hand = tube("M83 -53L100 -54M83 -53L96 -41M83 -53L85 -37", SKIN, 7, 4)
    return Monster(
        body=torso + collar + solid(skull, SKIN, freckles, cheeks(-42, 32, -106)),
        crown=mirrored(antenna),
        arm=hand + sleeve,
        leg=plain_leg(SUIT, PURPLE),
        eyes=eyes(SKIN, (-40, -128, 12), (28, -128, 12), (-6, -135, 17)),
        mouths=mouths(-6, -108, 0.62, BUCK_TEETH),
    )
