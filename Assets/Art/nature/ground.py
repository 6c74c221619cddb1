"""The five grounds. They fill the screen, so their large shapes stay close in tone and only small things stand out."""

from kit.colour import IVORY, SHADOW, STRAW, YELLOW, mix, shade, tint
from kit.geometry import box, curve, polar, ribbon, spindle
from kit.litter import grass, lily_pad, pebbles, rosette, shell
from kit.ripples import open_water
from kit.svg import dot, ellipse, fill, place, stroke
from kit.tiling import Relief, scatter

SIZE = 1100, 1100  # nearly a screen wide, so that the repeat does not catch the eye
PIXELS_PER_UNIT = 90


def _soil(chance, colour):
    """Bare earth: broad drifts of tone under a fine grit."""
    drifts = Relief(chance, SIZE, 6, 11)
    drawing = fill(box(-5, -5, SIZE[0] + 10, SIZE[1] + 10), shade(colour, 0.07))
    for level, tone in ((-1, shade(colour, 0.035)), (-0.2, colour), (0.6, tint(colour, 0.035)),
                        (1.3, tint(colour, 0.07))):
        drawing += fill(drifts.above(level), tone)

    def grit():
        tone = chance.choice((shade(colour, 0.4), tint(colour, 0.45)))
        return "".join(ellipse(chance.spread(26), chance.spread(16), chance.uniform(1, 3.2), 0.9, tone, 0.3)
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
            + stroke(relief.above(level + 0.17), tint(colour, 0.55), 1.3, 0.5, "5 6")
            + scatter(chance, SIZE, tufts * 4, nap, within(0.2))
            + scatter(chance, SIZE, tufts * 2, lambda: grass(chance, colour, 13), within(-0.05, 0.06))
            + scatter(chance, SIZE, tufts, lambda: grass(chance, blades, 21), within(-0.35)))


def _cracks(chance, colour):
    """Where a puddle has dried."""
    def fork(start, angle, depth):
        end = polar(start, angle + chance.spread(22), chance.uniform(10, 19))
        line = stroke([start, end], colour, 0.7 + 0.45 * depth, 0.4)
        return line + "".join(fork(end, angle + turn, depth - 1) for turn in (-45, 45) if depth and chance.odds(0.7))

    return place("".join(fork((0, 0), turn + chance.spread(30), 2) for turn in (20, 140, 260)), scale=(1, 0.6))


def _wind_ripples(chance, colour):
    drawing = ""
    for row in range(chance.randint(3, 5)):
        x, y, half = chance.spread(12), row * 9 - 18, chance.uniform(20, 44)
        ridge = ribbon(curve([(x - half, y + 4), (x - 10, y - 10), (x + 10, y + 10), (x + half, y - 4)]), 2.6, spindle)
        drawing += place(fill(ridge, shade(colour), 0.3), 0, 2) + fill(ridge, tint(colour, 0.6), 0.4)
    return drawing


def _fowl_tracks(chance, colour):
    prints = "".join(place(stroke("M-3 0L4 0M3 -3L0 0L3 3", colour, 1, 0.45), step * 13 - 39, step % 2 * 7)
                     for step in range(7))
    return place(place(prints, angle=chance.uniform(0, 360)), scale=(1, 0.7))


def _land(chance, soil, turf, blades, stone, cover, marks, tufts):
    """`cover` is the level above which grass grows; `marks(bare)` draws on the soil, given the test for bareness."""
    relief = Relief(chance, SIZE, 7, 10, waves=40)

    def bare(x, y):
        return relief.at(x, y) < cover - 0.7

    def green(x, y):
        return relief.at(x, y) > cover + 0.2

    return (_soil(chance, soil) + marks(bare) + _sward(chance, relief, cover, turf, blades, tufts)
            + scatter(chance, SIZE, 70, lambda: pebbles(chance, stone, chance.choice((4, 5, 8))), bare)
            + scatter(chance, SIZE, 26, lambda: grass(chance, blades, 14), bare)
            + scatter(chance, SIZE, tufts // 4,
                      lambda: rosette(chance, blades, chance.choice((None, None, IVORY, YELLOW))), green))


def laterite(chance):
    """The red earth of the south, between patches of lush grass."""
    soil = "#BC6E4A"

    def marks(bare):
        return (scatter(chance, SIZE, 12, lambda: _cracks(chance, shade(soil, 0.5)), bare)
                + scatter(chance, SIZE, 7, lambda: _fowl_tracks(chance, shade(soil, 0.6)), bare))

    return _land(chance, soil, "#6E8446", "#7CA052", "#CC9A78", 0.85, marks, 130)


def sand(chance):
    """The coast: rippled by the wind, strewn with shells, held by creepers."""
    soil = "#D8B47C"

    def marks(bare):
        return (scatter(chance, SIZE, 60, lambda: _wind_ripples(chance, soil), bare)
                + scatter(chance, SIZE, 30, lambda: shell(chance), bare))

    return _land(chance, soil, "#A4A662", "#7E9E58", "#CDB89A", 1.25, marks, 80)


def savanna(chance):
    """The hills and the north: grass, with ochre earth worn through it."""
    soil = "#BC8E56"

    def marks(bare):
        return scatter(chance, SIZE, 12, lambda: _cracks(chance, shade(soil, 0.5)), bare)

    return _land(chance, soil, "#92964C", "#B4B05E", "#B8A48C", 0.05, marks, 230)


def sahel(chance):
    """The far north in the dry season: cracked clay and straw."""
    soil = "#D69E62"

    def marks(bare):
        return (scatter(chance, SIZE, 38, lambda: _cracks(chance, shade(soil, 0.55)), bare)
                + scatter(chance, SIZE, 24, lambda: _wind_ripples(chance, soil), bare))

    return _land(chance, soil, mix(soil, "#B0A050", 0.7), tint(STRAW, 0.1), "#BC8C68", 1.1, marks, 90)


def lagoon(chance):
    """Still green water. The whole tile drifts, so it holds only what floats."""
    beds = Relief(chance, SIZE, 6, 7)

    def duckweed():
        return "".join(dot(chance.gauss(0, 12), chance.gauss(0, 5), chance.uniform(1, 2.2), "#8CBC70", 0.6)
                       for _ in range(9))

    return (open_water(chance, SIZE, "#3E8C94", (5, 13), 70, 130)
            + scatter(chance, SIZE, 90, duckweed, lambda x, y: beds.at(x, y) > 1.3)
            + scatter(chance, SIZE, 56, lambda: lily_pad(chance, "#62A062", "#FFD8E4" if chance.odds(0.15) else None),
                      lambda x, y: beds.at(x, y) > 1.6))


BIOMES = {"Laterite": laterite, "Sand": sand, "Savanna": savanna, "Sahel": sahel, "Lagoon": lagoon}
