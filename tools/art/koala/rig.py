"""The koala's bones and slots.

Parts are drawn as in any picture, y down, with the origin on the ground between the feet. Arms and what the
paw holds turn with their bones, so they are drawn from their own joint instead: an arm along x, a hammer
upright.
"""

UPPER_ARM, FOREARM = 27, 27
HAMMER_LENGTH = 78

# Bone: its parent, and its pivot in the drawing.
JOINTS = {
    "root": (None, 0, 0),
    "shadow": ("root", 4, 0),
    "figure": ("root", 0, 0),
    "ankle-back": ("figure", -26, -14),
    "leg-back": ("ankle-back", -26, -14),
    "foot-back": ("ankle-back", -26, -14),
    "ankle-front": ("figure", 28, -14),
    "leg-front": ("ankle-front", 28, -14),
    "foot-front": ("ankle-front", 28, -14),
    "torso": ("figure", 2, -50),
    "tail": ("torso", -30, -55),
    "back": ("torso", 4, -120),
    "head": ("torso", 4, -130),
    "ear-back": ("head", -52, -226),
    "ear-front": ("head", 60, -226),
    "gaze": ("head", 12, -203),
    "eyelids": ("head", 12, -203),
    "hat": ("head", 4, -256),
}

# In the set-up pose: where the upper arm and the forearm point, and how far the hammer leans to the right.
ARM_AT_REST = {"back": (-142, -104), "front": (-38, -4)}
GRIP_AT_REST = 28

# Bone: its parent, its place on the parent with y up, and its rotation.
ARM_BONES = {
    "arm-back": ("torso", -43, 57, ARM_AT_REST["back"][0]),
    "forearm-back": ("arm-back", UPPER_ARM, 0, ARM_AT_REST["back"][1] - ARM_AT_REST["back"][0]),
    "arm-front": ("torso", 44, 56, ARM_AT_REST["front"][0]),
    "forearm-front": ("arm-front", UPPER_ARM, 0, ARM_AT_REST["front"][1] - ARM_AT_REST["front"][0]),
    "grip": ("forearm-front", FOREARM, 0, -GRIP_AT_REST - ARM_AT_REST["front"][1]),
    "hammer": ("grip", 0, 0, 0),
    "hammer-head": ("hammer", 0, HAMMER_LENGTH, 0),
    "camera": ("grip", 0, 0, 0),
    "flash": ("camera", 26, 76, 0),
}

# Back to front: slot, bone, and what it shows in the set-up pose.
SLOTS = [
    ("shadow", "shadow", "shadow"),
    ("cape", "back", "cape"),
    ("tail", "tail", "tail"),
    ("accessory-back", "back", "accessory-back"),
    ("leg-back", "leg-back", "leg-back"),
    ("foot-back", "foot-back", "foot-back"),
    ("leg-front", "leg-front", "leg-front"),
    ("foot-front", "foot-front", "foot-front"),
    ("torso", "torso", "torso"),
    ("arm-back", "arm-back", "arm-back"),
    ("arm-front", "arm-front", "arm-front"),
    ("accessory", "torso", "accessory"),
    ("ear-back", "ear-back", "ear-back"),
    ("ear-front", "ear-front", "ear-front"),
    ("head", "head", "head"),
    ("eyes", "gaze", "open"),
    ("eyelids", "eyelids", None),
    ("brows", "head", "calm"),
    ("mouth", "head", "smile"),
    ("accessory-face", "head", "accessory-face"),
    ("nose", "head", "nose"),
    ("hat", "hat", "hat"),
    ("swoosh", "root", None),
    ("forearm-back", "forearm-back", "forearm-back"),
    ("hammer", "hammer", "hammer"),
    ("camera", "camera", None),
    ("forearm-front", "forearm-front", "forearm-front"),
    ("flash", "flash", None),
]


def pivot(bone):
    """The point of a part's drawing that lies on the bone."""
    return JOINTS[bone][1:] if bone in JOINTS else (0, 0)


def bone_of(slot):
    return next(bone for name, bone, _ in SLOTS if name == slot)


def bones():
    placed = {}
    for name, (parent, x, y) in JOINTS.items():
        parent_x, parent_y = pivot(parent)
        placed[name] = (parent, x - parent_x, parent_y - y, 0)
    fields = ("name", "parent", "x", "y", "rotation")
    return [_record(fields, (name, *values)) for name, values in (placed | ARM_BONES).items()]


def slots():
    return [_record(("name", "bone", "attachment"), slot) for slot in SLOTS]


def _record(fields, values):
    return {field: value for field, value in zip(fields, values) if value}
