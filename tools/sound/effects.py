"""Short sounds. The tuned ones keep to notes that both pieces of music share."""

from .files import save
from .instruments import bass, bloop, chime, flute, gust, kalimba, marimba, rustle, string, wood
from .mixing import in_room, layer
from .voice import say
from .waves import pitch

# Loudness in decibels: the more often a sound is heard, the quieter it is.
FAINT, QUIET, CLEAR, PROUD = -29, -24, -19, -16


def run(instrument, notes, gap, ring):
    """The notes one after another, `gap` seconds apart."""
    return layer(*((gap * i, 1, instrument(pitch(note), ring)) for i, note in enumerate(notes.split())))


def tap():
    return layer((0, 1, bloop(0.09, 480, 640, 680)), (0, 0.3, wood(1050, 0.05)))


def key():
    return layer((0, 1, wood(pitch("G5"))), (0, 0.15, rustle(0.03, 1500, 4000)))


def typing():
    frequencies = (1040, 940, 1120, 990, 900, 1080, 960, 1140, 1010)
    return layer(*((0.1 * i, 1 - 0.2 * (i % 2), wood(tick, 0.07)) for i, tick in enumerate(frequencies)))


def right():
    return in_room(layer((0, 1, run(marimba, "E5 G5 C6", 0.075, 0.5)), (0.15, 0.35, chime(pitch("E6"), 0.6))))


def wrong():
    """A low, questioning "hm?" that ends on the way up, as if to say: have another look."""
    return in_room(layer((0, 0.9, marimba(pitch("G4"), 0.25)), (0.16, 1, bloop(0.4, 330, 294, 294, 330))))


def step():
    return layer((0, 1, bloop(0.08, 240, 150)), (0.005, 0.5, rustle(0.11, 500, 2200)))


def swing():
    return gust(0.3, 350, 800, 1600, 900)


def hit():
    crumbs = [(0.08 + 0.055 * i, 0.3 * 0.75**i, wood(size)) for i, size in enumerate((700, 520, 860, 610))]
    thump = (0, 0.9, bloop(0.26, 260, 150, 110, 90))
    return in_room(layer(thump, (0, 0.7, wood(392, 0.2)), (0, 0.6, rustle(0.25, 400, 2200)), *crumbs), 0.3)


def coin():
    return layer((0, 0.3, wood(2100, 0.04)), (0, 1, run(chime, "C6 G6 A6", 0.035, 0.3)))


def coins():
    return in_room(run(chime, "C6 G6 E6 A6 D6 G6 E6 A6 G6 C7", 0.065, 0.3))


def photo():
    shutter = layer((0, 0.8, rustle(0.07, 1200, 4000)), (0, 0.5, wood(900, 0.07)))
    flash = run(chime, "G6 C7", 0.07, 0.45)
    return in_room(layer((0, 1, shutter), (0.09, 0.8, shutter), (0.09, 0.5, wood(520)), (0.2, 0.25, flash)))


def whoosh():
    return gust(0.5, 300, 600, 1100, 1700)


def pop():
    return bloop(0.11, 300, 700, 1000, 1150)


def locked():
    return layer((0, 1, wood(330, 0.16)), (0.12, 0.85, wood(294, 0.2)))


def cheer():
    hooray = say("_ wi:480 hi:620 i:700 _", pace=1.1)
    tune = run(marimba, "C5 E5 G5 A5 C6", 0.08, 0.6)
    return in_room(layer((0, 0.7, tune), (0.1, 0.55, hooray), (0.4, 0.3, run(chime, "E6 G6 C7", 0.09, 0.6))))


def sad():
    sigh = run(kalimba, "E5 D5 C5 A4", 0.22, 0.9)
    return in_room(layer((0, 1, sigh), (0.66, 0.5, run(string, "A3 C4 E4", 0.03, 0.9))))


def fanfare():
    call = [(0, "G4", 0.15), (0.14, "C5", 0.15), (0.28, "D5", 0.15), (0.42, "E5", 0.28), (0.7, "C5", 0.15),
            (0.84, "F5", 0.28), (1.12, "A5", 0.15), (1.26, "G5", 0.15), (1.4, "C6", 1)]
    harmony = [(0.42, "C3", "G3 C4 E4"), (0.84, "F2", "A3 C4 F4"), (1.4, "C3", "G3 C4 E4 G4 C5")]
    return in_room(layer(
        *((start, 0.7, marimba(pitch(note))) for start, note, _ in call),
        *((start, 0.35, flute(pitch(note), seconds)) for start, note, seconds in call),
        *((start, 0.5, bass(pitch(root))) for start, root, _ in harmony),
        *((start, 0.3, run(string, upper, 0.015, 1)) for start, _, upper in harmony),
        (1.55, 0.2, run(chime, "E6 G6 C7", 0.09, 0.8)),
    ), 0.7)


def put_on():
    cloth = gust(0.18, 900, 2200)
    return in_room(layer((0, 0.6, cloth), (0.11, 1, pop()), (0.18, 0.5, run(kalimba, "G5 C6", 0.07, 0.4))))


def sparkle():
    return in_room(run(chime, "G5 C6 D6 G6 E6 A6 C7", 0.06, 0.5), 0.7)


def monster():
    return in_room(say("hi:330 hi:420 he:390 he:350 he:315 ho:280 hu:300 u:390 _", pace=1.45), 0.3)


EFFECTS = {
    FAINT: (typing, step),
    QUIET: (tap, key, whoosh, pop, locked, coin),
    CLEAR: (right, wrong, swing, coins, photo, sad, put_on, sparkle, monster),
    PROUD: (hit, cheer, fanfare),
}


def record():
    for decibels, effects in EFFECTS.items():
        for effect in effects:
            save(effect.__name__.replace("_", "-"), effect(), decibels)
