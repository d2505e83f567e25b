"""Writes the koala's skeleton, and the pictures of its parts and of its wardrobe."""

from ..json_file import save_json
from . import actions, bodies, face, loops, rig, wardrobe
from .pictures import PartPictures, save_fitted
from .props import props

OVER_IDLE = [
    loops.walk, actions.swing, actions.cheer, loops.sad, loops.wave, loops.think, actions.take_photo,
    actions.put_on, loops.pose_bodies, loops.pose_hats, loops.pose_accessories, loops.pose_hammers,
]


def animations():
    clips = {"idle": loops.idle(), "blink": loops.blink()}
    for make in OVER_IDLE:
        clips[make.__name__] = make()
        clips[make.__name__].override(clips["idle"])
    clips |= {f"pose_lip_sync_{shape}": loops.lip_sync(shape) for shape in face.SPEECH_SHAPES}
    return {name: clip.data() for name, clip in clips.items()}


def skin(folder, parts, pictures):
    """A part is one drawing, named like its slot, or several drawings by name."""
    slots = {}
    for slot, part in parts.items():
        pivot_x, pivot_y = rig.pivot(rig.bone_of(slot))
        drawings = part if isinstance(part, dict) else {slot: part} if part else {}
        for name, drawing in drawings.items():
            file = slot if name == slot else f"{slot}-{name.lower()}"
            picture, x, y = pictures.add(f"{folder}/{file}", drawing)
            slots.setdefault(slot, {})[name] = {"picture": picture, "x": x - pivot_x, "y": pivot_y - y}
    return slots


def skins(items):
    pictures = PartPictures()
    features = {"eyes": face.eyes(), "brows": face.brows(), "mouth": face.mouths()}
    default = skin("koala", bodies.classic().parts() | features | props(), pictures)
    worn = {item.name: skin(f"koala/{item.name}", item.parts, pictures) for item in items}
    return {"default": default} | worn


def holds_no_objects(part, _indent):
    """True of a bone, a slot, an attachment and a curve."""
    children = part.values() if isinstance(part, dict) else part if isinstance(part, list) else []
    return not any(isinstance(child, dict) for child in children)


def main():
    items = wardrobe.items()
    skeleton = {"defaultMix": 0.18, "bones": rig.bones(), "slots": rig.slots()}
    skeleton |= {"skins": skins(items), "animations": animations()}
    save_json("skeletons/koala.json", skeleton, holds_no_objects)
    for item in items:
        if item.shop_picture:
            save_fitted(f"items/{item.name}", 260, item.shop_picture, margin=14)
        if item.particle:
            save_fitted(f"particles/{item.name}", 36, item.particle, margin=1)


main()
