"""The animations that the koala keeps up: standing, walking, its moods and its wardrobe poses."""

from .clip import Clip

WALK_SPEED = 200


def _breathing(duration, cycles=1):
    clip = Clip(duration)
    clip.squash(*clip.sway((1, 0.014), cycles=cycles))
    clip.ears(*clip.sway((0, 2.5), cycles=cycles, lag=0.2))
    clip.rotate("tail", *clip.sway((0, 5), cycles=cycles, lag=0.3))
    clip.rotate("back", *clip.sway((0, 2), cycles=cycles, lag=0.25))
    return clip


def idle():
    clip = _breathing(2.8)
    clip.rotate("head", *clip.sway((0, 1.3), lag=0.15))
    clip.arm("back", *clip.sway((-142, -3), (-104, -5), lag=0.1))
    clip.arm("front", *clip.sway((-38, 3), (-4, 4), (28, -2), lag=0.1))
    return clip


def blink():
    clip = Clip(4.2)
    clip.show("eyelids", (0, None), (1.5, "closed"), (1.62, None), (3.9, "closed"), (4.02, None))
    return clip


def _stride(clip, side, middle, lands_at):
    """The foot is planted for half of the cycle, and swings forward in an arc for the other half."""
    half = clip.duration / 2
    reach = WALK_SPEED * half / 2
    planted = [(reach * (1 - i / 3), 0, 0) for i in range(6)]
    swing = [(-1, 0, 0), (-1.04, 10, -24), (-0.62, 17, -20), (0, 19, -4), (0.62, 16, 12), (1.04, 8, 14)]
    cycle = planted + [(reach * x, lift, toe) for x, lift, toe in swing]
    steps = [(half * (i / 6), *cycle[(i - lands_at) % 12]) for i in range(13)]
    clip.move(f"ankle-{side}", *((time, middle + x, lift, "linear") for time, x, lift, _ in steps))
    clip.rotate(f"foot-{side}", *((time, toe, "linear") for time, _, _, toe in steps))


def walk():
    clip = Clip(0.6)
    _stride(clip, "front", -15, lands_at=0)
    _stride(clip, "back", 15, lands_at=6)
    clip.move("torso", *clip.sway((2, 0), (7, 4), cycles=2, lag=0.4))
    clip.squash(*clip.sway((1, 0.02), cycles=2, lag=0.4))
    clip.rotate("torso", *clip.sway((-4, 1.5)))
    clip.rotate("head", *clip.sway((2, -2), lag=0.12))
    clip.ears(*clip.sway((0, 5), cycles=2, lag=0.65))
    clip.move("hat", *clip.sway((0, 0), (1, 1.5), cycles=2, lag=0.6))
    clip.rotate("tail", *clip.sway((-4, 7), cycles=2, lag=0.1))
    clip.rotate("back", *clip.sway((-6, 3), cycles=2, lag=0.6))
    clip.arm("back", *clip.sway((-130, 26), (-96, 34), lag=0.75))
    clip.arm("front", *clip.sway((-38, -12), (0, -12), (34, 6), lag=0.75))
    clip.join_legs(narrowing=0.5)
    clip.events = [(0, "footstep"), (0.3, "footstep")]
    return clip


def sad():
    clip = _breathing(3.2)
    clip.face((0, "sad", "sad", "sad"))
    clip.move("torso", *clip.sway((0, 0), (-3, 1)))
    clip.rotate("head", *clip.sway((-5, 2), lag=0.15))
    clip.move("head", *clip.sway((1, 0), (-3, 1.5), lag=0.1))
    clip.ears(*clip.sway((-17, 3), lag=0.25))
    clip.arm("back", *clip.sway((-124, -2), (-88, -3), lag=0.1))
    clip.arm("front", *clip.sway((-54, 2), (-22, 3), (48, -3), lag=0.15))
    return clip


def wave():
    clip = _breathing(1.4)
    clip.face((0, "open", "raised", "laugh"))
    clip.rotate("torso", *clip.sway((-4, 1.5)))
    clip.rotate("head", *clip.sway((-6, 2), lag=0.15))
    clip.ears(*clip.sway((4, 4), cycles=2, lag=0.2))
    clip.move("arm-back", (0, -9, 3))
    clip.arm("back", *clip.sway((-182, -8), (-218, -26), cycles=2))
    clip.arm("front", *clip.sway((-42, 3), (-12, 4), (36, -3)))
    return clip


def think():
    clip = _breathing(2.4)
    clip.face((0, "up", "raised", "hmm"))
    clip.rotate("torso", *clip.sway((1, 1)))
    clip.rotate("head", *clip.sway((7, 2), lag=0.15))
    clip.rotate("ear-back", *clip.sway((9, 3), lag=0.3))
    clip.arm("back", *clip.sway((-38, 3), (52, 9), cycles=3))
    clip.arm("front", *clip.sway((-48, 2), (-14, 3), (40, -4)))
    clip.rotate("foot-front", *clip.sway((6, 6), cycles=3))
    clip.move("ankle-front", *clip.sway((0, 0), (0.7, 0.7), cycles=3))
    return clip


def pose_bodies():
    clip = _breathing(2.4, cycles=2)
    clip.face((0, "open", "raised", "smile"))
    clip.move("torso", *clip.sway((0, -4), (1, 0)))
    clip.rotate("torso", *clip.sway((0, 4)))
    clip.rotate("head", *clip.sway((0, -4), lag=0.1))
    clip.arm("back", *clip.sway((-168, -8), (-176, -14), lag=0.1))
    clip.arm("front", *clip.sway((-18, -8), (2, -10), (36, 6), lag=0.1))
    clip.join_legs()
    return clip


def pose_hats():
    clip = _breathing(2.4)
    clip.face((0, "up", "raised", "smile"))
    clip.rotate("head", *clip.sway((0, 7)))
    clip.move("hat", (0.2, 0, 0, "out"), (0.5, 0, 16, "in"), (0.8, 0, -2), (0.95, 0, 0))
    clip.rotate("hat", *clip.sway((0, 3), lag=0.2))
    clip.arm("back", *clip.sway((-192, -4), (-232, -8), cycles=2))
    clip.arm("front", *clip.sway((-46, 3), (-16, 4), (42, -3)))
    return clip


def pose_accessories():
    clip = _breathing(2.4, cycles=2)
    clip.face(*((time, eyes, "raised", "smile") for time, eyes in ((0, "open"), (1.2, "happy"), (2, "open"))))
    clip.rotate("torso", *clip.sway((2, 3)))
    clip.rotate("head", *clip.sway((2, 3), lag=0.15))
    clip.move("head", *clip.sway((0, 0), (4, 1), cycles=2))
    clip.key("back", "scale", *clip.sway((1, 0.06), (1, 0), cycles=3))
    clip.arm("back", *clip.sway((-138, 3), (-48, 4)))
    clip.arm("front", *clip.sway((-52, 3), (-30, 4), (66, -4)))
    return clip


def pose_hammers():
    clip = _breathing(2.4, cycles=2)
    clip.face((0, "open", "keen", "smile"))
    clip.rotate("torso", *clip.sway((3, 1.5)))
    clip.rotate("head", *clip.sway((5, 2), lag=0.15))
    clip.grow("hammer", (0, 1.2))
    clip.arm("back", *clip.sway((-148, 2), (-62, 3)))
    clip.arm("front", *clip.sway((-6, 5), (22, 8), (30, -11), cycles=2))
    return clip


def lip_sync(shape):
    clip = Clip(0)
    clip.show("mouth", (0, shape))
    return clip
