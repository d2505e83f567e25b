"""A backdrop fills every window from 4:3 to 21:9. It is drawn around its centre, with y pointing down.

Four pieces lie around it for the other shapes of window: above and below it what a window of 1:2 sees, and
beside it what one of 32:9 sees. Its wall, floor or cloth goes on over them in the same rhythm."""

from dataclasses import dataclass

from ..interface.style import save_centred
from ..svg import group, rect, save

WIDTH, HEIGHT = 1760, 1000
LEFT, TOP = -WIDTH // 2, -HEIGHT // 2
ABOVE, BESIDE = 800, 420


@dataclass(frozen=True)
class Area:
    left: int
    top: int
    width: int
    height: int

    @property
    def right(self):
        return self.left + self.width

    @property
    def bottom(self):
        return self.top + self.height

    def across(self, start, step):
        """Where a pattern that repeats every `step` from `start` on falls, from just left of the area on."""
        return range(start + (self.left - start) // step * step, self.right, step)

    def down(self, start, step):
        return range(start + (self.top - start) // step * step, self.bottom, step)


MIDDLE = Area(LEFT, TOP, WIDTH, HEIGHT)
PIECES = {
    "above": Area(LEFT, TOP - ABOVE, WIDTH, ABOVE),
    "below": Area(LEFT, -TOP, WIDTH, ABOVE),
    "left": Area(LEFT - BESIDE, TOP, BESIDE, HEIGHT),
    "right": Area(-LEFT, TOP, BESIDE, HEIGHT),
}


def band(top, height, fill, area=MIDDLE, **style):
    return rect(area.left, top, area.width, height, fill, **style)


def save_backdrop(name, draw, *middle):
    """`draw(area)` paints what goes on around the backdrop over an area; `middle` lies on the backdrop alone."""
    save_centred(name, WIDTH, HEIGHT, *draw(MIDDLE), *middle)
    for piece, area in PIECES.items():
        save(f"{name}-{piece}", area.width, area.height, group(*draw(area), x=-area.left, y=-area.top))
