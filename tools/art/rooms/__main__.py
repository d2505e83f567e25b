"""Writes the backdrops of the wardrobe and of the album."""

from . import album, dressing_room

dressing_room.draw()
album.draw()
