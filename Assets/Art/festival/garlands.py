"""What is strung across the square. Both hang above their pivot, clear of the dancers' heads."""

from kit.chance import Chance
from kit.cloth import patch
from kit.colour import INDIGO, IVORY, LAMP, RED, STRAW, WOOD, YELLOW, shade, tint
from kit.geometry import box, curve, heading, oval
from kit.motifs import diamond, spaced, zigzag
from kit.svg import dot, ellipse, glow, place, stroke

PENNANT_CANVAS = (-500, -200, 500, 10)
LANTERN_CANVAS = (-500, -290, 500, -20)
CLOTHS = (RED, YELLOW, "#2E9C8A", IVORY, "#D8487E", "#3C62C8", "#E8892E")


def _pennant(index):
    colour = CLOTHS[index % len(CLOTHS)]
    ink = INDIGO if colour in (IVORY, YELLOW) else IVORY
    motif = (diamond(0, 12, 4, 6, ink), dot(0, 11, 3.6, ink), zigzag([(-12, 12), (12, 12)], 4, 5, ink, 1.8))
    return patch([(-13, 0), (13, 0), (0, 35)], colour, pattern=motif[index % 3], depth=3)


def pennants():
    chance = Chance("pennants")
    cord = curve([(-510, -190), (0, 105), (510, -190)], 40)
    knots = spaced(cord, 35)
    flags = "".join(place(_pennant(index), *knot, angle=heading(before, after) * 0.8 + chance.spread(5))
                    for index, (before, knot, after) in enumerate(zip(knots, knots[1:], knots[2:])))
    return flags + stroke(cord, STRAW, 2)


def _lantern(colour, drop):
    """A pierced calabash with a flame inside, hanging from the origin."""
    light = glow(0, 13, 13, 14, "#FFFBE6", 1, ((0, 1), (0.4, 0.85), (1, 0)))
    ribs = "".join(stroke(oval(0, 13, half, 13), shade(colour, 0.2), 0.9, 0.5, closed=True) for half in (4, 8.5))
    body = (glow(0, 13, 46, 46, colour, 0.5)
            + patch(oval(0, 13, 11.5, 13), colour, pattern=light + ribs, depth=0, drop=0)
            + patch(box(-5, -2, 10, 4), WOOD) + ellipse(0, 26, 4, 1.6, WOOD) + stroke([(0, 27), (0, 35)], RED, 2.4))
    return stroke([(0, 0), (0, drop)], shade(STRAW), 1.2) + place(body, 0, drop)


def lanterns():
    chance = Chance("lanterns")
    colours = (LAMP, "#FF8A4A", tint(LAMP, 0.3), "#FF6E6E")
    cord = curve([(-510, -270), (0, -30), (510, -270)], 40)
    return stroke(cord, shade(STRAW), 1.8) + "".join(
        place(_lantern(colours[index % len(colours)], chance.uniform(4, 20)), *knot)
        for index, knot in enumerate(spaced(cord, 16)[1:-1]))
