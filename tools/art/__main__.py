"""Draws every picture and skeleton of the game: python3 -m tools.art

Each folder with a __main__.py also runs alone: python3 -m tools.art.koala
"""

import runpy
from pathlib import Path

for script in sorted(Path(__file__).parent.glob("*/__main__.py")):
    runpy.run_module(f"{__package__}.{script.parent.name}")
