"""The cloths of Cloths.json: a round cap and a short cape. They do not turn, so each is the same all the way round."""

from kit.cloth import patch
from kit.colour import INDIGO, IVORY, RED, SHADOW, TEAL, TRANCE, YELLOW, shade
from kit.geometry import bezier, box, even, lerp, moved, oval, sin, spiral
from kit.motifs import beads, cowrie, diamond, star, triangles, zigzag
from kit.svg import dot, fill, stroke

from .figure import BROW, HEAD_RADIUS, HEAD_TOP, dome
from .turning import near_side, project, sewn_on, sleeve

CAPE = ((20, BROW - 4), (31, BROW - 12), (38, BROW - 33))
BAND = ((HEAD_RADIUS + 2, BROW + 2), (HEAD_RADIUS + 3.5, BROW - 7))
CROWN = ((12, BROW + 17), (19, BROW + 5))


def _ring(down, profile=CAPE):
    return near_side(*bezier(profile, down))


def _row(down, count, motif, profile=CAPE):
    """The motif repeated across the visible side."""
    return "".join(sewn_on(profile, down, 180 * (index + 0.5) / count, motif) for index in range(count))


def _scalloped(count):
    return lambda share: 0.9 + 0.22 * abs(sin(180 * count * share))


def _pointed(count):
    return lambda share: 1.2 - 0.62 * abs(share * count % 1 - 0.5)


def _outfit(colour, trim, *, cape, crown, band, studs, hem=even, hanging=""):
    right = [project(*bezier(CAPE, step / 8 * hem(0)), 0) for step in range(8)]
    edge = [project(*bezier(CAPE, hem(step / 140)), 180 * step / 140) for step in range(141)]
    shape = _ring(0) + right + edge + [(-x, y) for x, y in reversed(right)]
    return (fill(moved(shape, 0.5, 4), SHADOW, 0.35) + hanging
            + patch(shape, colour, pattern=cape + stroke(edge, trim, 3.2), depth=7, light=1.2)
            + patch(dome(HEAD_RADIUS + 1.6, HEAD_TOP - BROW + 1.6), colour, pattern=crown, depth=5, light=1.3)
            + patch(sleeve(BAND), band, depth=3, drop=0.5) + studs)


def _cowrie_studs():
    return _row(0.5, 7, cowrie(0, 0, 0.95), BAND)


def _bead_studs(*colours):
    return beads(_ring(0.5, BAND)[1:-1], 10, 2.3, colours)


def red():
    return _outfit(RED, YELLOW, band=shade(INDIGO), studs=_cowrie_studs(),
                   cape=triangles(_ring(0.98), 10, 7.5, [YELLOW]) + _row(0.45, 7, diamond(0, 0, 2.8, 4.2, IVORY)),
                   crown=stroke(_ring(0.5, CROWN), YELLOW, 1.3, dashes="2.4 2.6"))


def indigo():
    pale = "#8FA8E8"
    tie_dye = stroke(oval(0, 0, 5), IVORY, 1.2, dashes="1.4 1.7", closed=True) + dot(0, 0, 2.4, pale)
    return _outfit(INDIGO, pale, band=IVORY, studs=zigzag(_ring(0.75, BAND), 8, 4, INDIGO, 1.3),
                   cape=_row(0.68, 6, tie_dye) + _row(0.32, 9, dot(0, 0, 1.3, IVORY)),
                   crown=stroke(_ring(0.2, CROWN), pale, 1.3) + stroke(_ring(0.65, CROWN), IVORY, 1.3, dashes="1 2.6"),
                   hanging=_row(1, 22, stroke([(0, 0), (0, 7)], IVORY, 1.5)))


def lagoon():
    curl = stroke([(-7, 5), *spiral(0, 0, 4.6, 150, 1.1, 16)], IVORY, 1.4)
    return _outfit(TEAL, IVORY, band=shade(INDIGO), studs=_bead_studs(TRANCE, IVORY), hem=_scalloped(7),
                   cape=stroke(_ring(0.98), TRANCE, 8) + _row(0.52, 6, curl),
                   crown=zigzag(_ring(0.7, CROWN), 6, 3.5, TRANCE, 1.4))


def market_wax():
    orange = "#E0662E"
    flower = fill(star(0, 0, 8, 8, 0.62), orange) + dot(0, 0, 3.6, IVORY) + dot(0, 0, 2.2, TEAL)
    return _outfit(YELLOW, TEAL, band=TEAL, studs=_bead_studs(orange, IVORY), hem=_scalloped(5),
                   cape=_row(0.7, 5, flower) + _row(0.3, 6, diamond(0, 0, 2, 2.6, TEAL)),
                   crown=triangles(_ring(1, CROWN), 6, 9, [orange]))


def woven():
    green = "#2E7D4F"

    def stripes(profile, count, start, end):
        return "".join(stroke([project(*bezier(profile, lerp(start, end, step / 6)), 180 * (index + 0.5) / count)
                               for step in range(7)], (YELLOW, RED)[index % 2], 3 * sin(180 * (index + 0.5) / count))
                       for index in range(count))

    weft = stroke(_ring(0.7), shade(green, 0.5), 6) + _row(0.7, 13, fill(box(-1.6, -1.6, 3.2, 3.2), IVORY))
    return _outfit(green, RED, band=RED, studs=_row(0.5, 7, diamond(0, 0, 2.6, 3, YELLOW), BAND),
                   cape=stripes(CAPE, 11, 0, 1) + weft, crown=stripes(CROWN, 7, -1, 1.3),
                   hanging=_row(1, 14, fill([(-1, 0), (1, 0), (2.4, 8), (-2.4, 8)], YELLOW)))


def cowries():
    shell = cowrie(0, 0, 1.05)
    return _outfit("#3A2430", RED, band=RED, studs=_bead_studs(YELLOW),
                   cape=_row(0.32, 9, shell) + _row(0.58, 10, shell) + _row(0.82, 11, shell),
                   crown=_row(0.55, 5, cowrie(0, 0, 0.95), CROWN),
                   hanging=_row(1, 9, stroke([(0, 0), (0, 6)], RED, 1.2) + cowrie(0, 8)))


def royal():
    bird = "M-6 -1L-3.5 -2.5Q-2.5 -6 0 -3L1 -0.5L6.5 -4Q6 3 1 3.5L1.5 6.5L-1.5 6.5L-0.5 3.5Q-4 2.5 -4 -0.5Z"
    return _outfit("#5B2A86", YELLOW, band=YELLOW, studs=_bead_studs(RED, TEAL), hem=_pointed(5),
                   cape=_row(0.68, 5, fill(bird, YELLOW)) + stroke(_ring(0.33), IVORY, 1.1, dashes="2.2 2.4"),
                   crown=triangles(_ring(1, CROWN), 5, 10, [YELLOW]),
                   hanging=_row(1.24, 5, patch(oval(0, 1, 2.7), RED)))


def dawn():
    coral = "#E8705A"
    rays = triangles(_ring(0.92), 7, 15, [YELLOW]) + stroke(_ring(1.06), coral, 12)
    return _outfit(IVORY, YELLOW, band=coral, studs=_row(0.5, 5, fill(star(0, 0, 4.2), IVORY), BAND),
                   hem=_pointed(7), cape=rays + _row(0.32, 6, dot(0, 0, 1.4, coral)),
                   crown=fill(star(0, -BROW - 1, 18, 12, 0.58), YELLOW) + dot(0, -BROW - 1, 7.5, coral),
                   hanging=_row(1.24, 7, patch(oval(0, 1, 2.2), YELLOW)))


CLOTHS = {"tissu-rouge": red, "tissu-indigo": indigo, "tissu-lagune": lagoon, "tissu-soleil": market_wax,
          "tissu-kanvo": woven, "tissu-cauris": cowries, "tissu-royal": royal, "tissu-aube": dawn}
