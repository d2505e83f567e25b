"""The bodies of the wardrobe."""

from ..svg import BLUE, GREEN, GREEN_SHADE, INK, PAPER, RED, WHITE, YELLOW
from ..svg import circle, ellipse, group, line, path, puff, rect, star
from .anatomy import HEAD, SHORTS, Body, belly, fluffy_ear
from .face import both_eyes
from .shapes import EDGE, FINE, GOLD, ICE, ORANGE, PINK, PINK_SHADE, PURPLE, RED_SHADE, STEEL, STEEL_SHADE
from .shapes import TEAL, TEAL_SHADE, THIN, bolt, heart, inked, mirrored, shine, tube

FUR = "#a9b4cf"


def classic():
    return Body(FUR)


def panda():
    white, black = "#fdfbff", "#56527f"
    patch = group(ellipse(0, 0, 27, 32, black), x=45, y=-198, rotate=-30)
    return Body(
        white,
        sleeves=black,
        legs=black,
        ear=fluffy_ear(black, "#7d79a8"),
        on_head=mirrored(patch, x=12) + both_eyes(ellipse(0, 0, 17, 20, white)),
        around_eyes=white,
        on_torso=path("M-38 -135L-49 -104Q2 -84 52 -104L40 -135Z", black) + heart(6, -62, 14, PINK),
        tail=puff(-58, -52, 15, black, 7, **EDGE),
    )


def tiger():
    orange, stripe = "#ffa53d", "#6b3f4a"
    whiskers = path("M88 -208L68 -201L90 -194ZM80 -232L64 -221L86 -219Z", stripe)
    forehead = path("M0 -275H9L0 -232ZM19 -274L32 -271L19 -244Z", stripe)
    flank = path("M47 -108L32 -98L51 -95ZM53 -84L36 -76L53 -70ZM50 -60L36 -56L43 -46Z", stripe)
    tail = "M-36 -52C-80 -30 -116 -44 -114 -88"
    rings = line("M-68 -50L-70 -37M-90 -52L-97 -41M-105 -67L-118 -63", stripe, 6)
    return Body(
        orange,
        cheeks="#ff8a80",
        nose="#8c4a5e",
        ear=fluffy_ear(orange, PAPER),
        on_head=ellipse(13, -155, 42, 27, PAPER) + mirrored(whiskers, forehead),
        on_torso=mirrored(flank, x=1) + belly(PAPER),
        on_forearm=path("M6 -14L11 3L16 -14ZM18 14L22 -1L27 14Z", stripe),
        feet=PAPER,
        tail=tube(tail, orange, 16) + rings + circle(-114, -88, 8, stripe),
    )


def superhero():
    mask = (
        "M-85 -204Q-70 -240 -28 -238Q12 -226 52 -238Q84 -238 93 -204"
        "Q84 -174 52 -177Q12 -190 -28 -177Q-72 -174 -85 -204Z"
    )
    cape = (
        "M-30 -138C-70 -122 -104 -80 -118 -30Q-92 -16 -70 -28"
        "Q-40 -12 -10 -28Q40 -14 74 -34Q66 -100 40 -138Z"
    )
    belt = path("M-51 -66Q2 -52 53 -66L50 -56Q2 -42 -48 -56Z", YELLOW, **FINE)
    return Body(
        FUR,
        suit=BLUE,
        paws=RED,
        feet=RED,
        on_head=path(mask, RED, **FINE) + both_eyes(ellipse(0, 0, 18, 21, WHITE)),
        around_eyes=WHITE,
        on_torso=path("M-48 -58Q2 -44 50 -58Q40 -30 2 -30Q-38 -30 -48 -58Z", RED)
        + belt
        + circle(4, -86, 22, YELLOW, **FINE)
        + bolt(4, -86, 17, RED),
        on_foot=shine("M10 -4Q18 -4 22 0", 4),
        cape=inked(cape, RED, path("M-30 -130Q-62 -80 -70 -28Q-40 -12 -10 -28Z", RED_SHADE)),
    )


def dragon():
    wing = "M0 -6L-16 -52Q14 -62 46 -44Q32 -34 42 -16Q24 -16 24 4Z"
    spikes = path("M-58 -76L-72 -92L-80 -66L-98 -80L-100 -62Z", ORANGE, **THIN)
    tail = "M-36 -86C-66 -62 -100 -54 -122 -88C-128 -40 -80 -18 -24 -42Z"
    heart_tip = group(heart(0, 0, 17, ORANGE, **EDGE), x=-122, y=-92, rotate=170)
    spots = [(-56, -234, 7), (-42, -249, 5), (-70, -214, 4), (66, -244, 5), (78, -224, 4), (12, -240, 6)]
    frill = path("M-34 30L-40 -30L-14 -62L0 -40L36 -54L32 -22L60 -8L34 10L42 40L8 36Z", GREEN, **EDGE)
    ear = frill + path("M-30 18L-14 -40L-5 -22L20 -34L16 -13L36 -6L18 5L24 24Z", YELLOW)
    return Body(
        GREEN,
        nose=GREEN_SHADE,
        cheeks="#ffb08a",
        ear=ear,
        on_head="".join(circle(*spot, GREEN_SHADE) for spot in spots),
        on_torso=belly("#ffeaa0") + line("M-17 -86H33M-20 -72H36M-16 -58H32", GOLD, 3),
        on_foot="".join(path(f"M{x} 13L{x + 5} 3L{x + 10} 11Z", WHITE, **FINE) for x in (7, 18)),
        tail=spikes + path(tail, GREEN, **EDGE) + heart_tip,
        cape=mirrored(group(path(wing, ORANGE, **EDGE), x=48, y=-100, rotate=32)),
    )


def astronaut():
    white = "#fdfbff"
    buttons = "".join(circle(x, -66, 4, color) for x, color in ((-8, RED), (5, YELLOW), (18, GREEN)))
    panel = rect(-20, -92, 50, 36, BLUE, 8, **FINE) + rect(-12, -86, 34, 11, ICE, 4) + buttons
    visor = (
        "M8 -252C58 -252 85 -228 86 -192C86 -150 54 -129 10 -129"
        "C-36 -129 -72 -152 -72 -192C-70 -228 -42 -252 8 -252Z"
    )
    return Body(
        FUR,
        suit=white,
        paws=ORANGE,
        feet=ORANGE,
        ear=circle(-4, 4, 45, white, **EDGE) + circle(-4, 4, 30, ORANGE, **FINE) + star(0, 0, 17, WHITE),
        on_head=path(HEAD, white) + line(visor, ORANGE, 11) + path(visor, FUR, **FINE),
        on_torso=path(SHORTS, STEEL) + panel + line("M-40 -126Q2 -100 42 -126", ORANGE, 10),
        on_forearm=rect(2, -13, 6, 26, BLUE),
        on_foot=line("M-11 7H23", WHITE, 4),
        cape=rect(-72, -142, 110, 88, STEEL, 18, **EDGE) + rect(-66, -84, 20, 9, ORANGE, 3),
    )


def robot():
    metal, screen = "#8fd0e6", "#e6fbff"
    rivets = "".join(circle(x, y, 3.5, INK) for x, y in ((-74, -186), (-56, -240), (64, -242), (84, -186)))
    teeth = "".join(group(rect(-11, -54, 22, 108, GOLD, 5, **EDGE), rotate=turn) for turn in (0, 45, 90, 135))
    cog = teeth + circle(0, 0, 41, YELLOW, **EDGE) + circle(0, 0, 21, RED, **THIN)
    cog += shine("M0 -12Q10 -11 12 -2")
    key = tube("M-44 -62H-84", GOLD, 7) + "".join(
        circle(-94, y, 14, YELLOW, **THIN) + circle(-94, y, 5, INK) for y in (-75, -49)
    )
    return Body(
        metal,
        sleeves=STEEL,
        legs=STEEL,
        paws=YELLOW,
        nose=RED,
        ear=cog,
        foot=path("M-19 14V4Q-19 -11 0 -11H10Q31 -11 31 14Z", RED, **EDGE) + shine("M10 -3Q19 -2 22 4", 4),
        on_head=rect(-58, -241, 136, 62, screen, 26, **FINE) + rivets + shine("M-40 -254Q-26 -265 -8 -267"),
        around_eyes=screen,
        on_torso=rect(-22, -96, 54, 48, INK, 12) + heart(5, -72, 17, RED) + shine("M-7 -78L-4 -82", 3),
        on_forearm=line("M2 -12V12M9 -12V12", STEEL_SHADE, 3),
        on_leg=line("M-13 -14H13M-13 -22H13", INK, 3),
        tail=key,
    )


def _scales(rows):
    arcs = "".join(f"M{x} {y}Q{x + 8} {y + 12} {x + 16} {y}" for y, xs in rows.items() for x in xs)
    return line(arcs, "#c6fff2", 3)


def mermaid():
    fur = "#d6bdf5"
    shell = path("M0 12L-14 -2Q-14 -12 -6 -11Q0 -17 6 -11Q14 -12 14 -2Z", PINK, **FINE)
    shell += line("M0 8V-8M-2 8L-7 -5M2 8L7 -5", PINK_SHADE, 2)
    fin = "M0 6C-26 4 -38 -18 -36 -40Q-10 -38 0 -18Q10 -38 36 -40C38 -18 26 4 0 6Z"
    fin = inked(fin, PINK, line("M-5 -3L-24 -27M5 -3L24 -27", PINK_SHADE, 3))
    tail = path("M-36 -78C-66 -54 -92 -50 -100 -74L-114 -68C-110 -20 -56 -18 -16 -38Z", TEAL, **EDGE)
    fringe = (
        "M-85 -198C-80 -244 -46 -276 4 -276C54 -276 88 -244 93 -200"
        "Q72 -246 34 -250Q-6 -228 -44 -242Q-64 -210 -85 -198Z"
    )
    return Body(
        fur,
        legs=TEAL,
        ear=fluffy_ear(fur, WHITE, PINK) + star(24, -22, 17, GOLD, **FINE),
        foot=path("M-16 13Q-20 -12 2 -10Q20 -8 36 -2Q28 5 36 14Z", TEAL, **EDGE)
        + line("M8 -1L24 1M8 7L24 9", TEAL_SHADE, 3),
        on_head=path(fringe, PINK_SHADE, **FINE) + shine("M-54 -248Q-44 -260 -28 -265", 4),
        on_torso=path(SHORTS, TEAL, **FINE)
        + _scales({-60: range(-38, 40, 16), -48: range(-30, 30, 16)})
        + group(shell, x=4, y=-90, scale=1.3),
        on_forearm="".join(circle(14, y, 4.5, WHITE) for y in (-9, 0, 9)),
        nose=PURPLE,
        tail=group(fin, x=-107, y=-70, rotate=-24) + tail + _scales({-48: (-94, -78, -62)}),
    )


BODIES = [classic, panda, tiger, superhero, dragon, astronaut, robot, mermaid]
