"""The vocabulary that the koala's animations are written in."""

import math

from .rig import ARM_AT_REST, GRIP_AT_REST, pivot

NEUTRAL = {"rotate": (0,), "translate": (0, 0), "scale": (1, 1)}
EASINGS = {
    "linear": lambda t: t,
    "smooth": lambda t: t * t * (3 - 2 * t),
    "in": lambda t: t * t,
    "out": lambda t: t * (2 - t),
    "step": lambda t: 0,
}
SHUT_EYES = {"happy", "wink", "squeezed"}
GONE = 0.01
LEG_LENGTH = 46
LEG_KEYS_PER_SECOND = 20


class Clip:
    """One animation. Keys are `(time, values...)` and go on smoothly unless they end with another easing.

    A property starts and ends in the set-up pose unless it has keys of its own at those times.
    """

    def __init__(self, duration):
        self.duration = duration
        self.curves = {}
        self.slots = {}
        self.events = []

    def key(self, bone, kind, *keys):
        keys = [_eased(key) for key in keys]
        if keys[0][0] > 0:
            keys.insert(0, (0, *NEUTRAL[kind], "smooth"))
        if keys[-1][0] < self.duration:
            keys.append((self.duration, *keys[0][1:]))
        self.curves[bone, kind] = keys

    def rotate(self, bone, *keys):
        self.key(bone, "rotate", *keys)

    def move(self, bone, *keys):
        self.key(bone, "translate", *keys)

    def grow(self, bone, *keys):
        self.key(bone, "scale", *((time, size, size, *rest) for time, size, *rest in keys))

    def squash(self, *keys):
        """Keys the body's height; its width makes up for it."""
        self.key("torso", "scale", *((time, 1 + (1 - tall) * 0.8, tall, *rest) for time, tall, *rest in keys))

    def ears(self, *keys):
        """Both ears: up when positive, drooping when negative."""
        self.rotate("ear-front", *keys)
        self.rotate("ear-back", *((time, -angle, *rest) for time, angle, *rest in keys))

    def arm(self, side, *keys):
        """Keys the directions of the upper arm and the forearm, and for the front arm the hammer's lean."""
        upper_rest, fore_rest = ARM_AT_REST[side]
        turns = [(t, upper - upper_rest, fore - fore_rest, *rest) for t, upper, fore, *rest in keys]
        turns = [_eased(turn) for turn in turns]
        self.rotate(f"arm-{side}", *((t, upper, ease) for t, upper, *_, ease in turns))
        self.rotate(f"forearm-{side}", *((t, fore - upper, ease) for t, upper, fore, *_, ease in turns))
        if side == "front":
            self.rotate("grip", *((t, GRIP_AT_REST - lean - fore, ease) for t, _, fore, lean, ease in turns))

    def jump(self, *keys):
        self.move("figure", *((time, 0, height, *rest) for time, height, *rest in keys))
        self.grow("shadow", *((time, 1 - height / 220, *rest) for time, height, *rest in keys))

    def sway(self, *swings, cycles=1, lag=0):
        """Keys that take each value round `(middle, amplitude)`, `lag` of a cycle late."""
        steps = 12 * cycles
        waves = [math.sin(math.tau * (i / 12 - lag)) for i in range(steps + 1)]
        return [
            (self.duration * (i / steps), *(middle + size * wave for middle, size in swings), "linear")
            for i, wave in enumerate(waves)
        ]

    def show(self, slot, *keys):
        self.slots[slot] = list(keys)

    def face(self, *keys):
        """Keys `(time, eyes, brows, mouth)`. Shut eyes shrink the eyelids away, so that no blink shows."""
        for column, slot in enumerate(("eyes", "brows", "mouth"), 1):
            self.show(slot, *((key[0], key[column]) for key in keys))
        self.grow("eyelids", *((key[0], GONE if key[1] in SHUT_EYES else 1, "step") for key in keys))

    def value(self, bone, kind, time):
        keys = self.curves.get((bone, kind), [])
        for (start, *first, easing), (end, *second, _) in zip(keys, keys[1:]):
            if time <= end:
                amount = EASINGS[easing]((time - start) / (end - start))
                return [a + (b - a) * amount for a, b in zip(first, second)]
        return NEUTRAL[kind]

    def join_legs(self, narrowing=0):
        """Feet are placed freely so that they never slide; each leg then spans from its ankle to its hip."""
        steps = round(self.duration * LEG_KEYS_PER_SECOND)
        times = [self.duration * (i / steps) for i in range(steps + 1)]
        for side in ("back", "front"):
            spans = [(time, self._leg_span(side, time, narrowing)) for time in times]
            turns = [(time, math.degrees(math.atan2(-x, y)), "linear") for time, (x, y) in spans]
            lengths = [(time, 1, math.hypot(*span) / LEG_LENGTH, "linear") for time, span in spans]
            self.rotate(f"leg-{side}", *turns)
            self.key(f"leg-{side}", "scale", *lengths)

    def _leg_span(self, side, time, narrowing):
        torso_x, torso_y = self.value("torso", "translate", time)
        ankle_x, ankle_y = self.value(f"ankle-{side}", "translate", time)
        lean = math.radians(self.value("torso", "rotate", time)[0])
        hip_x = pivot(f"ankle-{side}")[0]
        return torso_x - hip_x * narrowing - ankle_x, LEG_LENGTH + torso_y + hip_x * math.sin(lean) - ankle_y

    def override(self, other):
        """Holds still whatever `other` moves and this does not, so that this can be played over it."""
        for bone, kind in other.curves:
            self.curves.setdefault((bone, kind), [(0, *NEUTRAL[kind], "linear")])

    def data(self):
        bones = {}
        for (bone, kind), keys in self.curves.items():
            bones.setdefault(bone, {})[kind] = [_written(key) for key in keys]
        slots = {slot: {"attachment": keys} for slot, keys in self.slots.items()}
        content = {"bones": bones, "slots": slots, "events": self.events}
        return {"duration": self.duration} | {name: part for name, part in content.items() if part}


def _eased(key):
    return key if isinstance(key[-1], str) else (*key, "smooth")


def _written(key):
    *numbers, easing = key
    rounded = [round(number, 3 if abs(number) < 5 else 1) for number in numbers]
    return [int(n) if n == int(n) else n for n in rounded] + ([] if easing == "linear" else [easing])
