"""Draws the level scenery and the map page of every place, and lists the roads in places.json."""

import json

from ..itinerary import modules_by_place
from ..svg import ASSETS


def main():
    entries = []
    for name, place in modules_by_place(__package__).items():
        place.LEVEL.save(name)
        place.PAGE.save(name, place.LEVEL)
        entries.append("  " + json.dumps({"id": name, **place.PAGE.layout(place.LEVEL)}))
    (ASSETS / "places.json").write_text("[\n" + ",\n".join(entries) + "\n]\n")


main()
