"""The places that the curriculum leads through. Each kind of art has a module named after every one."""

import json
from importlib import import_module

from .svg import ASSETS


def modules_by_place(package):
    sections = json.loads((ASSETS / "curriculum.json").read_text())["sections"]
    return {section["place"]: import_module(f".{section['place']}", package) for section in sections}
