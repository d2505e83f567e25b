import json

from tools.art.monsters.rig import build_skeleton
from tools.art.svg import ASSETS


def formatted(value, indent=""):
    """JSON in which whatever fits on a line keeps to one."""
    flat, inner = json.dumps(value), indent + "  "
    if len(inner + flat) <= 92:
        return flat
    if isinstance(value, dict):
        rows = (f'{inner}"{key}": {formatted(item, inner)}' for key, item in value.items())
        return "{\n" + ",\n".join(rows) + f"\n{indent}}}"
    return "[\n" + ",\n".join(inner + formatted(item, inner) for item in value) + f"\n{indent}]"


file = ASSETS / "skeletons" / "monster.json"
file.parent.mkdir(parents=True, exist_ok=True)
file.write_text(formatted(build_skeleton()) + "\n")
