"""The decorations of the finale."""

from tools.art.cartoon.props import RAINBOW, balloon, gold_star
from tools.art.cartoon.shapes import PALE_WOOD, PINK, box, inked, lighter
from tools.art.svg import BLUE, BOARD, PAPER, RED, YELLOW, group, line, rect, shadow


def bunting():
    """One swag, which joins its neighbours at both ends."""

    def pennant(share, color):
        shape = inked("M-24 0H24L0 56Z", color, 4)
        return group(shape, x=420 * share, y=6 + 200 * share * (1 - share), rotate=25 - 50 * share)

    pennants = "".join(pennant((index + 0.5) / 6, color) for index, color in enumerate([*RAINBOW, PINK]))
    return line("M0 6Q210 106 420 6", width=4) + pennants


def balloons():
    bunch = [(48, 92, YELLOW), (132, 100, BLUE), (92, 48, RED)]
    strings = "".join(line(f"M{x} {y + 48}Q{x} 220 90 326", PAPER, 3) for x, y, _ in bunch)
    return strings + "".join(group(balloon(color), x=x, y=y, scale=1.35) for x, y, color in bunch)


def podium():
    skirt = inked(box(20, 30, 1160, 130, 14), BOARD)
    drapes = "".join(inked(f"M{x} 36Q{x + 58} 136 {x + 116} 36Z", PINK, 4) for x in range(20, 1180, 116))
    stars = "".join(group(gold_star(), x=x, y=118) for x in range(136, 1180, 116))
    boards = inked(box(4, 4, 1192, 40, 18), PALE_WOOD) + rect(26, 12, 1148, 8, lighter(PALE_WOOD), 4)
    return shadow(600, 162, 596, 14) + skirt + drapes + stars + boards


def pictures():
    return {
        "bunting": (420, 120, bunting()),
        "balloons": (180, 330, balloons()),
        "podium": (1200, 178, podium()),
    }
