"""The map page of a place. Coordinates are those of the 1280 x 720 view, which the page overhangs."""

import random
from dataclasses import dataclass, field

from ..svg import gradient, group, rect
from .level import last_fill
from .picture import save_picture
from .road import Road, Stop
from .sprite import Sprite, dark
from .terrain import SPREAD, WIDTH, Ridge

HORIZON = Ridge(218, (12, 2, 2.4), (6, 3, 1), span=SPREAD)
FIELD = Ridge(262, (12, 1, 3.4), (7, 3, 0), span=SPREAD)
FRONT = Ridge(640, (22, 1, 3.6), (9, 3, 1), span=SPREAD)
CONTROLS = [(470, 600, 810, 710), (15, 315, 105, 445), (1175, 315, 1265, 445)]
FAR_SCALE = 0.8
DRIFTING = ((1200, -60, 0.6), (-110, -20, 0.8), (480, -55, 0.7), (800, -30, 0.5), (1380, 20, 0.7))


def fields(distant, near, front):
    """Each band ends just under the next, since painting hidden ground is most of the cost of a page."""
    return [
        HORIZON.fill(distant, floor=290),
        FIELD.fill(near, floor=680),
        FRONT.band(0, 134, front),
        FRONT.fill(dark(front, 0.05), 130),
    ]


def overlap(one, other):
    return one[0] < other[2] and other[0] < one[2] and one[1] < other[3] and other[1] < one[3]


@dataclass
class Page:
    road: Road
    paving: str
    monster: tuple[int, int]
    land: list[str]
    skyline: list[Sprite]
    landmarks: list[tuple[Sprite, int, int]]
    scattered: list[tuple[Sprite, int]]
    # Boxes (left, top, right, bottom) in which nothing is scattered.
    bare: list[tuple[int, int, int, int]] = field(default_factory=list)
    overhead: list[str] = field(default_factory=list)
    # The colours along the top and the foot of the page, where the sky and the last land are not what
    # covers them.
    top: str | None = None
    foot: str | None = None

    def layout(self, level):
        """What the game needs to know, measured from the centre with y up."""
        *road, monster = ([x - 640, 360 - y] for x, y in (*self.road.knots, self.monster))
        stops = [i for i, knot in enumerate(self.road.knots) if isinstance(knot, Stop)]
        beyond = {"map": self.beyond(level), "scenery": level.beyond()}
        return {"road": road, "stops": stops, "monster": monster, "beyond": beyond}

    def beyond(self, level):
        """The colours of the page's top and foot, which a tall window carries on above and below it: unless
        the page says otherwise, those of the sky and of the last land, which is painted over the foot from
        side to side."""
        return [self.top or level.sky[0], self.foot or last_fill(self.land[-1])]

    def save(self, name, level):
        standing = sorted(self.landmarks + self.scatter(random.Random(name)), key=lambda placed: placed[2])
        things = (thing.at(x, y) for thing, x, y in standing)
        shapes = (*self.backdrop(level), *self.land, *self.distant_things(), self.paving, *things)
        save_picture(name, "map", 1680, 960, group(*shapes, x=200, y=120))

    def backdrop(self, level):
        yield gradient("sky", -90, 230, level.sky) + rect(-200, -120, 1680, 370, "url(#sky)")
        yield from self.overhead
        yield group(level.sun, x=262, y=58, scale=0.62)
        for x, y, scale in DRIFTING:
            yield group(level.drift, x=x, y=y, scale=scale)
        twice = (layer + group(layer, x=WIDTH) for layer in level.far)
        yield group(*twice, x=-440, y=-146, scale=FAR_SCALE)

    def distant_things(self):
        for i, x in enumerate(range(-160, 1480, 150) if self.skyline else ()):
            x += i * 37 % 70
            yield self.skyline[i % len(self.skyline)].at(x, HORIZON(x) + 12 + i % 3 * 5, 1 - i % 3 * 0.12)

    def kept_clear(self):
        x, y = self.monster
        road = [(at.real - 38, at.imag - 40, at.real + 38, at.imag + 42) for at, _ in self.road.every(24)]
        stops = [knot for knot in self.road.knots if isinstance(knot, Stop)]
        buttons = [(stop.x - 52, stop.y - 60, stop.x + 52, stop.y + 54) for stop in stops]
        landmarks = [thing.box(x, y) for thing, x, y in self.landmarks]
        return [(x - 85, y - 150, x + 85, y + 16), *CONTROLS, *self.bare, *road, *buttons, *landmarks]

    def scatter(self, chance):
        """Finds free ground for up to the wanted number of each scattered sprite."""
        taken, placed = self.kept_clear(), []
        for thing, wanted in self.scattered:
            spots = ((chance.randint(-190, 1470), chance.randint(290, 835)) for _ in range(600))
            free = (spot for spot in spots if not any(overlap(thing.box(*spot), box) for box in taken))
            for _, (x, y) in zip(range(wanted), free):
                left, top, right, bottom = thing.box(x, y)
                taken.append((left - 8, top - 6, right + 8, bottom + 10))
                placed.append((thing, x, y))
        return placed
