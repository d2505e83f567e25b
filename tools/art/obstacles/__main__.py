from tools.art.obstacles import (
    beach,
    candy,
    caves,
    clouds,
    desert,
    forest,
    jungle,
    meadow,
    moon,
    snow,
    swamp,
    volcano,
)
from tools.art.svg import group, save, shadow

for module in (meadow, beach, forest, desert, caves, snow, swamp, jungle, volcano, candy, clouds, moon):
    place = module.__name__.rpartition(".")[2]
    for index, draw in enumerate(module.OBSTACLES, 1):
        save(f"obstacles/{place}-{index}", 220, 190, group(shadow(0, 0, 106), draw(), x=110, y=179))
    save(f"obstacles/{place}-debris", 36, 36, group(module.DEBRIS, x=18, y=18))
