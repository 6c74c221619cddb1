"""The harmattan: long gauzes of red dust, with curls and grit that show the wind."""

from kit.geometry import box, curve, ribbon, spindle, spiral
from kit.svg import ellipse, fill, stroke
from kit.tiling import Relief, scatter

SIZE = 1600, 1200
GAUZES = (-0.7, "#94543C", 0.25), (0, "#A86444", 0.3), (0.7, "#BC7850", 0.35), (1.4, "#D49460", 0.35)
GRIT = "#FFD8A0"


def _gust(chance):
    length = chance.uniform(120, 260)
    line = curve([(length, 14), (length * 0.6, -26), (length * 0.4, 22), (0, 0)])
    curl = stroke(spiral(0, -24, 24, 90, 1.2), GRIT, 3.4, 0.6) if chance.odds(0.35) else ""
    return fill(ribbon(line, 7, spindle), GRIT, 0.6) + curl


def harmattan(chance):
    billows = Relief(chance, SIZE, 2, 9)
    billows.roughen(Relief(chance, SIZE, 6, 26), 0.25)
    return (fill(box(-5, -5, SIZE[0] + 10, SIZE[1] + 10), "#804838", 0.5)
            + "".join(fill(billows.above(level), colour, opacity) for level, colour, opacity in GAUZES)
            + scatter(chance, SIZE, 26, lambda: _gust(chance), reach=280)
            + scatter(chance, SIZE, 420, lambda: ellipse(0, 0, chance.uniform(3, 11), 1.7, GRIT, 0.7)))
