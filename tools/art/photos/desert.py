"""Prickles finds out why a cactus should not be given balloons."""

from tools.art.cartoon.backdrop import land, scatter, sky, sun
from tools.art.cartoon.faces import gasp
from tools.art.cartoon.props import balloon
from tools.art.cartoon.shapes import PINK, PURPLE, inked
from tools.art.svg import BLUE, RED, WHITE, YELLOW, around, ellipse, group, line, outline, path, shadow, star


def bang():
    scraps = "".join(
        group(inked("M-7 -5L8 -7L3 7Z", RED, 3), x=round(x), y=round(y), rotate=50 * i)
        for i, (x, y) in enumerate(around(0, 0, [58, 64, 56, 62, 60], -70))
    )
    return star(0, 0, 48, YELLOW, 9, 0.58, **outline(4)) + star(0, 0, 27, WHITE, 9, 0.55) + scraps


def snapshot(prickles):
    mesas = path("M0 250L20 176H84L100 250ZM340 250L366 160H440L450 196H480V250Z", "#eea27c")
    bunch = [(52, 96, BLUE, -12), (150, 92, PURPLE, 10), (102, 56, PINK, 0)]
    strings = line("".join(f"M{x} {y + 36}Q{x} 190 146 226" for x, y, _, _ in bunch), width=2.5)
    balloons = [group(balloon(color), x=x, y=y, rotate=lean, scale=1.1) for x, y, color, lean in bunch]
    party = prickles.posed(arms=(22, 34), legs=(0, 26), mouth=None) + gasp(-5, -88)
    party += line("M-34 -146Q-26 -153 -16 -149M4 -149Q14 -153 23 -146", width=3.5)
    return [
        sky("#ffb877", "#fff0c0"),
        sun(430, 210, 40, "#fffbe0"),
        mesas,
        land(246, "#fad592"),
        land(300, "#f2bf74", -16),
        scatter(lambda x, y, size: ellipse(x, y, 4 + 5 * size, 3, "#dfa35c"), 12, 310),
        strings,
        *balloons,
        shadow(282, 334, 84),
        group(bang(), x=392, y=76),
        line("M392 122Q420 150 398 170Q384 190 406 214", width=2.5),
        group(party, x=282, y=334, rotate=-4, scale=1.42),
    ]
