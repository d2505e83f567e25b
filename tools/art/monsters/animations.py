"""How every monster moves. A positive turn lifts the right arm and lowers the left."""

# A raised arm slides outwards, or a wide head would hide the hand.
REACH = 7


def eased(*keys):
    return [[*key, "smooth"] for key in keys]


def swing(start, end, rest, peak, times):
    """Keys that go from one value to another and back, a number of times."""
    steps = 2 * times
    return eased(
        *((round(start + (end - start) * i / steps, 3), *(peak if i % 2 else rest)) for i in range(steps + 1))
    )


def idle():
    return {
        "duration": 3.6,
        "bones": {
            "body": {
                "scale": swing(0, 3.6, (1, 1), (0.985, 1.04), 2),
                "rotate": swing(0, 3.6, (-1.5,), (2,), 1),
            },
            "arm-left": {"rotate": swing(0, 3.6, (4,), (-7,), 2)},
            "arm-right": {"rotate": swing(0, 3.6, (-4,), (7,), 2)},
            "crown": {"rotate": swing(0, 3.6, (2,), (-3,), 2)},
            "tail": {"rotate": swing(0, 3.6, (-4,), (6,), 3)},
        },
        "slots": {
            "eyes": {"attachment": [[0, "open"], [2.3, "closed"], [2.44, "open"]]},
            "mouth": {"attachment": [[0, "smile"]]},
        },
    }


def peek():
    """Starts and ends in a crouch, low enough to be hidden by an obstacle that stands over the root."""

    def out_and_back(hidden, shown):
        return eased((0.5, *hidden), (1.05, *shown), (3, *shown), (3.4, *hidden))

    wave = swing(1.15, 2.75, (42,), (78,), 3)
    return {
        "duration": 4,
        "bones": {
            "stance": {
                "translate": out_and_back((0, 0), (100, 0)),
                "scale": out_and_back((0.74, 0.62), (1, 1)),
            },
            "body": {"rotate": eased((0.6, 0), (1.1, -20), (1.35, -14), (2.9, -17), (3.3, 0))},
            "arm-right": {
                "rotate": eased((0.6, -45)) + wave + eased((3.2, -45)),
                "translate": out_and_back((0, 0), (REACH, 0)),
            },
            "arm-left": {"rotate": out_and_back((45,), (10,))},
            "leg-left": {"rotate": out_and_back((0,), (-22,))},
            "crown": {"rotate": eased((0.8, 0), (1.2, -7), (1.5, 3), (1.8, 0))},
            "tail": {"rotate": out_and_back((40,), (12,))},
        },
        "slots": {
            "eyes": {"attachment": [[0, "open"], [2.1, "happy"], [2.7, "open"]]},
            "mouth": {"attachment": [[0, "smile"], [1.5, "laugh"], [2.8, "smile"]]},
        },
    }


def cheer():
    def mirrored(keys):
        return [[time, -angle, easing] for time, angle, easing in keys]

    arm = eased((0, 45), (0.18, 15), (0.42, 76), (0.56, 60), (0.7, 76), (0.95, 55), (1.2, 45))
    leg = eased((0.24, 0), (0.55, 28), (0.88, 0))
    squash = eased(
        (0, 1, 1),
        (0.18, 1.12, 0.84),
        (0.32, 0.92, 1.1),
        (0.56, 1, 1),
        (0.86, 0.95, 1.06),
        (0.98, 1.12, 0.86),
        (1.2, 1, 1),
    )
    return {
        "duration": 1.2,
        "bones": {
            "hips": {"translate": [[0.24, 0, 0, "out"], [0.56, 0, 58, "in"], [0.88, 0, 0]], "scale": squash},
            "shadow": {"scale": eased((0.24, 1, 1), (0.56, 0.68, 0.68), (0.88, 1, 1))},
            "arm-left": {"rotate": mirrored(arm), "translate": [[0, -REACH, 0]]},
            "arm-right": {"rotate": arm, "translate": [[0, REACH, 0]]},
            "leg-left": {"rotate": mirrored(leg)},
            "leg-right": {"rotate": leg},
            "crown": {"rotate": eased((0, 0), (0.35, 5), (0.7, -5), (1, 3), (1.2, 0))},
            "tail": {"rotate": swing(0, 1.2, (0,), (-14,), 2)},
        },
        "slots": {
            "eyes": {"attachment": [[0, "open"], [0.26, "happy"], [0.96, "open"]]},
            "mouth": {"attachment": [[0, "laugh"]]},
        },
    }


ANIMATIONS = {"idle": idle(), "peek": peek(), "cheer": cheer()}
