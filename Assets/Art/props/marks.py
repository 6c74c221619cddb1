"""Circles drawn on the ground. The rings are white and one unit across: the game gives them colour and size."""

from kit.chance import Chance
from kit.colour import IVORY, RED, STRAW, YELLOW, shade, tint
from kit.foliage import leaf
from kit.geometry import arc, oval, polar
from kit.household import pole
from kit.litter import pebbles
from kit.motifs import spaced, triangles
from kit.svg import dot, fill, glow, place, stroke

WHITE = "#FFFFFF"
SQUASH = 0.55  # the height of a circle that lies on the ground


def _ring(pattern):
    return (glow(0, 0, 49, 49, WHITE, 0.3, ((0, 0.08), (0.6, 0.2), (0.95, 1), (1, 0)))
            + stroke(arc(0, 0, 48, 48, steps=90), WHITE, 1.7) + pattern)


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


def plaza():
    """The dancing ground: earth beaten pale, ringed with kaolin and ochre."""
    chance, earth = Chance("plaza"), "#D09C78"

    def circle(radius):
        return arc(0, 0, radius, radius, 0, 360, 120)

    floor = (glow(0, 0, 235, 235, earth, 0.9, ((0, 1), (0.82, 1), (1, 0))) + fill(circle(196), shade(earth, 0.22))
             + fill(circle(192), earth) + stroke(circle(183), IVORY, 2.4, 0.8, "7 8")
             + triangles(circle(148), 36, 26, [IVORY, RED, IVORY, YELLOW]) + fill(circle(148), shade(earth, 0.25))
             + fill(circle(141), shade(earth, 0.08)) + stroke(circle(130), IVORY, 2.4, 0.6, "7 8")
             + glow(0, 0, 120, 120, tint(earth, 0.3), 0.8))
    kerb = "".join(place(pebbles(chance, "#DCC0A8", 6), x, y) for x, y in spaced(oval(0, 0, 206, 206 * SQUASH), 34)
                   if chance.odds(0.6))
    return place(floor, scale=(1, SQUASH)) + kerb
