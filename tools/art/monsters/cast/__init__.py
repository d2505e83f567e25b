"""The monster of each place."""

from tools.art.itinerary import modules_by_place

CAST = {place: module.monster() for place, module in modules_by_place(__package__).items()}
