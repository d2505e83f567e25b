"""The palette and the few SVG shapes that every picture of the game is made of."""

import math
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"

INK = "#33305a"
PAPER = "#fff8e7"
WHITE = "#fff"
YELLOW, YELLOW_SHADE = "#ffcf5c", "#ee9a1d"
GREEN, GREEN_SHADE = "#7fd162", "#46a04a"
BLUE, BLUE_SHADE = "#4aa8f0", "#2f7fcb"
GREY, GREY_SHADE = "#ddd6e6", "#bdb5cc"
RED = "#ee4061"
BOARD = "#454180"


def number(value):
    return f"{round(value, 2):g}"


def element(tag, content="", **attributes):
    """Underscores in attribute names become hyphens; an attribute that is None is left out."""
    written = "".join(
        f' {name.replace("_", "-")}="{number(value) if isinstance(value, float) else value}"'
        for name, value in attributes.items()
        if value is not None
    )
    return f"<{tag}{written}>{content}</{tag}>" if content else f"<{tag}{written}/>"


def outline(width=5, color=INK):
    """Attributes for a shape with a rounded outline: `circle(0, 0, 9, RED, **outline())`."""
    return {"stroke": color, "stroke_width": width, "stroke_linejoin": "round", "stroke_linecap": "round"}


def path(d, fill, **style):
    return element("path", d=d, fill=fill, **style)


def line(d, color=INK, width=5, **style):
    return path(d, "none", **outline(width, color), **style)


def circle(x, y, radius, fill, **style):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ellipse(x, y, radius_x, radius_y, fill, **style):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **style)


def rect(x, y, width, height, fill, radius=None, **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def polygon(points, fill, **style):
    return path("M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z", fill, **style)


def around(x, y, radii, turn=-90):
    """One point for each radius, evenly spaced around a centre."""
    angles = (math.radians(turn + 360 * i / len(radii)) for i in range(len(radii)))
    return [(x + r * math.cos(a), y + r * math.sin(a)) for r, a in zip(radii, angles)]


def star(x, y, radius, fill, points=5, waist=0.52, **style):
    return polygon(around(x, y, [radius, radius * waist] * points), fill, **style)


def puff(x, y, radius, fill, bumps=9, **style):
    """A scalloped disc: foliage, fur or smoke."""
    corners = around(x, y, [radius] * bumps)
    bump = radius * math.sin(math.pi / bumps) * 1.3
    arcs = "".join(f"A{bump:.1f} {bump:.1f} 0 0 1 {px:.1f} {py:.1f}" for px, py in corners)
    return path(f"M{corners[-1][0]:.1f} {corners[-1][1]:.1f}{arcs}Z", fill, **style)


def shadow(x, y, radius_x, radius_y=10):
    return ellipse(x, y, radius_x, radius_y, INK, opacity=0.16)


def group(*shapes, x=0, y=0, rotate=0, scale=1, flip=False):
    steps = [
        f"translate({number(x)} {number(y)})" if x or y else "",
        f"rotate({number(rotate)})" if rotate else "",
        f"scale({number(-scale if flip else scale)} {number(scale)})" if flip or scale != 1 else "",
    ]
    return element("g", "".join(shapes), transform="".join(steps) or None)


def gradient(name, top, bottom, colors):
    """A vertical gradient between two heights, to be used as the fill `url(#name)`."""
    last = len(colors) - 1
    stops = "".join(element("stop", offset=i / last, stop_color=color) for i, color in enumerate(colors))
    span = {"gradientUnits": "userSpaceOnUse", "x1": 0, "y1": top, "x2": 0, "y2": bottom}
    return element("defs", element("linearGradient", stops, id=name, **span))


def mix(color, other, amount):
    """A colour `amount` of the way to another; both are written as #rrggbb."""
    channels = zip(bytes.fromhex(color[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in channels).hex()


def save(name, width, height, *shapes):
    """Writes the picture that the game knows as `name`."""
    file = ASSETS / "pictures" / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    frame = {"width": width, "height": height, "viewBox": f"0 0 {width} {height}"}
    file.write_text(element("svg", "".join(shapes), xmlns="http://www.w3.org/2000/svg", **frame) + "\n")
