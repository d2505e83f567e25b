"""The animations that begin and end in the set-up pose."""

from .clip import GONE, Clip

AT_EASE = ("open", "calm", "smile")
DELIGHTED = ("happy", "raised", "laugh")


def swing():
    clip = Clip(1.3)
    dip, raised, top, hit, held, rebound = 0.13, 0.44, 0.6, 0.72, 0.8, 0.96
    clip.move("torso", (dip, 3, -6), (raised, -10, 5), (top, -13, 7, "in"), (hit, 4, -7), (held, 5, -9),
              (rebound, 3, 2))
    clip.rotate("torso", (dip, -5), (raised, 17), (top, 22, "in"), (hit, -9), (held, -11), (1.0, 2))
    clip.squash((dip, 0.95), (raised, 1.05), (top, 1.07, "in"), (hit, 0.94), (held, 0.91), (rebound, 1.03))
    clip.rotate("head", (0.18, -3), (0.5, 8), (0.66, 11), (hit, 8), (0.85, -3), (1.06, 3))
    clip.ears((0.2, 4), (0.42, -8), (top, 3), (hit, 13), (0.85, -14), (1.02, 7), (1.17, -2))
    clip.move("hat", (0.66, 0, 0), (0.8, -3, 20, "in"), (0.98, 0, -2), (1.08, 0, 0))
    clip.rotate("hat", (top, 0), (0.8, 11), (1.0, -3))
    for bone, size in (("back", 1), ("tail", 1.2)):
        clip.rotate(bone, (0.5, -6 * size), (0.66, -8 * size), (0.84, 9 * size), (1.08, -4 * size))
    clip.move("arm-front", (dip, 0, 0), (raised, 8, 10), (top, 8, 13, "in"), (hit, 0, 0))
    clip.arm("front", (dip, -52, -24, 52), (raised, 20, 48, 6), (top, 28, 58, -8, "in"), (hit, -46, -14, 41),
             (held, -47, -15, 41), (rebound, -14, 22, 16), (1.14, -41, -8, 33))
    clip.grow("hammer", (dip, 1), (raised, 1.35), (top, 1.5, "in"), (hit, 1.12), (held, 1.1), (1.05, 1))
    clip.arm("back", (dip, -150, -120), (raised, -120, -50), (top, -112, -36, "in"), (hit, -175, -170),
             (0.84, -190, -200), (1.08, -136, -96))
    clip.move("ankle-front", (0.2, 0, 0), (raised, 2, 16), (top, 4, 21, "in"), (0.7, 0, 0))
    clip.rotate("foot-front", (0.2, 0), (raised, 22), (top, 28, "in"), (0.7, 0))
    clip.join_legs()
    clip.face((0, *AT_EASE), (0.08, "open", "keen", "grit"), (0.69, "squeezed", "keen", "laugh"),
              (0.92, *DELIGHTED), (1.2, *AT_EASE))
    clip.show("swoosh", (0, None), (0.7, "swoosh"), (0.77, None))
    clip.events = [(hit, "effect_start"), (hit, "hit"), (1.28, "effect_stop")]
    return clip


def _hop(duration, height, crouch, land):
    """A crouch, a flight and a soft landing, with the ears and the hat trailing behind."""
    clip = Clip(duration)
    leave = crouch + 0.06
    peak, low, settle = (leave + land) / 2, land + 0.08, (land + 0.08 + duration) / 2
    clip.jump((leave, 0, "out"), (peak, height, "in"), (land, 0))
    clip.move("torso", (crouch, 0, -10, "in"), (leave, 0, 4), (peak, 0, 0), (land, 0, 3, "out"),
              (low, 0, -10), (settle, 0, 1))
    clip.squash((crouch, 0.89, "in"), (leave + 0.02, 1.09), (peak, 1), (land, 1.05, "out"), (low, 0.89),
                (settle, 1.02))
    clip.ears((crouch, 4), (leave + 0.08, -14), (land - 0.04, 13), (low + 0.04, -12), (settle + 0.04, 4))
    clip.move("hat", (peak - 0.06, 0, 0), (land - 0.02, 0, height / 4, "in"), (low, 0, -2), (settle, 0, 0))
    clip.rotate("tail", (leave, -6), (peak, 14), (land, -12), (settle, 5))
    clip.rotate("back", (leave, 2), (peak, -4), (land, 4), (settle, -2))
    for side, outward in (("back", -1), ("front", 1)):
        clip.move(f"ankle-{side}", (leave, 0, 0), (peak, outward * height / 7, height / 12), (land, 0, 0))
        clip.rotate(f"foot-{side}", (leave, 0), (peak, outward * 24), (land, 0))
    clip.join_legs()
    clip.face((0, *AT_EASE), (crouch, *DELIGHTED), (settle, *AT_EASE))
    return clip


def cheer():
    clip = _hop(1.2, height=78, crouch=0.2, land=0.8)
    clip.rotate("head", (0.2, -3), (0.46, 5), (0.74, -4), (0.98, 2))
    clip.arm("back", (0.18, -120, -80), (0.4, -200, -224), (0.56, -190, -204), (0.76, -202, -228),
             (0.98, -134, -100))
    clip.arm("front", (0.18, -58, -28, 48), (0.4, 14, 36, 28), (0.56, 6, 24, 44), (0.76, 16, 40, 26),
             (0.98, -46, -12, 40))
    return clip


def put_on():
    clip = _hop(0.8, height=36, crouch=0.12, land=0.5)
    clip.rotate("head", (0.12, -2), (0.36, 6), (0.6, -2))
    clip.arm("back", (0.1, -128, -88), (0.32, -182, -198), (0.48, -178, -196), (0.66, -136, -100))
    clip.arm("front", (0.1, -50, -18, 38), (0.32, -4, 18, 32), (0.48, -8, 16, 34), (0.66, -43, -9, 33))
    return clip


def take_photo():
    clip = Clip(2)
    swap, aimed, shutter, lower, swap_back = 0.24, 0.66, 1.1, 1.45, 1.76
    clip.arm("front", (swap, -62, -44, 36), (0.54, 12, 76, -6), (aimed, 8, 68, 0), (shutter, 8, 68, 0, "out"),
             (1.17, 12, 78, -8), (lower, 6, 64, 2), (swap_back, -58, -38, 34))
    clip.move("arm-front", (swap, 0, 0), (0.54, 2, 12), (lower, 2, 12), (swap_back, 0, 0))
    clip.grow("hammer", (0.08, 1.05, "in"), (swap, GONE), (swap_back, GONE, "out"), (1.92, 1.08))
    clip.grow("camera", (0, GONE), (swap, GONE, "out"), (0.4, 1.1), (0.5, 1), (1.6, 1, "in"),
              (swap_back, GONE))
    clip.show("hammer", (0, "hammer"), (swap, None), (swap_back, "hammer"))
    clip.show("camera", (0, None), (swap, "camera"), (swap_back, None))
    clip.show("flash", (0, None), (shutter, "flash"), (1.3, None))
    clip.grow("flash", (shutter, 0.5, "out"), (1.17, 1.2, "in"), (1.3, 0.2))
    clip.rotate("torso", (swap, 2), (aimed, -5), (shutter, -7, "out"), (1.2, 2), (lower, -1))
    clip.squash((swap, 0.96), (0.54, 1.03), (0.8, 1), (shutter, 0.98, "out"), (1.2, 1.04), (lower, 1),
                (swap_back, 0.97))
    clip.rotate("head", (swap, -4), (aimed, 2), (shutter, 1), (1.26, 5), (swap_back, -2))
    clip.ears((0.3, -4), (aimed, 6), (shutter, 4, "out"), (1.2, 14), (1.42, -5), (1.65, 2))
    clip.arm("back", (swap, -134, -96), (aimed, -160, -140), (shutter, -162, -146, "out"), (1.26, -186, -206),
             (swap_back, -138, -100))
    clip.face((0, *AT_EASE), (0.55, "wink", "keen", "X"), (1.2, *DELIGHTED), (1.8, *AT_EASE))
    clip.events = [(shutter, "shutter")]
    return clip
