"""Flurry, a shaggy yeti in earmuffs."""

from tools.art.cartoon.faces import FANGS, eyes, mouths
from tools.art.cartoon.shapes import SNOW, cheeks, fluff, inked, mirrored, oval, solid, tube
from tools.art.monsters.monster import Monster
from tools.art.svg import RED, YELLOW, line

SKIN, FROST = "#86cdf5", "#c5d8f4"


def monster():
    coat = (
        "M-6 -176Q-8 -188 2 -194Q4 -184 10 -182L20 -188L22 -174Q52 -162 58 -124L68 -108L62 -104L72 -80"
        "L64 -78L70 -50L60 -52L58 -28L44 -34L34 -20L18 -28L0 -18L-18 -28L-34 -20L-44 -34L-58 -28L-60 -52"
        "L-70 -50L-64 -78L-72 -80L-62 -104L-68 -108L-58 -124Q-52 -170 -6 -176Z"
    )
    face = "M-44 -128Q-42 -148 -28 -150L-20 -143L-8 -153L2 -143L14 -151"
    face += "Q34 -148 34 -124C36 -74 -48 -74 -44 -128Z"
    curls = line("M-26 -60L-18 -52L-10 -60M6 -54L14 -46L22 -54", FROST, 4)
    muff = solid(fluff(55, -134, 12, 16, 8), RED, width=4)
    band = tube("M-52 -146C-40 -182 40 -182 52 -146", YELLOW, 5, 3.5)
    paw = inked(oval(98, -42, 15), SKIN)
    sleeve = inked("M36 -98Q88 -102 108 -56L97 -57L94 -44L84 -50L74 -42Q62 -62 36 -62Z", SNOW)
    foot = inked("M8 -3Q4 -28 32 -26Q62 -24 62 -3Z", SKIN) + line("M38 -4V-11M50 -4V-11", width=3.5)
    return Monster(
        body=solid(coat, SNOW, curls, inked(face, SKIN, 4), cheeks(-32, 21, -110), shade=FROST)
        + band
        + mirrored(muff),
        arm=paw + sleeve,
        leg=tube("M22 -40L25 -20", FROST, 20) + foot,
        eyes=eyes(SKIN, (-21, -128, 11), (10, -128, 11)),
        mouths=mouths(-6, -111, 0.64, FANGS),
    )
