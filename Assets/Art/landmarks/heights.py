"""The granite of the Collines."""

from houses.roofs import cone_roof
from kit.cloth import patch
from kit.colour import DOORWAY, IVORY, LAMP, STRAW, shade, tint
from kit.geometry import arch, box, curve, ribbon, spindle, symmetric
from kit.litter import pebbles
from kit.svg import dot, fill, glow, place, stroke
from nature.things import boulder

from .parts import archway, forecourt, masonry, shrub, tree, weeds

GRANITE = "#CCB098"


def _grotto():
    """Our Lady of Arigbo, in her niche in the rock."""
    statue = (patch(symmetric("M0 -44Q7 -44 7 -33L11 0L0 0"), "#78A8E0")
              + patch(symmetric("M0 -33L4 -32L6 0L0 0"), IVORY)
              + dot(0, -37, 3.6, "#B87C54") + dot(0, -24, 2, "#B87C54"))
    candles = "".join(stroke([(x, 0), (x, -7)], IVORY, 2.6) + dot(x, -10, 1.8, LAMP) for x in (-19, -14, 14, 19))
    return (archway(0, 0, 44, 62, shade(GRANITE, 0.25), glow(0, -30, 26, 32, LAMP, 0.6)) + place(statue, 0, -4)
            + candles
            + patch(box(-28, 0, 56, 6), IVORY))


def granite_hills(chance):
    """Dassa-Zoumè's heaped and balanced boulders, above the pilgrims' grotto."""
    def stone(x, y, width, height, dim=0.0):
        corners = [(x + across * width + chance.spread(4), y - up * height + chance.spread(3)) for across, up in (
            (-0.48, 0), (-0.52, 0.55), (-0.26, 0.98), (0.2, 1), (0.5, 0.6), (0.48, 0))]
        return boulder(chance, [(round(across), round(down)) for across, down in corners], shade(GRANITE, dim))

    return (forecourt(174) + tree(chance, 84, -108, 0.9) + stone(-14, -96, 104, 84, 0.16) + stone(-22, -172, 66, 46)
            + stone(-92, -56, 84, 84, 0.2) + shrub(chance, -58, -118, 22) + stone(52, -62, 100, 84, 0.08)
            + shrub(chance, 116, -66, 26) + stone(-18, -40, 92, 72, 0.1) + shrub(chance, -136, -54, 22)
            + stone(122, 0, 80, 62, 0.06) + shrub(chance, 26, -56, 22) + stone(-88, 6, 132, 102)
            + stone(46, 6, 92, 58) + place(_grotto(), -88, 4) + shrub(chance, -12, -2, 20) + stone(94, 22, 42, 26)
            + weeds(chance, (-146, 12), (20, 16), (140, 14), (-40, 20)) + place(pebbles(chance, GRANITE, 9), 50, 24))


def _dome(chance, shape, x, top, half_width, colour):
    """Bare rock, streaked by the rains."""
    streaks = ""
    for _ in range(26):
        side = chance.spread(1)
        line = curve([(x + side * half_width * 0.25, top), (x + side * half_width * 0.85, top + 10),
                      (x + side * half_width, 0)], 20)
        start = chance.randint(1, 8)
        streaks += fill(ribbon(line[start:start + chance.randint(7, 13)], chance.uniform(2, 8), spindle),
                        tint(colour, 0.5) if side < -0.2 and chance.odds(0.6) else shade(colour, 0.5), 0.5)
    return masonry(chance, shape, colour, streaks, 20)


def _hut(chance, x, y):
    return place(patch(box(-26, -44, 52, 44), "#D68C54", depth=8) + fill(arch(-4, 0, 16, 26), DOORWAY)
                 + cone_roof(chance, -86, -46, 38, STRAW, 2), x, y, 0.52)


def twin_hills(chance):
    """The great domes of Savè, with the woods and the huts that shelter at their feet."""
    far = _dome(chance, "M-16 -14L10 -112Q16 -146 44 -152Q58 -176 88 -172Q118 -166 126 -128L134 -104Q150 -98 154 -70"
                "L168 -12Z", 76, -172, 84, shade(GRANITE, 0.14))
    near = _dome(chance, "M-168 -6L-156 -72Q-152 -100 -134 -106L-124 -158Q-116 -196 -92 -204Q-70 -224 -42 -214"
                 "Q-14 -204 -6 -160L2 -122Q18 -112 22 -84L52 -6Z",
                 -60, -218, 100, GRANITE)
    ledges = "".join(stroke(crack, shade(GRANITE, 0.5), 1.6, 0.6) for crack in (
        "M-134 -106Q-116 -108 -108 -84L-104 -60", "M-92 -204Q-78 -196 -80 -170", "M2 -122Q-16 -118 -22 -92L-18 -70",
        "M44 -152Q60 -146 60 -122", "M134 -104Q118 -100 116 -72"))
    ledges += shrub(chance, -128, -106, 13) + shrub(chance, 6, -120, 12) + shrub(chance, 134, -102, 11)
    scree = (boulder(chance, [(-34, 8), (-30, -24), (0, -34), (24, -18), (26, 8)], GRANITE)
             + boulder(chance, [(18, 16), (22, -4), (44, -8), (56, 4), (54, 16)], shade(GRANITE, 0.1)))
    woods = "".join(shrub(chance, x, y, radius) for x, y, radius in (
        (34, -70, 16), (46, -44, 22), (-138, -20, 24), (140, -20, 24), (96, -18, 26), (-96, -14, 26), (-44, -12, 24),
        (8, -18, 28), (56, -8, 22)))
    birds = "".join(place(stroke("M-7 -2Q-3 -5 0 0Q3 -5 7 -2", IVORY, 1.6), x, y) for x, y in ((20, -196), (38, -206)))
    return (forecourt(178) + far + near + ledges + woods + scree + birds + tree(chance, -142, 10, 0.6)
            + _hut(chance, -98, 20)
            + _hut(chance, -60, 26) + _hut(chance, 104, 20) + weeds(chance, (70, 22), (140, 14), (-20, 18)))
