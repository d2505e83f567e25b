"""What the koala does while the player waits."""

from tools.art.cartoon.backdrop import daisy, peak, pine
from tools.art.cartoon.koala import FUR, head, koala, koala_arm
from tools.art.cartoon.props import butterfly, flower, heart, leaf, songbird, sparkle
from tools.art.cartoon.shapes import (
    CREAM,
    LEAF,
    ORANGE,
    PALE_WOOD,
    PINK,
    PURPLE,
    TEAL,
    WOOD,
    box,
    fluff,
    gleam,
    inked,
    oval,
    solid,
    spots,
    tube,
)
from tools.art.monsters.cast import CAST
from tools.art.svg import (
    BLUE,
    BOARD,
    GREEN,
    GREEN_SHADE,
    INK,
    PAPER,
    RED,
    WHITE,
    YELLOW,
    ellipse,
    group,
    line,
    path,
    puff,
    shadow,
)


def lawn():
    turf = ellipse(230, 322, 214, 34, GREEN_SHADE) + ellipse(230, 316, 214, 32, GREEN)
    return turf + "".join(daisy(x, y) for x, y in ((50, 318), (98, 332), (372, 330), (414, 312)))


def napping():
    crowns = [(70, 92, 54, "#2f9160"), (206, 58, 44, "#2f9160"), (132, 68, 56, "#41ad69")]
    bark = "#ecdcc0"
    tree = line("M128 316Q140 220 126 110", bark, 46) + line("M140 252Q250 276 404 236", bark, 26)
    tree += line("M143 310Q152 280 150 276M148 226Q150 180 142 130", "#d3bb9a", 9)
    leaves = "".join(group(leaf("#41ad69"), x=404, y=236, rotate=angle, scale=1.1) for angle in (20, 75, 135))
    sleeper = koala(head(("asleep", "asleep"), "smile"), tilt=-10, sitting=True)
    sleeper += koala_arm("M48 -106Q52 -80 22 -78")
    dream = spots(WHITE, (318, 132, 6), (336, 112, 9)) + path(fluff(388, 66, 46, 36, 9), WHITE)
    return [
        lawn(),
        tree,
        *(puff(*crown) for crown in crowns),
        puff(114, 52, 22, "#62bf84"),
        leaves,
        group(sleeper, x=226, y=272, rotate=-8, scale=0.66),
        dream,
        group(leaf(), x=384, y=86, rotate=-26),
        group(leaf(GREEN), x=388, y=86, rotate=32),
        group(songbird(YELLOW), x=350, y=238),
    ]


def trail_map():
    sheet = "M-96 -136L-32 -124L36 -136L104 -124V-32L36 -44L-32 -32L-96 -44Z"
    fold = path("M-32 -124L36 -136V-44L-32 -32Z", CREAM)
    dots = spots(
        ORANGE,
        *(
            (x, y, 3.5)
            for x, y in (
                (-70, -62),
                (-56, -58),
                (-42, -62),
                (-30, -72),
                (-18, -82),
                (-4, -86),
                (10, -80),
                (22, -72),
                (36, -70),
                (50, -76),
            )
        )
    )
    marks = (
        line("M62 -100L78 -84M78 -100L62 -84", RED, 6)
        + pine(-62, -84, 0.28, LEAF)
        + ellipse(6, -110, 17, 8, BLUE)
        + peak(72, -46, 20, 24, PURPLE)
    )
    paws = inked(oval(-96, -88, 14, 17), FUR) + inked(oval(104, -84, 14, 17), FUR)
    return path(sheet, PAPER) + fold + dots + marks + line(sheet) + paws


def map_reading():
    arrow = "M-38 -16H26L46 0L26 16H-38Z"
    signpost = tube("M0 0V-190", WOOD, 10) + group(inked(arrow, YELLOW), x=6, y=-168, rotate=-10)
    signpost += group(inked(arrow, ORANGE), x=-6, y=-122, rotate=-8, flip=True)
    signpost += group(songbird(BLUE), y=-198)
    return [
        lawn(),
        group(signpost, x=382, y=314),
        shadow(184, 322, 72),
        group(koala(head(mouth="smile"), tilt=-6), group(trail_map(), y=6), x=180, y=322, scale=0.96),
    ]


def camera():
    body = inked(box(-36, -48, 34, 18, 5), RED, 4) + solid(box(-58, -36, 116, 76, 16), TEAL)
    lens = inked(oval(4, 3, 30), PAPER) + solid(oval(4, 3, 19), BOARD, gleam("M-6 0Q-4 -7 2 -8", 4), width=4)
    return body + lens + inked(box(34, -28, 16, 12, 3), YELLOW, 3)


def photographing():
    paws = inked(oval(-42, -78, 15, 18), FUR) + inked(oval(78, -86, 15, 18), FUR)
    photographer = koala(head(("happy", "open")), back_arm="M-38 -112Q-70 -88 -46 -78", tilt=5)
    photographer += group(camera(), x=18, y=-82, rotate=-4) + paws
    bloom = tube("M384 314Q372 270 386 232", LEAF, 5, 3.5) + group(leaf(), x=380, y=296, rotate=56)
    return [
        lawn(),
        shadow(184, 322, 72),
        group(photographer, x=180, y=322, scale=0.96),
        sparkle(282, 200, 28, "#fff6b8"),
        sparkle(316, 172, 11),
        sparkle(308, 236, 8),
        bloom,
        group(flower(PINK), x=386, y=224, scale=1.5),
        group(butterfly(ORANGE), x=388, y=164, rotate=-12, scale=1.4),
    ]


def melon():
    flesh = path("M-22 0A22 22 0 0 0 22 0Z", "#ff6b7d") + spots(INK, (-10, 7, 2), (0, 13, 2), (10, 7, 2))
    return path("M-30 0A30 30 0 0 0 30 0Z", GREEN) + flesh + line("M-30 0A30 30 0 0 0 30 0Z", width=4)


def picnic():
    rug = "M84 280H376L414 334H46Z"
    checks = line(
        "M142 282L122 332M200 282L194 332M260 282L266 332M318 282L338 332M76 297H384M62 317H398", "#ff9aa8", 9
    )
    basket = tube("M-24 -34C-24 -72 24 -72 24 -34", WOOD, 5, 3.5) + inked(oval(-10, -38, 12), RED, 4)
    basket += inked(oval(12, -38, 12), YELLOW, 4)
    basket += solid("M-36 -34H36L28 0H-28Z", WOOD, line("M-30 -22H30M-28 -11H28", PALE_WOOD, 3), width=4)
    host = koala(head(("happy", "happy")), tilt=5, sitting=True) + koala_arm("M46 -106Q76 -92 104 -104")
    guest = CAST["meadow"].posed(arms=(34, 56), legs=(30, 30), mouth="laugh")
    return [
        lawn(),
        path(rug, PAPER),
        checks,
        line(rug, width=4),
        group(guest, x=340, y=312, scale=1.02),
        group(host, x=124, y=326, scale=0.76),
        group(melon(), x=226, y=222, rotate=-10, scale=1.1),
        group(basket, x=232, y=328, scale=0.85),
        group(heart(), x=256, y=120, rotate=12),
    ]


VIGNETTES = [napping, map_reading, photographing, picnic]
