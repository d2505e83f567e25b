"""Writes a picture of a place without the repetition that would make a crowded scene a heavy file."""

import re

from ..svg import element, save

ROUND_ENDS = ' stroke-linejoin="round" stroke-linecap="round"'


def save_picture(place, name, width, height, *shapes):
    """Round line ends are stated once for the whole picture, so a square end has to ask for itself."""
    drawing = re.sub(r"\.0(?!\d)", "", "".join(shapes).replace(ROUND_ENDS, ""))
    rounded = element("g", drawing, stroke_linejoin="round", stroke_linecap="round")
    save(f"places/{place}/{name}", width, height, rounded)
