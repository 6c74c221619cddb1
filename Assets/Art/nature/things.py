"""Granaries, moored pirogues and granite."""

from kit.cloth import cloth, grain, patch
from kit.colour import INDIGO, IVORY, RED, SHADOW, STRAW, TEAL, THATCH, WOOD, YELLOW, shade, tint
from kit.foliage import canopy
from kit.geometry import arc, between, box, moved, smooth, symmetric
from kit.household import TIMBER, basin, dugout, jar, paddle, pole
from kit.litter import grass, pebbles
from kit.motifs import zigzag
from kit.ripples import FOAM
from kit.straw import thatch_cone, tuft
from kit.svg import contact_shadow, dot, ellipse, fill, place, stroke

GRANITE = "#AE9682"


def granary(chance, variant):
    """The clay jar of the north, or the south's basket of maize on legs."""
    under_roof = ellipse(0, -86, 52, 22, SHADOW, 0.3)
    if variant:
        weave = "".join(stroke(arc(0, y, 38, 10, 0, 180), shade(STRAW, 0.35), 3.2, 1, "5 6" if y % 2 else "0.1 5 5 1")
                        for y in range(-88, -30, 5))
        base = ("".join(pole((x * 1.1, y), (x, -32), 6) for x, y in ((-12, -4), (14, -4), (-28, 5), (28, 5)))
                + patch(box(-42, -34, 84, 7), TIMBER))
        store = cloth(symmetric("M0 -92L37 -92L32 -36Q18 -27 0 -27"), STRAW, pattern=weave + under_roof,
                      depth=9, stitch=0)
    else:
        clay = "#CE965C"
        base = "".join(patch(arc(x, 3, 11, 18, 180, 360, 8), GRANITE, depth=3) for x in (-20, 20, 0))
        store = cloth(symmetric("M0 -96L26 -96C52 -62 44 -10 0 -9"), clay, depth=11,
                      pattern=grain(chance, -40, -90, 80, 80, clay) + under_roof
                      + zigzag(arc(0, -48, 42, 10, 180, 0), 8, 7, IVORY, 1.8))
    rungs = ((46 - 3.4 * step, -6 - 14 * step) for step in range(4))
    ladder = pole((52, 8), (34, -66), 5) + "".join(stroke([(x, y), (x + 7, y)], STRAW, 2.4) for x, y in rungs)
    roof = (thatch_cone(chance, -140, -88, 50, STRAW, 3, 0.36) + tuft(chance, 0, -137, 16, (THATCH, STRAW))
            + patch(box(-4.5, -140, 9, 5), RED))
    return contact_shadow(6, 2, 56, 18) + base + store + ladder + roof + jar(-42, 11, 0.7)


def pirogue(_chance, variant):
    colour, trim = ((TIMBER, (YELLOW, RED)), (TEAL, (IVORY, YELLOW)), ("#B8503A", (IVORY, INDIGO)))[variant]
    cargo = (basin(-26, -12, IVORY, RED) + basin(20, -12, INDIGO, YELLOW), paddle(-30, -14, 72) + jar(-44, -10, 0.9),
             jar(-8, -8) + jar(18, -8, 0.8, WOOD) + paddle(-10, -12, -68, 0.9))[variant]
    rings = stroke(arc(0, 0, 84, 15, 5, 175), FOAM, 1.4, 0.5, "30 9")
    rings += stroke(arc(0, 1, 100, 23, 20, 160), FOAM, 1.1, 0.3, "18 22")
    return contact_shadow(2, 5, 94, 18, 0.45) + rings + dugout(colour, trim, cargo)


def boulder(chance, corners, colour):
    left, top = min(x for x, _ in corners), min(y for _, y in corners)
    width, height = max(x for x, _ in corners) - left, max(y for _, y in corners) - top
    x, y = left + width * 0.55, top + height * 0.12
    crack = stroke([(x, y), (x + 5, y + height * 0.25), (x - 2, y + height * 0.42), (x + 4, y + height * 0.6)],
                   shade(colour, 0.5), 1.3, 0.6)
    lichen = "".join(dot(left + width * 0.3 + chance.gauss(0, width / 12), top + height * 0.4 + chance.gauss(0, 4),
                         chance.uniform(1, 2.6), "#C4C884", 0.7) for _ in range(width // 7))
    crown = fill(moved(corners, -width * 0.1, -height * 0.56), tint(colour, 0.28))
    worn = [between(start, end, share) for start, end in zip(corners, corners[1:] + corners[:1])
            for share in (0.16, 0.84)]
    return cloth(smooth(worn, True), colour, depth=width / 7, light=2.2, drop=0.45,
                 pattern=crown + grain(chance, left, top, width, height, colour, width // 2) + crack + lichen)


def rock(chance):
    """Rounded granite, as in the Collines. Copies overlap to make a ridge, whose band the pivot is the middle of."""
    return (contact_shadow(4, 22, 96, 29, 0.6)
            + boulder(chance, [(-30, 0), (-26, -62), (8, -84), (52, -70), (72, -22), (60, 10)], shade(GRANITE, 0.16))
            + place(canopy(chance, 0, 0, 24, 20, "#5C8E50", 7), -44, -42)
            + boulder(chance, [(-84, 24), (-76, -18), (-38, -42), (10, -36), (34, -4), (28, 28), (-30, 34)], GRANITE)
            + boulder(chance, [(22, 34), (28, 4), (58, -8), (84, 8), (86, 30), (56, 38)], tint(GRANITE, 0.08))
            + "".join(place(grass(chance, "#9AA858", 25), x, y) for x, y in ((14, 36), (-72, 34), (-56, 38)))
            + place(pebbles(chance, GRANITE, 9), -22, 40))
