"""Gathers the drawings into the items of the wardrobe."""

from typing import NamedTuple

from ..svg import group
from .accessories import ACCESSORIES
from .bodies import BODIES
from .hammers import HAMMERS
from .hats import HATS
from .rig import pivot

TREASURES = {"hat-crown", "accessory-medal", "hammer-rainbow"}
PRICES = {
    "bodies": [0, 50, 90, 130, 170, 210, 260, 300],
    "hats": [0, 20, 50, 80, 120, 170, 230, 0],
    "accessories": [0, 20, 40, 70, 110, 180, 250, 0],
    "hammers": [0, 30, 60, 100, 150, 200, 280, 0],
}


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


def categories():
    return {
        "bodies": [_body(draw) for draw in BODIES],
        "hats": [_hat(draw) for draw in HATS],
        "accessories": [_accessory(draw) for draw in ACCESSORIES],
        "hammers": [_hammer(draw) for draw in HAMMERS],
    }


def price_list():
    return {
        category: [
            {"name": item.name, "price": price, "hidden": item.name in TREASURES}
            for item, price in zip(items, PRICES[category], strict=True)
        ]
        for category, items in categories().items()
    }
