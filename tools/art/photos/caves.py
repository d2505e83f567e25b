"""Echo shows the koala the proper way up to be photographed."""

from tools.art.cartoon.backdrop import WIDTH, land, peak, sky, sun, twinkles
from tools.art.cartoon.koala import hat, head, koala, koala_arm
from tools.art.cartoon.props import crystal
from tools.art.cartoon.shapes import PINK, WOOD, tube
from tools.art.svg import group, line


def snapshot(echo):
    spikes = [
        group(peak(x, 0, 34, height, "#7a6fcb"), rotate=180, x=WIDTH)
        for x, height in ((14, 150), (70, 80), (230, 84), (420, 90), (470, 170))
    ]
    gems = [(34, -14, 92, "#6fe3ee"), (72, 18, 58, "#d58cf7"), (446, 12, 96, PINK), (408, -20, 60, "#6fe3ee")]
    guest = koala(head(("happy", "happy"), hatted=False), back_arm="M-38 -112Q-84 -110 -104 -134")
    guest += koala_arm("M46 -108Q90 -106 112 -128")
    return [
        sky("#4f459c", "#8477d6"),
        sun(240, 200, 120, "#958ae0"),
        *spikes,
        twinkles(18, color="#bff6ff"),
        land(332, "#5a4fa8", 8),
        *(group(crystal(color, height, 19), x=x, y=356, rotate=lean) for x, lean, height, color in gems),
        tube("M-10 34Q240 48 490 30", WOOD, 14),
        group(guest, x=112, y=32, rotate=180, scale=0.68, flip=True),
        group(echo.posed(arms=(-8, 14), mouth="laugh"), x=326, y=32, rotate=178, scale=1.2),
        line("M126 244V262M148 238V260M170 246V266", "#d9d2ff", 3.5),
        group(hat(), x=148, y=284, rotate=192, scale=0.62),
    ]
