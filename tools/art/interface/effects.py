"""White shapes, light and particles, which the game tints."""

from ..svg import WHITE, around, circle, element, path, polygon, puff, rect, save
from .style import save_centred, sparkle

FADE = "url(#fade)"
RAY_COUNT = 14


def fade(radius, opacities):
    """Defines the fill FADE, which runs through the opacities from the origin outwards."""
    last = len(opacities) - 1
    stops = "".join(
        element("stop", offset=i / last, stop_color=WHITE, stop_opacity=opacity)
        for i, opacity in enumerate(opacities)
    )
    span = {"gradientUnits": "userSpaceOnUse", "cx": 0, "cy": 0, "r": radius}
    return element("defs", element("radialGradient", stops, id="fade", **span))


def glow():
    return [fade(127, [1, 0.9, 0.66, 0.38, 0.16, 0.04, 0]), circle(0, 0, 128, FADE)]


def rays():
    rim = around(0, 0, [256] * 2 * RAY_COUNT)
    wedges = (polygon([(0, 0), rim[i], rim[i + 1]], FADE) for i in range(0, len(rim), 2))
    return [fade(252, [1, 0.85, 0.55, 0.22, 0]), *wedges]


def draw():
    save("ui/white", 8, 8, rect(0, 0, 8, 8, WHITE))
    save_centred("ui/disc", 64, 64, circle(0, 0, 31.5, WHITE))
    save_centred("ui/glow", 256, 256, *glow())
    save_centred("ui/rays", 512, 512, *rays())
    save_centred("ui/ring", 160, 160, circle(0, 0, 73, "none", stroke=WHITE, stroke_width=10))
    save_centred("particles/confetti", 24, 24, path("M-10 -5Q0 -10 10 -7V5Q0 2 -10 7Z", WHITE))
    save_centred("particles/spark", 24, 24, sparkle(0, 0, 11.5))
    save_centred("particles/dust", 24, 24, puff(0, 0, 8.5, WHITE, bumps=6))
