"""What blocks the way over the clouds."""

from tools.art.cartoon.props import RAINBOW, gold_star
from tools.art.cartoon.shapes import PURPLE, darker, fluff, gleam, inked, mirrored, solid
from tools.art.obstacles.materials import ball, droplet, splinter
from tools.art.svg import BLUE, GREEN, INK, RED, YELLOW, group, line

STORM = "#9fa8d8"


def thundercloud():
    bolt = inked("M-10 -70L-30 -28H-8L-18 2L30 -44H8L22 -70Z", YELLOW)
    drops = "".join(group(droplet(BLUE), x=x, y=y, scale=0.8) for x, y in ((-62, -24), (58, -20)))
    curls = line("M-48 -104Q-36 -120 -20 -108M16 -88Q32 -78 46 -92", darker(STORM, 0.3), 4)
    cloud = solid(fluff(0, -106, 80, 44, 9, 0.58), STORM, curls, gleam("M-18 -148Q-6 -156 8 -153"))
    return bolt + drops + cloud


def rainbow_gate():
    foot = solid(fluff(64, -24, 30, 16, 7), "#ffffff", shade="#d3dcfa")
    bands = [(86 - 10 * i, color) for i, color in enumerate(RAINBOW)]

    def arch(radius):
        return f"M{-radius} -36V-76A{radius} {radius} 0 0 1 {radius} -76V-36"

    stripes = "".join(line(arch(radius), color, 11) for radius, color in bands)
    hanging = line("M0 -114V-92", width=3) + group(gold_star(22), y=-74)
    return hanging + line(arch(66), INK, 60) + stripes + mirrored(foot)


def balloons():
    bunch = [
        (-56, -104, 34, RED),
        (56, -106, 34, BLUE),
        (0, -134, 37, YELLOW),
        (-24, -76, 30, GREEN),
        (28, -74, 30, PURPLE),
    ]
    strings = line("".join(f"M{x} {y + radius}L0 -18" for x, y, radius, _ in bunch), width=3)
    weight = solid(fluff(0, -14, 44, 10, 8), "#ffffff", shade="#d3dcfa")
    return strings + "".join(ball(*balloon) for balloon in bunch) + weight


OBSTACLES = [
    (thundercloud, droplet(BLUE)),
    (rainbow_gate, gold_star(14)),
    (balloons, splinter(PURPLE)),
]
