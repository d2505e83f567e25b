"""The layers of a side-scrolling level, drawn in screen coordinates and cut into pictures."""

import re
from dataclasses import dataclass
from functools import partial

from ..svg import gradient, group, rect
from .picture import save_picture
from .sprite import Sprite
from .terrain import WIDTH, strew

ROOM_FOR_SHADOW = 10


def last_fill(shapes):
    return re.findall(r'fill="(#[0-9a-fA-F]{6})"', shapes)[-1]


@dataclass
class Level:
    sky: list[str]
    sun: str
    drift: str
    far: list[str]
    middle: list[str]
    land: list[str]
    trails: list[str]
    verge: list[Sprite]
    foreground: list[Sprite]
    props: list[Sprite]

    def save(self, name):
        save = partial(save_picture, name)
        save("sky", 32, 960, gradient("sky", 60, 620, self.sky), rect(-2, -2, 36, 964, "url(#sky)"))
        save("sun", 200, 200, group(self.sun, x=100, y=100))
        save("drift", 220, 110, group(self.drift, x=110, y=55))
        save("far", WIDTH, 420, group(*self.far, y=-140))
        save("middle", WIDTH, 340, group(*self.middle, y=-260))
        for variant, trail in enumerate(self.trails, 1):
            save(f"ground-{variant}", WIDTH, 360, group(*self.ground(trail, variant), y=-480))
        for rank, prop in enumerate(self.props, 1):
            height = round(prop.height) + ROOM_FOR_SHADOW
            save(f"prop-{rank}", round(prop.width), height, prop.at(prop.width / 2, prop.height))

    def beyond(self):
        """The colours of the top of the sky and of the foot of the ground, which a tall window carries on
        above and below them: the last land is painted over the foot from side to side."""
        return [self.sky[0], last_fill(self.land[-1])]

    def ground(self, trail, seed):
        yield from self.land
        yield strew(self.verge, 11, 536, 556, seed)
        yield trail
        yield strew(self.foreground, 10, 702, 718, seed)
        yield strew(self.foreground, 8, 750, 825, seed + 2)
