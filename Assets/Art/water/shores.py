"""Strips that repeat along the water's edge, with the shore line at y = 0 and the land above it.

The game ends the ground 70 below that line and starts the sliding surface 60 below it: the shallows are opaque there.
"""

from kit.colour import IVORY, SHADOW, mix, shade, tint
from kit.geometry import moved, oval
from kit.litter import grass, lily_pad, pebbles, reeds, shell
from kit.motifs import cowrie
from kit.ripples import FOAM, ripple
from kit.svg import dot, fade, fill, place, stroke
from kit.tiling import repeats, undulation

WIDTH = 1100
SHORE_REACH = 150  # above and below the shore line
WAVE_REACH = 70
STITCH = "5 6"


def _line(chance, y, height):
    return undulation(chance, WIDTH, y, ((2, height), (5, height * 0.6), (9, height * 0.35), (17, height * 0.14)))


def _down_to(line, y):
    return line + [(line[-1][0], y), (line[0][0], y)]


def _along(chance, count, line, spread, draw, clumps=0):
    """Things strewn near a line; with `clumps`, gathered in that many places."""
    centres = [(index + chance.uniform(0, 0.7)) * WIDTH / clumps for index in range(clumps)]
    things = []
    for _ in range(count):
        x = (chance.gauss(chance.choice(centres), 26) if clumps else chance.uniform(0, WIDTH)) % WIDTH
        y = min(line, key=lambda point: abs(point[0] - x))[1] + chance.spread(spread)
        drawing = draw()
        things += [(y, copy, drawing) for copy in repeats(x, WIDTH, 70)]
    return "".join(place(drawing, x, y) for y, x, drawing in sorted(things))


def _bank(chance, sand, water, width):
    """A beach and its shallows. Returns the drawing, the beach's upper edge and the water's edge."""
    top, edge = _line(chance, -width, 9), _line(chance, 4, 5)
    shallows = mix(water, "#B4E8D0", 0.3)
    drawing = (fill(_down_to(_line(chance, -width - 20, 10), 0), sand, 0.3) + fill(_down_to(top, 40), sand)
               + stroke(moved(top, 0, 7), tint(sand, 0.7), 1.3, 0.6, STITCH)
               + _along(chance, 300, moved(top, 0, width / 2), width / 2 - 6,
                        lambda: dot(0, 0, chance.uniform(0.7, 1.4), shade(sand, 0.4), 0.35))
               + fill(_down_to(_line(chance, -17, 6), 40), shade(sand, 0.2)))
    for y, share, opacity in ((128, 0.8, 0.35), (104, 0.65, 0.6), (84, 0.5, 1), (42, 0.15, 1)):
        hem = _line(chance, y, 5)
        drawing += fill(edge + hem[::-1], mix(shallows, water, share), opacity)
    drawing += (stroke(moved(hem, 0, -6), FOAM, 1.3, 0.4, STITCH) + stroke(moved(edge, 0, -2), SHADOW, 3, 0.14)
                + stroke(edge, FOAM, 2.6, 0.75)
                + _along(chance, 26, moved(edge, 0, 72), 30, lambda: ripple(chance, 60, FOAM, 0.35)))
    return drawing, top, edge


def _surf(chance, line, thickness):
    """A scalloped lip of foam, and the lace that it trails."""
    froth = _along(chance, 210, moved(line, 0, thickness / 2), thickness / 3,
                   lambda: fill(oval(0, 0, chance.uniform(7, 15), thickness * chance.uniform(0.3, 0.55)), FOAM))
    lace = _along(chance, 90, moved(line, 0, thickness + 9), 7,
                  lambda: stroke(oval(0, 0, chance.uniform(7, 17), chance.uniform(3, 5)), FOAM, 1.3, 0.55, closed=True))
    bubbles = _along(chance, 120, moved(line, 0, thickness + 22), 16,
                     lambda: dot(0, 0, chance.uniform(0.8, 2), FOAM, 0.7))
    return stroke(moved(line, 0, thickness / 2), FOAM, thickness * 0.7) + froth + lace + bubbles


def lake(chance, water):
    bank, top, edge = _bank(chance, "#BC9070", water, 52)
    return (bank + _along(chance, 60, top, 5, lambda: grass(chance, "#7CA052", 22), 9)
            + _along(chance, 18, moved(edge, 0, -24), 10, lambda: pebbles(chance, "#C4B49C"))
            + _along(chance, 30, moved(edge, 0, 56), 26,
                     lambda: lily_pad(chance, "#62A062", IVORY if chance.odds(0.2) else None), 4)
            + _along(chance, 24, moved(edge, 0, 6), 12, lambda: reeds(chance, chance.uniform(32, 50)), 5))


def sea(chance, water):
    bank, top, edge = _bank(chance, "#E8C8A0", water, 100)
    wrack = moved(edge, 0, -48)
    return (bank + _along(chance, 22, wrack, 24, lambda: shell(chance))
            + _along(chance, 12, wrack, 24, lambda: cowrie(0, 0, 1.3, chance.spread(90)))
            + _along(chance, 24, top, 5, lambda: grass(chance, "#9AAC62", 20), 6)
            + _surf(chance, moved(edge, 0, -5), 11))


def river(chance, water):
    bank, top, edge = _bank(chance, "#D4A078", water, 66)
    return (bank + _along(chance, 40, top, 5, lambda: grass(chance, "#B4B05E", 24), 7)
            + _along(chance, 44, edge, 16, lambda: pebbles(chance, "#BCAC9C", chance.choice((6, 9, 14))), 8)
            + _along(chance, 14, moved(edge, 0, -4), 8, lambda: reeds(chance, chance.uniform(36, 54)), 3))


def wave(chance):
    """A breaker rolling up the screen."""
    crest = _line(chance, -8, 9)
    return (fade(_down_to(crest, WAVE_REACH), (0, -10), (0, WAVE_REACH), ((0, FOAM, 0.55), (1, FOAM, 0)))
            + stroke(moved(crest, 0, -3), SHADOW, 9, 0.2) + _surf(chance, crest, 15))
