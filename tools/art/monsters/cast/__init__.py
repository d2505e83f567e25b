"""The monster of each place."""

from . import beach, candy, caves, clouds, desert, forest, jungle, meadow, moon, snow, swamp, volcano

CAST = {
    place.__name__.rpartition(".")[2]: place.monster()
    for place in (meadow, beach, forest, desert, caves, snow, swamp, jungle, volcano, candy, clouds, moon)
}
