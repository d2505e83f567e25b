"""The small animals that live in the scenery, for a child to discover."""

from ..svg import INK, circle, ellipse, line, path
from .sprite import SNOW, dark, dots, sprite


@sprite(36, 40)
def butterfly(color):
    yield path("M0 -22C-26 -54 -22 -14 0 -22C-22 -14 -8 0 0 -20C8 0 22 -14 0 -22C22 -14 26 -54 0 -22Z", color)
    yield line("M0 -28v12", dark(color, 0.6), 3)


@sprite(70, 54, shadow=26)
def sheep():
    yield line("M-12 -14V-1M10 -14V-1", "#5d5780", 5)
    yield dots(SNOW, (-16, -26, 14), (-2, -33, 15), (12, -27, 14), (-2, -21, 13))
    yield ellipse(24, -33, 10, 12, "#5d5780") + ellipse(13, -36, 6, 3, "#5d5780")
    yield dots(SNOW, (23, -45, 7), (22, -34, 2), (29, -34, 2))


@sprite(64, 48)
def duck():
    yield path("M-28 -24Q-12 -16 6 -22Q26 -18 20 -4Q-22 8 -28 -24Z", "#ffe066")
    yield path("M20 -36l13 4l-13 5Z", "#ff8a3c") + circle(10, -31, 12, "#ffe066")
    yield circle(14, -34, 2, INK) + line("M-12 -13q8 7 16 0", "#f0b93a", 3)


@sprite(64, 42)
def crab():
    yield line("M-14 -8l-10 7M14 -8l10 7M-16 -14l-9 -10M16 -14l9 -10M-6 -22v-8M6 -22v-8", "#e8573f", 4)
    yield path("M-26 -30l-4 -9a9 9 0 1 0 10 2ZM26 -30l4 -9a9 9 0 1 1 -10 2Z", "#ff7658")
    yield ellipse(0, -13, 19, 12, "#ff7658") + dots(SNOW, (-6, -31, 5), (6, -31, 5))
    yield dots(INK, (-6, -31, 2), (6, -31, 2)) + line("M-5 -13q5 5 10 0", INK, 2)


@sprite(52, 36)
def snail(shell):
    yield line("M-20 -3H14Q19 -4 19 -18", "#ffe3b0", 8) + line("M17 -20l-2 -9M21 -20l4 -8", "#ffe3b0", 2)
    yield circle(-3, -17, 14, shell) + line("M-3 -17a3 3 0 1 1 4 3a7 7 0 1 1 3 -10", dark(shell, 0.3), 2)
    yield circle(20, -17, 1.5, INK)


@sprite(56, 66)
def owl():
    yield path("M-22 -62L-8 -54H8L22 -62Q32 0 0 0Q-32 0 -22 -62Z", "#b5805a")
    yield ellipse(0, -15, 14, 13, "#f3d9b1") + dots("#fff8e7", (-10, -40, 10), (10, -40, 10))
    yield dots(INK, (-9, -40, 4), (9, -40, 4)) + path("M-4 -34h8l-4 8Z", "#ffac1d")


@sprite(56, 44)
def frog():
    yield ellipse(0, -5, 26, 6, "#62b843") + ellipse(0, -17, 20, 16, "#9be060")
    yield dots("#9be060", (-11, -33, 9), (11, -33, 9)) + dots(SNOW, (-11, -34, 6), (11, -34, 6))
    yield dots(INK, (-10, -34, 3), (10, -34, 3)) + line("M-10 -20q10 9 20 0", INK, 2)


@sprite(56, 72, shadow=22)
def penguin():
    yield line("M-14 -2h8M6 -2h8", "#ffa53c", 6) + line("M-16 -40l-8 18M16 -40l9 -10", "#454180", 8)
    yield ellipse(0, -35, 20, 33, "#454180") + ellipse(0, -23, 14, 19, SNOW)
    yield dots(SNOW, (-6, -49, 8), (6, -49, 8)) + dots(INK, (-6, -50, 2.5), (6, -50, 2.5))
    yield path("M-5 -46h10l-5 7Z", "#ffa53c") + line("M-16 -37q16 6 32 0M9 -34l2 11", "#ee4061", 5)


@sprite(96, 80)
def toucan():
    yield path("M-10 -20L-26 14L-8 10Z", "#3d3a6b") + ellipse(-4, -30, 18, 30, "#3d3a6b")
    yield ellipse(4, -42, 10, 15, "#fff3c2") + circle(3, -48, 3, INK)
    yield path("M10 -56Q44 -62 48 -34Q28 -42 11 -38Z", "#ffa226")
    yield path("M36 -53Q46 -47 48 -34L36 -38Z", "#ee4061")


@sprite(100, 50)
def bat(color="#c7a8ff"):
    yield path("M0 -30Q-24 -52 -48 -28Q-36 -28 -34 -16Q-22 -24 -14 -12H14Q22 -24 34 -16Q36 -28 48 -28"
               "Q24 -52 0 -30Z", dark(color))
    yield path("M-13 -30L-12 -48L0 -34L12 -48L13 -30Z", color) + circle(0, -22, 15, color)
    yield dots(INK, (-5, -25, 2.5), (5, -25, 2.5)) + line("M-4 -17q4 4 8 0", INK, 2)
