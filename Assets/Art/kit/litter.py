"""The small things that lie on the ground and along the water, each around the origin."""

from .colour import GREEN, IVORY, SHADOW, WOOD, YELLOW, shade, tint
from .geometry import arc, moved, polar
from .straw import tuft
from .svg import dot, ellipse, fill, place, stroke


def pebbles(chance, colour, largest=6):
    """One stone, or a few."""
    drawing = ""
    for index in range(chance.randint(1, 3)):
        radius = chance.uniform(0.55, 1) * largest / (1 + index * 0.6)
        corners = (polar((0, 0), turn + chance.spread(14), radius * chance.uniform(0.85, 1.1))
                   for turn in range(0, 360, 45))
        stone = [(x, y * 0.68) for x, y in corners]
        drawing += place(fill(moved(stone, 1, 1.6), SHADOW, 0.28) + fill(stone, shade(colour, 0.12))
                         + fill(moved(stone, -radius * 0.14, -radius * 0.16, 0.76), tint(colour, 0.12)),
                         index * chance.spread(largest * 2), index * chance.uniform(2, 5))
    return drawing


def grass(chance, colour, height=18):
    height *= chance.uniform(0.65, 1.15)
    return (ellipse(1, 0, height * 0.42, height * 0.13, SHADOW, 0.16)
            + tuft(chance, 0, 0, height, (colour, tint(colour, 0.22), shade(colour, 0.2)), count=7, fan=50, width=2.6))


def blossom(x, y, colour, radius=2):
    petals = "".join(dot(*polar((x, y), turn, radius * 1.15), radius, colour) for turn in range(-90, 270, 72))
    return petals + dot(x, y, radius * 0.65, YELLOW)


def rosette(chance, colour, flower=None):
    """A low weed, seen from above."""
    start, size = chance.uniform(0, 60), chance.uniform(0.75, 1.2)
    leaves = "".join(place(ellipse(7, 0, 6.5, 3, tint(colour, 0.2) if turn > 170 else colour), angle=start + turn)
                     for turn in range(0, 360, 60))
    return place(ellipse(1, 2, 13, 8, SHADOW, 0.14) + place(leaves, scale=(1, 0.66))
                 + (blossom(0, -3, flower) if flower else ""), scale=size)


def shell(chance):
    ribs = "".join(stroke([(0, 3), polar((0, 3), turn, 7)], shade(IVORY, 0.3), 0.6) for turn in (-125, -90, -55))
    fan = [(0, 4), *arc(0, 0, 6, 5.5, 180, 360, 8)]
    return place(fill(moved(fan, 0.8, 1.2), SHADOW, 0.22) + fill(fan, IVORY) + ribs, scale=chance.uniform(0.7, 1.1),
                 angle=chance.spread(80))


def reeds(chance, height=44):
    """A clump of bulrushes."""
    heads = ""
    for _ in range(chance.randint(1, 3)):
        x, y = chance.spread(12), -height * chance.uniform(0.85, 1.15)
        heads += stroke([(x / 4, 0), (x, y)], tint(GREEN, 0.3), 1.2)
        heads += stroke([(x * 0.85, y + 9), (x, y + 1)], WOOD, 3.6)
    return ellipse(1, 0, 14, 4, SHADOW, 0.2) + heads + tuft(
        chance, 0, 0, height, (GREEN, "#7CA458", "#9AB862"), count=11, fan=32, width=3.2)


def lily_pad(chance, colour, flower=None):
    radius, notch = chance.uniform(9, 18), chance.uniform(0, 360)
    pad = [(0, 0), *arc(0, 0, radius, radius * 0.58, notch + 16, notch + 344, 16)]
    return (fill(moved(pad, 0.8, 1.8), SHADOW, 0.22) + fill(pad, tint(colour, chance.uniform(0, 0.2)))
            + stroke(moved(pad[2:-1], scale=0.72), tint(colour, 0.5), 0.8, 0.6, "2 2.4")
            + (blossom(2, -3, flower, 2.6) if flower else ""))
