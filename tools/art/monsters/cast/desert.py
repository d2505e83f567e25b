"""Prickles, a cactus who wears a flowerpot for trousers."""

from tools.art.cartoon.faces import eyes, mouths
from tools.art.cartoon.props import flower
from tools.art.cartoon.shapes import (
    CREAM,
    box,
    cheeks,
    darker,
    gleam,
    inked,
    mirrored,
    oval,
    solid,
    spots,
    tube,
    turned,
)
from tools.art.monsters.monster import Monster, plain_leg
from tools.art.svg import group, line

CACTUS, CLAY = "#4cc38a", "#e9854f"


def monster():
    stem = "M-46 -56V-128C-46 -192 46 -192 46 -128V-56Z"
    ribs = line("M-22 -160Q-27 -152 -28 -144M0 -166V-148M22 -160Q28 -150 29 -140", darker(CACTUS), 4)
    spines = mirrored(line("M32 -164L39 -172M44 -100L55 -103M42 -148L51 -152", width=3.5))
    zigzag = line("M-30 -34L-20 -43L-10 -34L0 -43L10 -34L20 -43L30 -34", CREAM, 4)
    pot = solid("M-46 -56H46L37 -22H-37Z", CLAY, zigzag) + solid(box(-53, -68, 106, 18, 7), CLAY)
    bloom = group(flower("#ff7fae"), x=-14, y=-177, scale=1.1)
    branches = tube("M30 -122H58Q72 -122 72 -138V-162M-30 -116H-58Q-72 -116 -72 -132V-146", CACTUS, 19)
    paddle = inked(oval(72, -80, 30, 14), CACTUS) + spots(CREAM, (74, -84, 2), (86, -79, 2), (66, -76, 2))
    return Monster(
        body=spines + solid(stem, CACTUS, ribs, cheeks(-33, 24, -102)) + pot + bloom,
        crown=branches + gleam("M69 -160V-144M-75 -144V-134", 4),
        arm=tube("M38 -80L50 -76", CACTUS, 8) + turned(paddle, 24, 40, -80),
        leg=plain_leg(CACTUS),
        eyes=eyes(CACTUS, (-22, -124, 14), (12, -124, 14)),
        mouths=mouths(-5, -101, 0.78),
    )
