"""The markets of Adjarra and Djougou."""

from houses.earth import beam_end, pinnacle
from houses.parts import ledge, opening
from houses.roofs import hip_thatch
from kit.cloth import cloth, patch
from kit.colour import DOORWAY, GREEN, INDIGO, IVORY, RED, STRAW, TEAL, YELLOW, shade
from kit.geometry import arch, box, oval, symmetric
from kit.household import TIMBER, jar, pole
from kit.motifs import beads, triangles, zigzag
from kit.svg import ellipse, fill, place, stroke

from .parts import archway, band, basket, bunting, crescent, drum, forecourt, masonry, under_eave

KOLA = ("#D03C50", "#E8687C", "#B02C48", "#F4E2B8")


def _mat(half_width, y, colour):
    stripes = "".join(stroke([(x, y - 14), (x * 1.1, y + 14)], colour, 4) for x in range(-half_width, half_width, 14))
    return cloth([(8 - half_width, y - 13), (half_width - 8, y - 13), (half_width, y + 13), (-half_width, y + 13)],
                 STRAW, pattern=stripes, depth=0)


def _talking_drum(x, y, colour):
    cords = "".join(stroke([(at, 0), (at * 0.7, 14), (at, 28)], IVORY, 0.9) for at in (-9, -4, 0, 4, 9))
    return place(stroke([(0, -24), (0, 0)], STRAW, 1.2) + patch(symmetric("M0 0L10 0Q0 14 10 28L0 28"), colour) + cords
                 + ellipse(0, 28, 10.5, 3, colour) + ellipse(0, 0, 10.5, 3.4, IVORY), x, y)


def _rattle(x, y):
    net = "".join(beads([(-8, row), (0, row + 2), (8, row)], 5, 1.5, (RED, IVORY)) for row in (15, 20))
    return place(stroke([(0, -24), (0, 0)], STRAW, 1.2) + stroke([(0, 0), (0, 10)], YELLOW, 4.5)
                 + patch(oval(0, 18, 9.5), YELLOW) + net, x, y)


def drum_market(chance):
    """A drum maker's stall at Adjarra, with the tall sato at its side."""
    inside = opening(box(-88, -120, 176, 108), -120, -10) + patch(box(-88, -46, 176, 6), TIMBER)
    hung = (_talking_drum(-62, -98, RED) + _rattle(-32, -100) + _talking_drum(0, -96, TEAL) + _rattle(32, -100)
            + _talking_drum(62, -98, YELLOW))
    posts = "".join(pole((x, 0), (x, -124), 8, bow=chance.spread(4)) for x in (-90, 90))
    drums = "".join(drum(*each) for each in (
        (-118, 4, 46, 132, "#B87840", RED), (120, 2, 42, 92, "#C8503C", INDIGO), (-52, -4, 32, 52, TEAL, RED),
        (-14, -6, 28, 42, "#D09850", GREEN), (22, -6, 30, 48, "#A85838", YELLOW), (60, -2, 34, 56, INDIGO, RED),
        (-82, 24, 36, 56, YELLOW, TEAL), (92, 24, 38, 50, "#B87840", GREEN), (-42, 28, 26, 30, RED, INDIGO),
        (50, 30, 26, 28, TEAL, YELLOW), (130, 24, 24, 28, YELLOW, RED)))
    return (forecourt(158) + inside + _mat(104, 18, RED) + hung + posts + bunting((-92, -116), (92, -116), 15, 2)
            + hip_thatch(chance, (-176, 62), (-118, 110), STRAW) + drums)


def _awning(x, colour):
    stripes = "".join(fill([(at * 0.8, -82), (at * 0.8 + 7, -82), (at + 9, -46), (at, -46)], IVORY)
                      for at in range(-40, 40, 18))
    scallops = "".join(f"Q{at - 5} -46 {at - 10} -55" for at in range(40, -40, -10))
    return place(pole((-37, 14), (-37, -58), 4) + pole((37, 14), (37, -58), 4)
                 + cloth(f"M-32 -80L32 -80L40 -55{scallops}Z", colour, pattern=stripes, stitch=0, drop=0.5), x)


def _minaret(chance, clay):
    """A square tower with a gallery, and a lantern under a green roof."""
    lantern = (masonry(chance, box(-19, -220, 38, 40), IVORY, under_eave(-220, 10), 5, stitch=0)
               + "".join(fill(arch(x, -194, 9, 19), DOORWAY) for x in (-8, 8))
               + patch([(0, -238), (26, -217), (-26, -217)], GREEN, depth=6) + crescent(0, -235))
    merlons = triangles([(-37, -184), (37, -184)], 7, 12, (clay,))
    shaft = (masonry(chance, [(-31, -180), (31, -180), (37, -100), (-37, -100)], clay)
             + archway(0, -136, 14, 28, IVORY) + "".join(beam_end(x, y) for y in (-166, -148) for x in (-21, 21)))
    return lantern + merlons + shaft + ledge(38, -185, 7, TEAL)


def kola_market(chance):
    """Djougou's arcades of banco under a minaret, and the caravans' baskets of kola."""
    clay = "#E2B478"
    merlons = "".join(patch(arch(x, -98, 11, 18), clay, depth=3) for x in range(-135, 136, 15))
    frieze = band(-16, 20, shade(clay, 0.3)) + zigzag([(-144, -88), (144, -88)], 26, 7, IVORY)
    arcade = (merlons + masonry(chance, [(-142, -102), (142, -102), (146, -4), (-146, -4)], clay, frieze)
              + "".join(archway(x, -4, 44, 66, IVORY) for x in (-94, 94)))
    porch = (masonry(chance, box(-42, -126, 84, 126), clay, band(-112, 14, TEAL)
                     + triangles([(-42, -99), (42, -99)], 8, 12, (IVORY,))) + archway(0, 0, 40, 80, IVORY)
             + "".join(pinnacle(x, 2, high, 19, clay) for x, high in ((-44, 156), (44, 156), (-143, 130), (143, 130))))
    wares = "".join(basket(chance, x, y, colours, size) for x, y, colours, size in (
        (-112, 8, KOLA, 1), (-72, 10, KOLA[3:], 0.9), (74, 10, KOLA, 0.9), (114, 8, (YELLOW, "#E8892E"), 1),
        (-92, 30, KOLA[:3], 1.15), (96, 30, KOLA, 1.15), (-44, 30, KOLA, 0.8)))
    return (forecourt(162) + _minaret(chance, clay) + arcade + porch + _awning(-94, RED) + _awning(94, INDIGO)
            + _mat(128, 22, GREEN)
            + wares + jar(46, 30, 0.85))
