"""Sprinkle, a cupcake on candy-cane limbs."""

from tools.art.cartoon.faces import eyes, mouths
from tools.art.cartoon.props import cherry, sprinkles
from tools.art.cartoon.shapes import CREAM, WOOD, cheeks, darker, inked, oval, solid, tube
from tools.art.monsters.monster import Monster
from tools.art.svg import RED, WHITE, group, line

ICING, CASE = "#ffa3cb", "#7fdcd0"


def monster():
    pleats = line("M-32 -66L-25 -26M-11 -66L-8 -26M11 -66L8 -26M32 -66L25 -26", darker(CASE, 0.3), 3.5)
    case = solid("M-56 -82H56L40 -28Q38 -22 30 -22H-30Q-38 -22 -40 -28Z", CASE, pleats)
    swirl = (
        "M-4 -172Q30 -170 30 -150Q56 -146 52 -120Q74 -110 70 -88Q68 -68 48 -70Q38 -56 22 -66Q4 -54 -14 -65"
        "Q-34 -54 -46 -70Q-70 -68 -70 -90Q-72 -110 -52 -120Q-56 -144 -32 -148Q-32 -162 -14 -162Z"
    )
    folds = line("M30 -150Q12 -142 -14 -146M52 -120Q46 -116 38 -115", darker(ICING, 0.3), 4)
    topping = sprinkles((-40, -132), (26, -134), (0, -158), (48, -100), (-60, -98), (-10, -134), (50, -84))
    stripes = line("M66 -75L70 -66M80 -68L80 -58", RED, 4)
    return Monster(
        body=case + solid(swirl, ICING, folds, topping, cheeks(-42, 31, -88, "#ff74a8")),
        crown=tube("M30 -130L54 -174", CREAM, 10, 4)
        + line("M41 -160L52 -159M47 -171L57 -170", WOOD, 3.5)
        + group(cherry(), x=-2, y=-178),
        arm=tube("M40 -80Q70 -72 90 -56", WHITE, 10) + stripes + inked(oval(93, -54, 11), ICING),
        leg=tube("M22 -40L24 -12", WHITE, 10) + inked(oval(29, -9, 19, 9), RED),
        eyes=eyes(ICING, (-24, -109, 14), (12, -109, 14)),
        mouths=mouths(-6, -90, 0.66),
    )
