"""Snips has buried the koala in the sand, and borrowed its hat and its ice cream."""

from tools.art.cartoon.backdrop import WIDTH, cloud, land, scatter, sky, sun
from tools.art.cartoon.koala import FUR, hat, head
from tools.art.cartoon.props import cherry, gold_star
from tools.art.cartoon.shapes import ORANGE, PALE_WOOD, PINK, fluff, inked, oval, solid
from tools.art.svg import WHITE, ellipse, group, line, rect, shadow


def ice_cream():
    cone = inked("M-16 -38L0 8L16 -38Z", PALE_WOOD, 4)
    scoops = inked(fluff(0, -46, 16, 12, 7), PINK, 4) + inked(fluff(0, -68, 13, 11, 6), "#b5f0d2", 4)
    return cone + scoops + group(cherry(), y=-86, scale=0.55)


def snapshot(snips):
    waves = scatter(lambda x, y, size: line(f"M{x} {y}H{x + 20 + 20 * size}", "#d5f6ff", 4), 9, 166, 210)
    mound = solid("M14 322C20 250 200 250 226 322Q120 338 14 322Z", "#f8d488", shade="#e8b568")
    toes = "".join(inked(oval(x, 312, 15, 20), FUR, 4) + ellipse(x, 316, 7, 9, "#f7b8c8") for x in (128, 170))
    treat = group(ice_cream(), x=86, y=-136, rotate=10)
    borrowed = group(hat(), x=26, y=-181, rotate=10, scale=0.46)
    return [
        sky("#59c2f7", "#e2f8ff"),
        sun(56, 52),
        cloud(200, 76, 0.8),
        rect(0, 154, WIDTH, 120, "#38bfe0"),
        waves,
        land(222, WHITE, 10),
        land(232, "#fde7b0", 10),
        group(head(mouth="oh", hatted=False), x=100, y=347, rotate=4, scale=0.62),
        mound,
        toes,
        group(gold_star(15, ORANGE), x=62, y=304, rotate=14),
        shadow(330, 322, 92),
        group(treat, snips.posed(arms=(22, 56), mouth="laugh"), borrowed, x=328, y=324, scale=1.12),
    ]
