"""The five grounds. They fill the screen, so their large shapes stay close in tone and only small things stand out."""

from kit.colour import IVORY, SHADOW, STRAW, YELLOW, shade, tint
from kit.foliage import leaf
from kit.geometry import box, curve, moved, polar, ribbon, sin, spindle
from kit.litter import grass, lily_pad, pebbles, rosette, shell
from kit.ripples import open_water
from kit.svg import dot, ellipse, fill, place, stroke
from kit.tiling import OVERRUN, Relief, scatter, undulation

SIZE = 1100, 1100  # nearly a screen wide, so that the repeat does not catch the eye
PATH_WIDTH = 62


def _trails(chance):
    """Two lines that wander across the tile and come back in on the other side: one down it, one aslant."""
    down = [(x, y) for y, x in undulation(chance, SIZE[1], 300, ((1, 120), (2, 55), (5, 9)))]
    aslant = [(x, y + x) for x, y in undulation(chance, SIZE[0], 0, ((1, 90), (2, 95), (4, 16)))]
    return down, aslant


def _footpaths(paths, soil):
    """Earth trodden paler, hemmed on both sides."""
    def swell(along):
        turn = 360 * along * (SIZE[0] + 2 * OVERRUN) / SIZE[0]
        return 1 + 0.2 * sin(3 * turn) + 0.12 * sin(7 * turn + 40) + 0.05 * sin(19 * turn)

    def strips(width):
        return [ribbon(moved(path, x, y), width, swell)
                for path in paths for x in (-SIZE[0], 0, SIZE[0]) for y in (-SIZE[1], 0, SIZE[1])]

    def layer(width, colour):
        return "".join(fill(strip, colour) for strip in strips(width))

    # The last layer hides the stitches of one path where it crosses the other.
    return (layer(PATH_WIDTH + 5, shade(soil, 0.16)) + layer(PATH_WIDTH, tint(soil, 0.09))
            + "".join(stroke(strip, tint(soil, 0.36), 1.6, 1, "6 7") for strip in strips(PATH_WIDTH - 12))
            + layer(PATH_WIDTH - 16, tint(soil, 0.09)) + layer(PATH_WIDTH / 2, tint(soil, 0.12)))


def _soil(chance, colour, paths):
    """Bare earth: broad drifts of tone under a fine grit."""
    drifts = Relief(chance, SIZE, 5, 11)
    drawing = fill(box(-5, -5, SIZE[0] + 10, SIZE[1] + 10), shade(colour, 0.12))
    drifts.roughen(Relief(chance, SIZE, 16, 36), 0.2)
    for level, tone in ((-1, shade(colour, 0.06)), (-0.1, colour), (1, tint(colour, 0.05))):
        drawing += fill(drifts.above(level), tone)
    drawing += _footpaths(paths, colour)

    def grit():
        tone = chance.choice((shade(colour, 0.4), tint(colour, 0.45)))
        return "".join(ellipse(chance.spread(26), chance.spread(16), chance.uniform(1.2, 4), 1.1, tone, 0.36)
                       for _ in range(5))

    return drawing + scatter(chance, SIZE, 1000, grit)


def _sward(chance, relief, level, colour, blades, tufts):
    """Patches of grass sewn onto the soil wherever the relief passes the level."""
    def within(low, high=9):
        return lambda x, y: level + low < relief.at(x, y) < level + high

    def nap():
        tone = chance.choice((tint(colour, 0.25), shade(colour, 0.22)))
        return stroke("M-4 0L-5.5 -5M0 0L0 -7M4 0L5.5 -5", tone, 1.3, 0.6)

    edge = relief.above(level)
    return (fill(relief.above(level - 0.28), colour, 0.2) + place(fill(edge, SHADOW, 0.16), 1, 3) + fill(edge, colour)
            + fill(relief.above(level + 0.75), shade(colour, 0.08))
            + stroke(relief.above(level + 0.17), tint(colour, 0.55), 1.7, 0.6, "6 7")
            + scatter(chance, SIZE, tufts * 4, nap, within(0.2))
            + scatter(chance, SIZE, tufts * 2, lambda: grass(chance, colour, 17), within(-0.05, 0.06))
            + scatter(chance, SIZE, tufts, lambda: grass(chance, blades, 26), within(-0.35))
            + scatter(chance, SIZE, tufts // 6, lambda: _low_plant(chance, blades), within(0.3)))


def _low_plant(chance, colour):
    """A few broad leaves, too low to be in anyone's way."""
    size = chance.uniform(20, 30)
    return "".join(leaf(0, 0, angle + chance.spread(9), size * share, size * 0.36, shade(colour, dark))
                   for angle, share, dark in ((-70, 0.9, 0.25), (-112, 0.9, 0.25), (-5, 1, 0.12), (-175, 1, 0.12),
                                              (-38, 1, 0), (-142, 1, 0)))


def _cracks(chance, colour):
    """Where a puddle has dried."""
    def fork(start, angle, depth):
        end = polar(start, angle + chance.spread(22), chance.uniform(13, 24))
        line = stroke([start, end], colour, 0.9 + 0.55 * depth, 0.5)
        return line + "".join(fork(end, angle + turn, depth - 1) for turn in (-45, 45) if depth and chance.odds(0.7))

    return place("".join(fork((0, 0), turn + chance.spread(30), 2) for turn in (20, 140, 260)), scale=(1, 0.6))


def _wind_ripples(chance, colour):
    drawing = ""
    for row in range(chance.randint(3, 5)):
        x, y, half = chance.spread(12), row * 9 - 18, chance.uniform(20, 44)
        ridge = ribbon(curve([(x - half, y + 4), (x - 10, y - 10), (x + 10, y + 10), (x + half, y - 4)]), 3.4, spindle)
        drawing += place(fill(ridge, shade(colour), 0.5), 0, 2.5) + fill(ridge, tint(colour, 0.6), 0.4)
    return drawing


def _fowl_tracks(chance, colour):
    prints = "".join(place(stroke("M-3 0L4 0M3 -3L0 0L3 3", colour, 1, 0.45), step * 13 - 39, step % 2 * 7)
                     for step in range(7))
    return place(place(prints, angle=chance.uniform(0, 360)), scale=(1, 0.7))


def _land(chance, soil, turf, blades, stone, cover, marks, tufts):
    """`cover` is the level above which grass grows; `marks(bare)` draws on the soil, given the test for bareness."""
    paths = _trails(chance)
    relief = Relief(chance, SIZE, 4, 8, waves=40)
    for path in paths:
        relief.carve(path[::2], 120, cover - 0.9)
    relief.roughen(Relief(chance, SIZE, 14, 26), 0.17)

    def bare(x, y):
        return relief.at(x, y) < cover - 0.45

    def green(x, y):
        return relief.at(x, y) > cover + 0.2

    return (_soil(chance, soil, paths) + marks(bare) + _sward(chance, relief, cover, turf, blades, tufts)
            + scatter(chance, SIZE, 90, lambda: pebbles(chance, stone, chance.choice((4, 5, 7, 11))), bare)
            + scatter(chance, SIZE, 34, lambda: grass(chance, blades, 17), bare)
            + scatter(chance, SIZE, tufts // 4,
                      lambda: rosette(chance, blades, chance.choice((None, None, IVORY, YELLOW))), green))


def laterite(chance):
    """The red earth of the south, between patches of lush grass."""
    soil = "#A6604C"

    def marks(bare):
        return (scatter(chance, SIZE, 12, lambda: _cracks(chance, shade(soil, 0.5)), bare)
                + scatter(chance, SIZE, 7, lambda: _fowl_tracks(chance, shade(soil, 0.6)), bare))

    return _land(chance, soil, "#56744A", "#80A85E", "#CC9A82", 0.55, marks, 130)


def sand(chance):
    """The coast: rippled by the wind, strewn with shells, held by creepers."""
    soil = "#C28C72"

    def marks(bare):
        return (scatter(chance, SIZE, 60, lambda: _wind_ripples(chance, soil), bare)
                + scatter(chance, SIZE, 30, lambda: shell(chance), bare))

    return _land(chance, soil, "#6C9060", "#8CB068", "#DCC8B0", 0.95, marks, 80)


def savanna(chance):
    """The hills and the north: grass, with ochre earth worn through it."""
    soil = "#A06C52"

    def marks(bare):
        return scatter(chance, SIZE, 12, lambda: _cracks(chance, shade(soil, 0.5)), bare)

    return _land(chance, soil, "#62824A", "#9CA660", "#C4AC98", -0.25, marks, 230)


def sahel(chance):
    """The far north in the dry season: cracked clay and straw."""
    soil = "#BA765C"

    def marks(bare):
        return (scatter(chance, SIZE, 38, lambda: _cracks(chance, shade(soil, 0.55)), bare)
                + scatter(chance, SIZE, 24, lambda: _wind_ripples(chance, soil), bare))

    return _land(chance, soil, "#968052", shade(STRAW, 0.06), "#D4A888", 0.9, marks, 90)


def lagoon(chance):
    """Still green water. The whole tile drifts, so it holds only what floats."""
    beds = Relief(chance, SIZE, 6, 7)

    def duckweed():
        return "".join(dot(chance.gauss(0, 12), chance.gauss(0, 5), chance.uniform(1, 2.2), "#8CBC70", 0.6)
                       for _ in range(9))

    return (open_water(chance, SIZE, "#528890", (5, 13), 70, 130)
            + scatter(chance, SIZE, 90, duckweed, lambda x, y: beds.at(x, y) > 1.3)
            + scatter(chance, SIZE, 56, lambda: lily_pad(chance, "#62A062", "#FFD8E4" if chance.odds(0.15) else None),
                      lambda x, y: beds.at(x, y) > 1.5))


BIOMES = {"Laterite": laterite, "Sand": sand, "Savanna": savanna, "Sahel": sahel, "Lagoon": lagoon}
