"""The plaza, drawn on the ground."""

from kit.chance import Chance
from kit.colour import IVORY, RED, YELLOW, shade, tint
from kit.geometry import arc, oval
from kit.litter import pebbles
from kit.motifs import spaced, triangles
from kit.svg import fill, glow, place, stroke

SQUASH = 0.55  # the height of a circle that lies on the ground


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
