"""Cuts the monsters into cropped pictures and hangs those on one skeleton."""

import math
import re

from tools.art.bounds import bounds
from tools.art.monsters.animations import ANIMATIONS
from tools.art.monsters.cast import CAST
from tools.art.monsters.monster import JOINTS
from tools.art.svg import WHITE, group, save, shadow

MARGIN = 2
PARENTS = {
    "stance": "root",
    "shadow": "stance",
    "hips": "stance",
    "leg-left": "hips",
    "leg-right": "hips",
    "body": "hips",
    "arm-left": "body",
    "arm-right": "body",
    "crown": "body",
    "tail": "body",
}
FACE = {"eyes": "open", "mouth": "smile"}


def joint(bone):
    return JOINTS.get(bone, (0, 0))


def bone_of(slot):
    return "body" if slot in FACE else slot


def bone(name, parent):
    (x, y), (parent_x, parent_y) = joint(name), joint(parent)
    return {"name": name, "parent": parent, "x": x - parent_x, "y": parent_y - y}


def attachment(picture, drawing, slot):
    """Saves a drawing, cropped, and says where its centre lies on the slot's bone."""
    left, top, right, bottom = bounds(drawing)
    left, top = math.floor(left) - MARGIN, math.floor(top) - MARGIN
    width, height = math.ceil(right) + MARGIN - left, math.ceil(bottom) + MARGIN - top
    save(picture, width, height, group(drawing, x=-left, y=-top))
    x, y = joint(bone_of(slot))
    return {"picture": picture, "x": left + width / 2 - x, "y": y - top - height / 2}


def save_silhouette(place, monster):
    """All in white, for the game to tint, with the feet at the bottom."""
    blank = re.sub(r'(fill|stroke)="(?!none)[^"]*"', rf'\1="{WHITE}"', monster.posed())
    save(f"monsters/{place}/silhouette", 120, 100, group(blank, x=60, y=98, scale=0.4))


def skin(place, monster):
    slots = {
        slot: {slot: attachment(f"monsters/{place}/{slot}", drawing, slot)}
        for slot, drawing in monster.parts().items()
        if drawing
    }
    for slot, moods in (("eyes", monster.eyes), ("mouth", monster.mouths)):
        slots[slot] = {
            mood: attachment(f"monsters/{place}/{slot}-{mood}", drawing, slot)
            for mood, drawing in moods.items()
        }
    return slots


def build_skeleton():
    slots = ["shadow", *CAST["meadow"].parts(), *FACE]
    shared = {"shadow": {"shadow": attachment("monsters/shadow", shadow(0, -1, 68), "shadow")}}
    return {
        "defaultMix": 0.2,
        "bones": [{"name": "root"}, *(bone(name, parent) for name, parent in PARENTS.items())],
        "slots": [
            {"name": slot, "bone": bone_of(slot), "attachment": FACE.get(slot, slot)} for slot in slots
        ],
        "skins": {"default": shared, **{place: skin(place, monster) for place, monster in CAST.items()}},
        "animations": ANIMATIONS,
    }
