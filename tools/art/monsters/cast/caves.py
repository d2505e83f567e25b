"""Echo, a round bat who is mostly ears."""

from tools.art.cartoon.faces import FANGS, eyes, mouths
from tools.art.cartoon.shapes import (
    PINK,
    cheeks,
    darker,
    fluff,
    gleam,
    inked,
    lighter,
    mirrored,
    oval,
    solid,
    tube,
)
from tools.art.monsters.monster import Monster
from tools.art.svg import line, path

FUR, WING = "#7a80e0", "#c9a2f5"


def monster():
    ear = inked("M10 -118Q18 -172 68 -190Q84 -140 44 -100Z", FUR)
    ear += path("M26 -122Q32 -158 61 -174Q68 -142 44 -114Z", PINK)
    bib = path(fluff(-4, -44, 24, 13, 8), lighter(FUR, 0.6))
    snout = inked("M-12 -86Q-5 -90 2 -86Q-5 -76 -12 -86Z", PINK, 3)
    tuft = inked("M-16 -126Q-20 -144 -10 -152L-4 -140Q2 -152 12 -152Q8 -140 14 -126Z", FUR)
    body = solid(oval(0, -79, 57, 55), FUR, bib, cheeks(-41, 32, -75), snout, gleam("M-34 -119L-24 -124", 5))
    wing = "M40 -88Q66 -108 92 -100Q124 -84 128 -46Q112 -58 100 -40Q86 -58 72 -42Q62 -62 40 -66Z"
    fingers = line("M90 -98Q102 -72 100 -44M90 -98Q78 -72 72 -46", darker(WING, 0.35), 3.5)
    return Monster(
        body=tuft + body,
        crown=mirrored(ear),
        arm=path(wing, WING) + fingers + line(wing) + tube("M40 -84Q66 -106 90 -100", FUR, 6, 4),
        leg=tube("M22 -40L22 -9M22 -9L34 -7M22 -9L13 -7", darker(FUR), 7),
        eyes=eyes(FUR, (-25, -99, 16), (15, -99, 16)),
        mouths=mouths(-5, -74, 0.72, FANGS),
    )
