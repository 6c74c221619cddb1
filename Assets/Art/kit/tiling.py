"""What a seamless tile is made of. A tile runs from the origin to (width, height) and meets itself on every side."""

import math

from .geometry import between
from .sprite import Sprite
from .svg import path_data, place

PIXELS_PER_UNIT = 90  # what a phone shows, and no more: tiles are large
CELL = 10  # the grid on which a relief is measured
OVERRUN = 20  # how far a line runs past the tile, so that its ends do not show


def tile(name, drawing, size, axes="xy", pixels_per_unit=PIXELS_PER_UNIT):
    """The sprite of a tile, on a sheet of its own. Its pivot is its centre, about which the game spreads it."""
    x, y = size[0] / 2, size[1] / 2
    return Sprite(name, name.replace("/", "-"), place(drawing, -x, -y), (-x, -y, x, y), pixels_per_unit, axes)


class Relief:
    """Gentle hills and hollows, mostly between -2 and 2, that repeat with the tile.

    `across` and `down` are the most hills that fit in a tile along each axis: unequal, they draw the shapes out.
    """

    def __init__(self, chance, size, across, down, waves=26):
        self._counts = tuple(side // CELL for side in size)
        terms = []
        while len(terms) < waves:
            x, y = chance.randint(-across, across), chance.randint(0, down)
            fineness = math.hypot(x / across, y / down)
            if 0.25 < fineness <= 1:
                terms.append((x / self._counts[0], y / self._counts[1], chance.random(), fineness ** -0.8))
        norm = math.sqrt(sum(term[3] ** 2 for term in terms) / 2)
        self._heights = [[sum(weight * math.sin(math.tau * (x * column + y * row + phase))
                              for x, y, phase, weight in terms) / norm
                          for column in range(self._counts[0])] for row in range(self._counts[1])]

    def at(self, x, y):
        return self._heights[round(y / CELL) % self._counts[1]][round(x / CELL) % self._counts[0]]

    def roughen(self, other, share):
        """Adds that share of a finer relief, which frays the outlines."""
        self._heights = [[height + share * extra for height, extra in zip(*rows)]
                         for rows in zip(self._heights, other._heights)]

    def carve(self, line, radius, floor):
        """Sinks a valley along a line: at `floor` in its middle, and about 3 higher at `radius` from it."""
        columns, rows = self._counts
        cells = range(-radius // CELL, radius // CELL + 1)
        for x, y in line:
            for row in (round(y / CELL) + step for step in cells):
                heights = self._heights[row % rows]
                for column in (round(x / CELL) + step for step in cells):
                    side = floor + 3 * (math.dist((x, y), (column * CELL, row * CELL)) / radius) ** 2
                    heights[column % columns] = min(heights[column % columns], side)

    def above(self, level):
        """The path round everything higher than the level, to fill or to stroke. It closes outside the tile."""
        columns, rows = self._counts
        heights = {(column, row): self.at(column * CELL, row * CELL) - level
                   for column in range(-2, columns + 3) for row in range(-2, rows + 3)}

        def height(corner):
            return heights.get(corner, -1)

        def crossing(inside, outside):
            x, y = between(inside, outside, height(inside) / (height(inside) - height(outside)))
            return x * CELL, y * CELL

        # Marching squares: in each cell, join the side where the line comes in to the side where it leaves.
        leads_to = {}
        for column in range(-3, columns + 3):
            for row in range(-3, rows + 3):
                corners = (column, row), (column + 1, row), (column + 1, row + 1), (column, row + 1)
                sides = list(zip(corners, corners[1:] + corners[:1]))
                entries = [(a, b) for a, b in sides if height(a) > 0 >= height(b)]
                exits = [(b, a) for a, b in sides if height(b) > 0 >= height(a)]
                leads_to.update(zip(entries, exits))
        loops = ""
        while leads_to:
            side, loop = next(iter(leads_to)), []
            while side in leads_to:
                loop.append(crossing(*side))
                side = leads_to.pop(side)
            loops += path_data(loop)
        return loops


def scatter(chance, size, count, draw, where=None, reach=60):
    """`count` drawings made by `draw()` at random places that `where(x, y)` accepts, wrapped round the edges."""
    places = []
    while len(places) < count:
        spot = chance.uniform(0, size[0]), chance.uniform(0, size[1])
        if where is None or where(*spot):
            places.append(spot)
    copies = []
    for x, y in places:
        drawing = draw()
        copies += [(down, across, drawing) for across in repeats(x, size[0], reach)
                   for down in repeats(y, size[1], reach)]
    return "".join(place(drawing, x, y) for y, x, drawing in sorted(copies))


def repeats(position, period, reach):
    """Every place along one axis from which a thing of that reach shows in the tile."""
    return [at for at in (position - period, position, position + period) if -reach < at < period + reach]


def undulation(chance, width, y, swells):
    """A line across a tile and a little beyond. Each of the swells is (how many fit in the width, their height)."""
    phases = [chance.random() for _ in swells]
    return [(x, y + sum(height * math.sin(math.tau * (count * x / width + phase))
                        for (count, height), phase in zip(swells, phases)))
            for x in range(-OVERRUN, width + OVERRUN + 1, 4)]
