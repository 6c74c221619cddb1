"""Roofs of straw, sheet iron and tile. Ridges and eaves are given as (y, half width)."""

from kit.cloth import cloth, patch
from kit.colour import IVORY, RED, SHADOW, STRAW, TEAL, shade, tint
from kit.geometry import between, box, lerp, oval, spike
from kit.household import pole
from kit.motifs import zigzag
from kit.straw import lit, strand, thatch_cone, thatch_slope, tuft
from kit.svg import dot, fill, place, stroke

RUST = "#A85A38"
ZINC = "#9AAABB"


def _ends(level):
    return (-level[1], level[0]), (level[1], level[0])


def _surface(ridge, eave):
    """The function that finds a point on a roof from its shares across and down."""
    return lambda across, down: between(between(*_ends(ridge), across), between(*_ends(eave), across), down)


def cone_roof(chance, peak, eave, radius, colour, courses=4, tie=RED):
    """A round roof, finished with a bound topknot."""
    size = 0.5 + radius / 180
    knot = (tuft(chance, 0, 2, 19, (colour, tint(colour), STRAW), count=13, fan=34, width=2.6)
            + patch(box(-5.5, -3, 11, 6), tie))
    return thatch_cone(chance, peak, eave, radius, colour, courses, 0.36) + place(knot, 0, peak + 2, size)


def hip_thatch(chance, ridge, eave, colour, lacing=RED, courses=4):
    """A straw roof under a laced ridge, pinned by crossed sticks."""
    y, half = ridge[0], ridge[1] + 4
    sticks = "".join(pole((x - lean, y + 5), (x + lean, y - 17), 3.8) for x in (5 - half, half - 5) for lean in (-8, 8))
    cap = patch(f"M{-half} {y - 6}Q0 {y - 2} {half} {y - 6}L{half + 3} {y + 5}Q0 {y + 9} {-half - 3} {y + 5}Z",
                shade(colour, 0.15), light=1.5, drop=0.5,
                pattern=zigzag([(-half, y + 6), (half, y + 6)], round(half / 6), 9, lacing))
    return thatch_slope(chance, _ends(ridge), _ends(eave), colour, courses) + sticks + cap


def tin_roof(chance, ridge, eave, colour, spares=(RUST, TEAL, IVORY), stones=2):
    """Corrugated sheets in two rows, some replaced by `spares`, and weighted against the wind."""
    at, ribs = _surface(ridge, eave), 28
    pattern = ""
    for spare, column in zip(spares, chance.sample(range(7), len(spares))):
        left, right, top = column / 7, (column + 1) / 7, chance.choice((0, 0.52))
        pattern += fill([at(left, top), at(right, top), at(right, top + 0.52), at(left, top + 0.52)], spare, 0.6)
    for _ in range(22):
        across, down = chance.random(), chance.choice((0.52, 1.05))
        pattern += strand([at(across, down), at(across, down - chance.uniform(0.12, 0.4))], chance.uniform(3, 8),
                          RUST, 0.5, spike)
    for rib in range(ribs + 1):
        for shift, tone, width, opacity in ((0, shade(colour, 0.8), 2, 0.33), (0.4, IVORY, 1.1, 0.4)):
            pattern += stroke([at((rib + shift) / ribs, 0), at((rib + shift) / ribs, 1.1)], tone, width, opacity)
    pattern += stroke([at(0, 0.52), at(1, 0.52)], SHADOW, 1.6, 0.4)
    pattern += "".join(dot(*at((rib + 0.4) / ribs, 0.47), 1, IVORY) for rib in range(0, ribs, 2))
    hem = [(lerp(eave[1], -eave[1], step / ribs / 2), eave[0] + step % 2 * 2.6) for step in range(ribs * 2 + 1)]
    weights = "".join(patch(oval(*at((index + chance.uniform(0.2, 0.8)) / stones, chance.uniform(0.25, 0.8)), 6.5, 4.2),
                            "#8A7A6A", drop=0.5) for index in range(stones))
    return (cloth([*_ends(ridge), *hem], colour, pattern=pattern, depth=9, stitch=0, drop=0.5) + weights
            + patch(box(-ridge[1] - 3, ridge[0] - 4, 2 * ridge[1] + 6, 7), shade(colour, 0.15), light=1.6, drop=0.5))


def tile_roof(chance, ridge, eave, colour):
    """Rows of round-ended clay tiles, no two fired alike."""
    tiles = ""
    for row, y in enumerate(range(eave[0] - 6, ridge[0] - 8, -7)):
        for x in range(row % 2 * 5 - 100, 100, 10):
            tile = f"M{x} {y - 3}L{x} {y + 3}Q{x + 5} {y + 11} {x + 10} {y + 3}L{x + 10} {y - 3}"
            tiles += (fill(tile, chance.choice((colour, colour, tint(colour, 0.18), shade(colour, 0.15))))
                      + stroke(tile, shade(colour, 0.5), 0.9))
    hips = "".join(stroke([top, foot], tint(colour, 0.3), 3.6) for top, foot in zip(_ends(ridge), _ends(eave)))
    return (cloth([*_ends(ridge), *_ends(eave)[::-1]], colour, pattern=tiles, depth=10, stitch=0) + hips
            + stroke(_ends(ridge), tint(colour, 0.3), 4))


def gable_thatch(chance, colour):
    """A straw roof seen from its gable end: two thick slopes that meet 172 high."""
    drawing = ""
    for side in (1, -1):
        verge = (0, -172), (side * 90, -101)
        drawing += fill([*verge, (side * 86, -86), (0, -146)], shade(colour, 0.55))
        for index in range(260):
            x, y = between(*verge, 1 - (index + chance.random()) / 260)
            y += chance.uniform(0, 13)
            tip = x + side * chance.uniform(5, 12), y + chance.uniform(16, 23)
            tone = lit(colour, 0.2 - 0.3 * side + chance.spread(0.6))
            drawing += strand([(x, y), (x + side * 7, y + 6), tip], 3.2, tone)
    return drawing + pole((-9, -160), (8, -181), 4) + pole((9, -160), (-8, -181), 4)
