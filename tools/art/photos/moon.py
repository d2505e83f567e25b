"""Zib takes a pet planet for its walk, and is taken for one instead."""

from tools.art.cartoon.backdrop import scatter, sky, sun, twinkles
from tools.art.cartoon.faces import eyes, mouths
from tools.art.cartoon.shapes import ORANGE, oval, solid, tube
from tools.art.svg import GREEN, WHITE, YELLOW, ellipse, group, line, path, shadow


def pet_planet():
    face = eyes(ORANGE, (-14, -14, 9), (12, -14, 9))["happy"] + mouths(-1, -4, 0.4)["smile"]
    behind, before = "M-38 4C-96 16 -60 34 0 26", "M38 -2C96 -2 60 22 0 26C-40 30 -70 26 -66 16"
    return (
        tube(behind, YELLOW, 6, 3.5) + solid(oval(0, 0, 42), "#ff9d6e") + face + tube(before, YELLOW, 6, 3.5)
    )


def earth():
    lands = path("M-22 -20Q-4 -32 4 -18Q-2 -8 -8 4Q-26 0 -22 -20ZM8 6Q24 -4 27 8Q22 26 10 24Z", GREEN)
    return sun(0, 0, 32, "#66b8f5") + lands


def snapshot(zib):
    pits = scatter(lambda x, y, size: ellipse(x, y, 14 + 14 * size, 5 + 3 * size, "#a9a5d4"), 7, 316, 356)
    return [
        sky("#4a429c", "#8468d0"),
        twinkles(36, 290, "#fff3c0"),
        group(earth(), x=424, y=62),
        path("M0 312Q240 262 480 312V360H0Z", "#cbc8ea"),
        pits,
        shadow(316, 322, 56, 7),
        line("M96 122Q104 196 186 186", WHITE, 3),
        group(pet_planet(), x=92, y=82, rotate=-14),
        line("M396 214L428 236M384 246L422 272M410 184L438 202", "#b9b0f5", 4),
        group(zib.posed(arms=(56, 40), legs=(-12, 40), mouth="laugh"), x=338, y=278, rotate=-20, scale=1.3),
    ]
