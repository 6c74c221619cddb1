"""Fronds, leaves and the crowns of trees."""

from .cloth import cloth
from .colour import SHADOW, shade, tint
from .geometry import bezier, cos, curve, heading, moved, polar, ribbon, sin, spike, spindle
from .straw import strand
from .svg import ellipse, fill, place, stroke


def frond(chance, x, y, angle, length, colour, *, droop=0.5, leaflets=15, width=3.7):
    """A palm leaf: separate leaflets on both sides of a rib that sags under their weight."""
    tip_x, tip_y = polar((x, y), angle, length * 0.92)
    rib = [(x, y), polar((x, y), angle, length * 0.62), (tip_x, tip_y + length * droop * (0.1 + 0.8 * abs(cos(angle))))]
    drawing = ""
    for index in range(2, leaflets + 1):
        along = index / leaflets
        root = bezier(rib, along)
        direction = heading(bezier(rib, along - 0.02), root)
        for side in (-1, 1):
            reach = length * 0.24 * sin(30 + 128 * along) * chance.uniform(0.86, 1.1)
            outward = direction + side * (64 - 32 * along)
            end_x, end_y = polar(root, outward, reach)
            drawing += strand([root, polar(root, outward, reach * 0.6), (end_x, end_y + reach * 0.3)], width,
                              shade(colour, 0.25) if side * cos(direction) > 0 else colour)
    return drawing + fill(ribbon(curve(rib), 2.6, spike), tint(colour, 0.4))


def leaf(x, y, angle, length, width, colour, bend=0.2):
    """A broad leaf or a feather, arched upward, its lower half in shade and its rib stitched."""
    rib = curve([(0, 0), (length / 2, -length * bend), (length, 0)], 14)
    edge = ribbon(rib, width, spindle)
    drawing = (fill(moved(edge, 0.6, 1.6), SHADOW, 0.3) + fill(edge, colour)
               + fill(edge[:len(rib)] + rib[::-1], shade(colour, 0.26))
               + stroke(rib[1:-2], tint(colour, 0.5), min(1.1, width / 9), 0.9, "3 2.5"))
    points_left = cos(angle) < 0
    return place(drawing, x, y, angle=angle - 180 if points_left else angle, flip=points_left)


def canopy(chance, x, y, radius_x, radius_y, colour, lobes=11):
    """A scalloped mass of foliage, flatter underneath and flecked with leaves."""
    phase = chance.uniform(0, 180)
    edge = []
    for angle in range(0, 360, 3):
        swell = 0.86 + 0.16 * abs(sin(angle * lobes / 2 + phase + 25 * sin(angle * 2 + phase)))
        height = radius_y * (0.6 if angle < 180 else 1)
        edge.append((x + radius_x * swell * cos(angle), y + height * swell * sin(angle)))
    flecks = "".join(place(ellipse(0, 0, 3.4, 1.5, tint(colour, 0.25)), x + chance.spread(radius_x * 0.75),
                           y - chance.uniform(-0.15, 0.75) * radius_y, angle=chance.spread(50))
                     for _ in range(round(radius_x * radius_y / 55)))
    return cloth(edge, colour, pattern=flecks, depth=7, light=2, stitch=3.2)
