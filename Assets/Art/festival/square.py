"""The ground of the square: swept sand, warm under the torches, with a dancing ring drawn on it in kaolin."""

from kit.chance import Chance
from kit.colour import GREEN, IVORY, RED, SHADOW, YELLOW, shade, tint
from kit.geometry import arc, box, cos, sin
from kit.litter import blossom, grass, pebbles
from kit.motifs import cowrie, star
from kit.svg import clip, dot, ellipse, fade, fill, glow, place, stroke

CANVAS = (-500, -500, 500, 560)
SAND = "#94502F"
RING = (0, -170)  # the middle of the dancing ground
SQUASH = 0.5


def _on_ring(radius, angle):
    return RING[0] + radius * cos(angle), RING[1] + radius * SQUASH * sin(angle)


def _circle(radius, start=0, end=360):
    return arc(*RING, radius, radius * SQUASH, start, end, 12 + round(abs(end - start) / 3))


def _sweepings(chance):
    """The broom went round the ring."""
    marks = ""
    for _ in range(420):
        radius, start = chance.uniform(40, 1500), chance.uniform(0, 360)
        colour = chance.choice((shade(SAND, 0.4), tint(SAND, 0.4)))
        sweep = chance.uniform(2500, 8000) / (radius + 100)
        marks += "".join(stroke(_circle(radius + twig * 7, start + twig * 0.6, start + sweep), colour, 1.3, 0.2)
                         for twig in range(3))
    return marks + "".join(dot(chance.spread(500), chance.uniform(-500, 560), chance.uniform(0.6, 1.5),
                               chance.choice((shade(SAND, 0.6), tint(SAND, 0.6))), 0.35) for _ in range(2600))


def _teeth(foot, tip, count, colours, opacity):
    step = 360 / count
    return "".join(fill([_on_ring(foot, index * step), _on_ring(tip, (index + 0.5) * step),
                         _on_ring(foot, (index + 1) * step)], colours[index % len(colours)], opacity)
                   for index in range(count))


def _kaolin_ring():
    rosette = place(fill(star(0, 0, 150, 16, 0.6), IVORY, 0.3) + dot(0, 0, 72, RED, 0.3)
                    + fill(star(0, 0, 58, 8, 0.5), IVORY, 0.4), *RING, (1, SQUASH))
    return (stroke(_circle(352), shade(RED, 0.15), 17, 0.4) + _teeth(372, 412, 56, (IVORY, YELLOW), 0.75)
            + stroke(_circle(372), IVORY, 2.6, 0.7) + stroke(_circle(332), IVORY, 2.2, 0.6)
            + "".join(cowrie(*_on_ring(352, angle), 1.25, 90 + 40 * sin(2 * angle)) for angle in range(0, 360, 6))
            + stroke(_circle(432), IVORY, 2.2, 0.45, "8 9") + stroke(_circle(182), IVORY, 2, 0.4, "7 8")
            + _teeth(332, 308, 56, (IVORY,), 0.26) + rosette
            + "".join(dot(*_on_ring(radius, angle + radius), 2.8, IVORY, 0.5)
                      for radius in (610, 640) for angle in range(0, 360, 3))
            + _teeth(850, 900, 84, (IVORY, YELLOW), 0.36) + stroke(_circle(850), IVORY, 2.4, 0.45))


def _footprints(chance):
    sole = ellipse(0, 0, 6.5, 2.6, SHADOW, 0.13) + ellipse(9.5, 0, 2, 2.6, SHADOW, 0.13)
    return "".join(place(sole, *_on_ring(radius + step % 2 * 16, start + step * 2400 / radius / 1.6),
                         angle=chance.spread(25))
                   for radius, start in ((240, 20), (255, 190), (520, 50), (720, 75)) for step in range(11))


def _leavings(chance):
    """Flowers and shells that were thrown, and the weeds that the feet have spared."""
    drawing = ""
    for _ in range(90):
        x, y = chance.spread(490), chance.uniform(-380, 540)
        size = 1.25 + y / 800
        thing = chance.choice((blossom(0, 0, chance.choice((IVORY, RED, "#E8789C"))), pebbles(chance, SAND, 4),
                               cowrie(0, 0, 1, chance.spread(90))))
        drawing += place(thing, x, y, (size, size * 0.75))
    return drawing + "".join(place(grass(chance, GREEN), side * chance.uniform(330, 480), y, 1.7)
                             for y in range(200, 560, 55) for side in (-1, 1))


def _torchlight():
    whole = box(-500, -500, 1000, 1060)
    dusk = "#26122E"
    return (glow(*RING, 430, 260, "#FFB450", 0.5)
            + fade(whole, (0, -500), (0, 560), ((0, dusk, 0.7), (0.12, dusk, 0.28), (0.26, dusk, 0), (0.46, dusk, 0.04),
                                                (0.68, dusk, 0.42), (1, dusk, 0.72)))
            + fade(whole, (-500, 0), (500, 0), ((0, dusk, 0.55), (0.26, dusk, 0), (0.74, dusk, 0), (1, dusk, 0.55))))


def sand():
    chance = Chance("square")
    ground = [*((x, -493 + 2.5 * sin(x * 1.7)) for x in range(-500, 501, 10)), (500, 570), (-500, 570)]
    return clip(ground, fill(ground, SAND) + _sweepings(chance) + _kaolin_ring() + _footprints(chance)
                + _leavings(chance) + _torchlight())
