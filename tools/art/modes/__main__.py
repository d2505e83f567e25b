"""The pictures of the mode dialog: the part of the table that each mode plays."""

from tools.art.svg import WHITE, outline, rect, save

PITCH = 18
TILE = PITCH - 2
MARGIN = 11
RAINBOW = ["#ee4061", "#ff7a59", "#ffac1d", "#ffcf5c", "#b5dc52", "#7fd162",
           "#2fb7a6", "#4aa8f0", "#6f86f0", "#a67bf0", "#d97be0", "#ff8fb8"]
LEFT_OUT = "#e6e0ee"


def table(name, size, chosen_rows=None):
    """A square of tiles whose colours spread from the corner, as the tables are learnt."""

    def color(row, column):
        if chosen_rows is None:
            return RAINBOW[max(row, column)]
        return RAINBOW[row] if row in chosen_rows else LEFT_OUT

    side = size * PITCH + 2 * MARGIN
    tiles = [
        rect(MARGIN + column * PITCH + 1, MARGIN + row * PITCH + 1, TILE, TILE, color(row, column), 4)
        for row in range(size)
        for column in range(size)
    ]
    save(f"modes/{name}", side, side, rect(3, 3, side - 6, side - 6, WHITE, 14, **outline(4)), *tiles)


table("x10", 10)
table("x12", 12)
table("custom", 12, chosen_rows={1, 4, 6, 9})
