"""Circles drawn on the ground. The rings are white and one unit across: the game gives them colour and size."""

from kit.chance import Chance
from kit.colour import STRAW, shade
from kit.foliage import leaf
from kit.geometry import arc, polar
from kit.household import pole
from kit.motifs import triangles
from kit.svg import dot, glow, stroke

WHITE = "#FFFFFF"


def _ring(pattern):
    return (glow(0, 0, 49, 49, WHITE, 0.3, ((0, 0.08), (0.6, 0.2), (0.95, 1), (1, 0)))
            + stroke(arc(0, 0, 48, 48, steps=90), WHITE, 1.7) + pattern)


def aura_ring():
    """The guardian's reach: a hem, a running stitch and a row of teeth, round a veil of light."""
    return (glow(0, 0, 49, 49, WHITE, 0.24, ((0, 0), (0.6, 0), (0.85, 0.3), (0.98, 1), (1, 0)))
            + stroke(arc(0, 0, 49, 49, steps=120), WHITE, 1.3)
            + triangles(arc(0, 0, 48.6, 48.6, 360, 0, 120), 56, 2.3, [WHITE])
            + stroke(arc(0, 0, 44.2, 44.2, steps=120), WHITE, 0.55, 0.8, "1.7 2.16"))


def refuge_ring():
    ripples = [polar((0, 0), turn, 42.5 - 3.4 * abs(turn % 20 / 10 - 1) ** 2) for turn in range(0, 360, 2)]
    return _ring(stroke(ripples, WHITE, 1.2, closed=True))


def shrine_ring():
    return _ring(triangles(arc(0, 0, 45, 45, 360, 0, 96), 24, 6.5, [WHITE])
                 + "".join(dot(*polar((0, 0), turn, 37), 1, WHITE) for turn in range(0, 360, 15)))


def acadja():
    """The leafy branches that fishermen plant in a circle, for the fish to shelter in."""
    chance, drawing = Chance("acadja"), ""
    feet = [polar((0, 0), turn + chance.spread(4), 112 + chance.spread(4)) for turn in range(0, 360, 15)]
    for x, y in sorted(feet, key=lambda foot: foot[1]):
        top = x + chance.spread(8), y - chance.uniform(20, 38)
        drawing += pole((x, y), top, 4, shade(STRAW, 0.15), chance.spread(3))
        drawing += "".join(leaf(*top, angle + chance.spread(20), chance.uniform(13, 20), 7, "#8CC070")
                           for angle in (-150, -90, -30) if chance.odds(0.75))
    return drawing
