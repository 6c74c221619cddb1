"""Strips of ground that run from left to right and repeat."""

from kit.colour import IVORY, SHADOW, shade, tint
from kit.litter import grass, pebbles
from kit.svg import ellipse, fill, stroke
from kit.tiling import repeats, scatter, undulation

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


def road(chance):
    wear = "".join(_line(MIDDLE + y, SHADOW, 16, 0.07) for y in (-30, 30))
    return (_bed(chance, 62, "#8A7070", 1.6) + wear + _line(MIDDLE, IVORY, 4, 0.75, "34 38")
            + _verge(chance, 66, "#C4AC98"))


def gallop(chance):
    """Sand raked for the parade, and printed with hooves."""
    sand = "#CC9670"
    prints = ""
    for _ in range(70):
        y = MIDDLE + chance.spread(48)
        prints += "".join(stroke(f"M{x - 3} {y - 3}Q{x + 8} {y} {x - 3} {y + 3}", shade(sand, 0.45), 1.8, 0.6)
                          for x in repeats(chance.uniform(0, WIDTH), WIDTH, 10))
    return _bed(chance, 68, sand, 4) + prints + _verge(chance, 68, "#E0BC9C")


TRACKS = {"road": road, "gallop": gallop}
