"""The railway's bed, a strip of ground that runs from left to right and repeats."""

from kit.cloth import patch
from kit.colour import SHADOW, shade, tint
from kit.geometry import box
from kit.litter import grass, pebbles
from kit.svg import ellipse, fill, stroke
from kit.tiling import scatter, undulation

SIZE = 720, 190
WIDTH, MIDDLE = SIZE[0], SIZE[1] / 2


def _bed(chance, half, colour, fray):
    """A hemmed band with uneven edges and a worn verge."""
    def edges(reach):
        swells = (3, fray), (7, fray * 0.6), (19, fray * 0.3)
        return undulation(chance, WIDTH, MIDDLE - reach, swells), undulation(chance, WIDTH, MIDDLE + reach, swells)

    def band(reach, tone, opacity=1):
        upper, lower = edges(reach)
        return fill(upper + lower[::-1], tone, opacity)

    def grit():
        return ellipse(0, 0, chance.uniform(1.5, 4), 1.4, chance.choice((shade(colour, 0.4), tint(colour, 0.4))), 0.55)

    return (band(half + 14, colour, 0.25) + band(half + 3, shade(colour, 0.25)) + band(half, colour)
            + "".join(stroke(edge, tint(colour, 0.5), 1.6, 0.8, "6 6") for edge in edges(half - 9))
            + scatter(chance, SIZE, 500, grit, lambda _, y: abs(y - MIDDLE) < half - 4))


def _verge(chance, half, stone):
    def beside(_, y):
        return half - 4 < abs(y - MIDDLE) < half + 10

    return (scatter(chance, SIZE, 26, lambda: pebbles(chance, stone, 5), beside)
            + scatter(chance, SIZE, 18, lambda: grass(chance, "#88A45E", 16), beside))


def _line(y, colour, width, opacity=1, dashes=""):
    return stroke([(-WIDTH, y), (2 * WIDTH, y)], colour, width, opacity, dashes)


def railway(chance):
    sleepers = ""
    for x in range(20, WIDTH, 40):
        sleepers += patch(box(x - 9 + chance.spread(2), MIDDLE - 43 + chance.spread(3), 18, 86),
                          shade("#8C5838", chance.uniform(0, 0.3)), depth=3, wobble=0.6, drop=0.45)
    rails = "".join(_line(y + 4, SHADOW, 8, 0.45) + _line(y + 1, "#6C6470", 7) + _line(y - 1.5, "#FFF4E4", 3.4)
                    for y in (MIDDLE - 24, MIDDLE + 25))
    return _bed(chance, 60, "#A08880", 3) + _verge(chance, 60, "#C8B4A8") + sleepers + rails


TRACKS = {"railway": railway}
