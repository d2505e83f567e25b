"""Draws what blocks the trail in each place."""

from tools.art.itinerary import modules_by_place
from tools.art.svg import group, save, shadow

for place, module in modules_by_place(__package__).items():
    for index, (draw, debris) in enumerate(module.OBSTACLES, 1):
        save(f"obstacles/{place}-{index}", 220, 190, group(shadow(0, 0, 106), draw(), x=110, y=179))
        save(f"obstacles/{place}-{index}-debris", 36, 36, group(debris, x=18, y=18))
