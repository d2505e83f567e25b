"""Gathers the drawings into the items of the wardrobe. assets/wardrobe.json offers and prices them."""

from typing import NamedTuple

from ..svg import group
from .accessories import ACCESSORIES
from .bodies import BODIES
from .hammers import HAMMERS
from .hats import HATS
from .rig import pivot


class Item(NamedTuple):
    name: str
    parts: dict
    shop_picture: str = ""
    particle: str = ""


def _name(kind, draw):
    return f"{kind}-{draw.__name__.replace('_', '-')}"


def _body(draw):
    return Item(_name("body", draw), draw().parts())


def _hat(draw):
    x, y = pivot("hat")
    return Item(_name("hat", draw), {"hat": group(draw(), x=x, y=y)}, draw())


def _accessory(draw):
    """The shop shows the hindmost part: a jetpack, and not its straps."""
    parts = draw()
    return Item(_name("accessory", draw), parts, next(iter(parts.values())))


def _hammer(draw):
    hammer = draw()
    drawing = hammer.drawing()
    return Item(_name("hammer", draw), {"hammer": drawing}, group(drawing, rotate=28), hammer.particle)


def items():
    kinds = [(_body, BODIES), (_hat, HATS), (_accessory, ACCESSORIES), (_hammer, HAMMERS)]
    return [item(draw) for item, drawings in kinds for draw in drawings]
