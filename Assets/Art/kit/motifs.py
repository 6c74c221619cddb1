"""Ornaments that recur on cloths, walls and masks."""

import math

from .colour import IVORY, SHADOW, WOOD, shade
from .geometry import between, heading, polar
from .svg import dot, ellipse, fill, place, stroke


def spaced(line, count):
    """`count` points evenly spread along a line, both ends included."""
    lengths = list(map(math.dist, line, line[1:]))
    gap = sum(lengths) / (count - 1)
    points, walked = [], 0
    for start, end, length in zip(line, line[1:], lengths):
        while len(points) < count - 1 and len(points) * gap < walked + length:
            points.append(between(start, end, (len(points) * gap - walked) / length))
        walked += length
    return points + [line[-1]]


def _teeth(line, count, height):
    feet = spaced(line, count + 1)
    return [(start, polar(between(start, end, 0.5), heading(start, end) - 90, height), end)
            for start, end in zip(feet, feet[1:])]


def triangles(line, count, height, colours):
    """A row of triangles in alternating colours. They stand up on a line drawn from left to right."""
    return "".join(fill(tooth, colours[index % len(colours)])
                   for index, tooth in enumerate(_teeth(line, count, height)))


def zigzag(line, count, height, colour, width=1.6):
    """A line of `count` peaks, standing as `triangles` do."""
    return stroke([point for tooth in _teeth(line, count, height) for point in tooth[:2]] + [line[-1]], colour, width)


def diamond(x, y, half_width, half_height, colour):
    return fill([(x, y - half_height), (x + half_width, y), (x, y + half_height), (x - half_width, y)], colour)


def star(x, y, radius, points=4, waist=0.32):
    """The outline of a star with one point upward."""
    return [polar((x, y), index * 180 / points - 90, radius * (waist if index % 2 else 1))
            for index in range(points * 2)]


def cowrie(x, y, scale=1, angle=0):
    """A shell about 5 by 7, slit side up."""
    shell = (ellipse(0.4, 0.7, 2.5, 3.5, SHADOW, 0.4) + ellipse(0, 0, 2.4, 3.4, shade(IVORY, 0.16))
             + ellipse(-0.3, -0.3, 2, 3, IVORY) + stroke("M0 -2.1Q0.7 0 0 2.1", WOOD, 0.7))
    return place(shell, x, y, scale, angle)


def beads(line, count, radius, colours):
    """A string of glass beads in alternating colours."""
    return "".join(dot(x + radius * 0.2, y + radius * 0.35, radius, SHADOW, 0.35)
                   + dot(x, y, radius, colours[index % len(colours)])
                   + dot(x - radius * 0.3, y - radius * 0.35, radius * 0.3, IVORY, 0.7)
                   for index, (x, y) in enumerate(spaced(line, count)))
