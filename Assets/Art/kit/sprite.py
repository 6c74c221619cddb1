"""The record that a subject yields for each of its pictures."""

import math
from dataclasses import dataclass

DRAWING_UNITS = 100  # in one world unit
LARGEST_SIDE = 1000  # pixels


@dataclass(frozen=True)
class Sprite:
    """A drawing and the canvas cut around it. The drawing's origin is the pivot."""

    name: str
    sheet: str
    drawing: str
    bounds: tuple  # left, top, right, bottom
    pixels_per_unit: float = 128
    tiles: str = "none"  # or "x", "xy": the axes along which it repeats

    def __post_init__(self):
        if not all(0 < side <= LARGEST_SIDE for side in self.size):
            raise ValueError(f"{self.name} is {self.size} pixels; each side must be from 1 to {LARGEST_SIDE}")

    @property
    def size(self):
        """Width and height in pixels."""
        left, top, right, bottom = self.bounds
        scale = self.pixels_per_unit / DRAWING_UNITS
        return tuple(math.ceil(round(side * scale, 3)) for side in (right - left, bottom - top))

    @property
    def view(self):
        """Left, top, width and height of the canvas, grown to whole pixels."""
        width, height = (side * DRAWING_UNITS / self.pixels_per_unit for side in self.size)
        return self.bounds[0], self.bounds[1], width, height

    @property
    def pivot(self):
        """The origin as fractions of the picture, y from the bottom."""
        left, top, width, height = self.view
        return round(-left / width, 5), round((top + height) / height, 5)

    def svg(self):
        """The whole SVG document."""
        width, height = self.size
        view = " ".join(f"{value:g}" for value in self.view)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{view}">'
                f"{self.drawing}</svg>\n")


def series(folder, sheet, drawings, bounds, pixels_per_unit=128):
    """Frames or variants on one canvas, named folder/00, folder/01..."""
    for index, drawing in enumerate(drawings):
        yield Sprite(f"{folder}/{index:02}", sheet, drawing, bounds, pixels_per_unit)
