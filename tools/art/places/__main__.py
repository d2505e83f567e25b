"""Draws the level scenery and the map page of every place, and lists the roads in places.json."""

import json
from importlib import import_module

from ..svg import ASSETS

NAMES = "meadow beach forest desert caves snow swamp jungle volcano candy clouds moon".split()


def main():
    entries = []
    for name in NAMES:
        place = import_module(f".{name}", __package__)
        place.LEVEL.save(name)
        place.PAGE.save(name, place.LEVEL)
        entries.append("  " + json.dumps({"id": name, **place.PAGE.layout()}))
    (ASSETS / "places.json").write_text("[\n" + ",\n".join(entries) + "\n]\n")


main()
