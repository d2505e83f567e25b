"""Writes the monsters' skeleton and the pictures of their parts."""

import json

from tools.art.json_file import save_json
from tools.art.monsters.cast import CAST
from tools.art.monsters.rig import build_skeleton, save_silhouette


def is_short(part, indent):
    return len(indent + json.dumps(part)) <= 90


save_json("skeletons/monster.json", build_skeleton(), is_short)
for place, monster in CAST.items():
    save_silhouette(place, monster)
