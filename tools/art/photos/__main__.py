"""Draws the album's photo of each monster."""

from tools.art.cartoon.backdrop import HEIGHT, WIDTH
from tools.art.itinerary import modules_by_place
from tools.art.monsters.cast import CAST
from tools.art.svg import save

for place, module in modules_by_place(__package__).items():
    save(f"photos/{place}", WIDTH, HEIGHT, *module.snapshot(CAST[place]))
