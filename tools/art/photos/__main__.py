from importlib import import_module

from tools.art.cartoon.backdrop import HEIGHT, WIDTH
from tools.art.monsters.cast import CAST
from tools.art.svg import save

for place, monster in CAST.items():
    save(f"photos/{place}", WIDTH, HEIGHT, *import_module(f"tools.art.photos.{place}").snapshot(monster))
