"""Snips, a crab with eyes on stalks and a starfish for a brooch."""

from tools.art.cartoon.faces import eyes, mouths
from tools.art.cartoon.props import gold_star
from tools.art.cartoon.shapes import CREAM, cheeks, darker, gleam, inked, oval, solid, tube
from tools.art.monsters.monster import Monster
from tools.art.svg import group, path

SHELL = "#ff7a59"


def monster():
    stalks = tube("M-22 -105Q-24 -130 -32 -150M16 -105Q20 -130 24 -158", SHELL, 11)
    bulbs = inked(oval(-32, -156, 21), SHELL) + inked(oval(24, -165, 21), SHELL)
    belly = path("M-48 -42Q-4 -58 44 -42Q0 -18 -48 -42Z", CREAM)
    shell = "M0 -122C44 -122 70 -98 72 -72C72 -42 36 -28 0 -28"
    shell += "C-36 -28 -72 -42 -72 -72C-70 -98 -44 -122 0 -122Z"
    body = solid(shell, SHELL, belly, gleam("M-54 -88Q-46 -104 -30 -109"), cheeks(-46, 34, -74, "#ffb9a8"))
    pincer = "M84 -62C78 -94 112 -106 134 -82L110 -70L136 -56C124 -32 88 -36 84 -62Z"
    legs = "M22 -40Q30 -24 26 -8M26 -44Q50 -34 50 -8M30 -50Q70 -42 72 -10"
    return Monster(
        body=stalks + bulbs + body + group(gold_star(15), x=44, y=-106, rotate=18),
        arm=tube("M40 -80Q66 -64 90 -66", SHELL, 12)
        + inked(pincer, SHELL)
        + gleam("M94 -76Q99 -86 110 -87", 5),
        leg=tube(legs, darker(SHELL), 8),
        eyes=eyes(SHELL, (-32, -156, 20), (24, -165, 20)),
        mouths=mouths(-6, -86),
    )
