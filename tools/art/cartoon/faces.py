"""Eyes and mouths, in each of the moods that a character can show."""

from tools.art.cartoon.shapes import darker, inked, oval, spots
from tools.art.svg import INK, WHITE, circle, ellipse, group, line, path

THROAT, TONGUE = "#8e2f4f", "#ff8fa3"
BUCK_TEETH = path("M-13 2H-2V11H-13ZM2 2H13V11H2Z", WHITE)
FANGS = path("M-18 1L-7 3L-12 13ZM18 1L7 3L12 13Z", WHITE)


def eyes(skin, *discs):
    """Eyes that look to the left, from the centre and radius of each."""
    moods = {"open": _open, "closed": lambda *disc: _closed(*disc, skin), "happy": _happy}
    return {mood: "".join(draw(*disc) for disc in discs) for mood, draw in moods.items()}


def _open(x, y, radius):
    pupil = x - radius * 0.2
    glints = spots(
        WHITE,
        (pupil + radius * 0.18, y - radius * 0.16, radius * 0.2),
        (pupil - radius * 0.2, y + radius * 0.3, radius * 0.09),
    )
    return inked(oval(x, y, radius), WHITE, 4) + circle(pupil, y + radius * 0.06, radius * 0.56, INK) + glints


def _closed(x, y, radius, skin):
    lashes = line(f"M{x - radius} {y + 1}Q{x} {y + radius * 0.8:.1f} {x + radius} {y + 1}", width=4)
    return inked(oval(x, y, radius), darker(skin, 0.12), 4) + lashes


def _happy(x, y, radius):
    half, low = radius * 0.72, y + radius * 0.3
    return line(f"M{x - half:.1f} {low:.1f}Q{x} {y - radius * 0.9:.1f} {x + half:.1f} {low:.1f}")


def mouths(x, y, scale=1, teeth=""):
    """Mouths whose upper lip is centred on a point."""
    moods = {
        "smile": _grin("M-23 -2Q0 4 23 -2Q19 22 0 22Q-19 22 -23 -2Z", 17, teeth),
        "laugh": _grin("M-26 -3Q0 3 26 -3Q24 31 0 31Q-24 31 -26 -3Z", 24, teeth),
    }
    return {mood: group(shape, x=x, y=y, scale=scale) for mood, shape in moods.items()}


def _grin(lips, tongue_y, teeth):
    return path(lips, THROAT) + ellipse(0, tongue_y, 11, 5.5, TONGUE) + teeth + line(lips, width=4)


def gasp(x, y):
    return inked(oval(x, y, 9, 12), THROAT, 4) + ellipse(x, y + 6, 5, 3.5, TONGUE)
