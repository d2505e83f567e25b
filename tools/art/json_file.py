"""Writes JSON assets so that a change to one shows as a few lines of a diff."""

import json

from .svg import ASSETS


def save_json(name, value, keeps_to_a_line):
    """`keeps_to_a_line(part, indent)` says which parts are not spread over several lines."""

    def formatted(part, indent):
        if keeps_to_a_line(part, indent):
            return json.dumps(part)
        inner = indent + "  "
        if isinstance(part, dict):
            rows = (f'{inner}"{key}": {formatted(item, inner)}' for key, item in part.items())
            return "{\n" + ",\n".join(rows) + f"\n{indent}}}"
        return "[\n" + ",\n".join(inner + formatted(item, inner) for item in part) + f"\n{indent}]"

    file = ASSETS / name
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(formatted(value, "") + "\n")
