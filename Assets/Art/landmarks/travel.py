"""Bohicon's station and Malanville's bridge."""

from houses.parts import STONE, ledge, window
from houses.roofs import tile_roof
from kit.cloth import cloth, patch
from kit.colour import DOORWAY, GREEN, INDIGO, IVORY, LAMP, RED, TEAL, WOOD, YELLOW, shade
from kit.geometry import arc, box, oval
from kit.household import dugout, paddle
from kit.litter import reeds
from kit.motifs import zigzag
from kit.ripples import FOAM
from kit.svg import dot, mirrored, place, stroke

from .parts import archway, band, basket, forecourt, masonry, national_flag, pool, shrub, tree, under_eave

STEEL = "#A8B0BC"


def _wheels(*places):
    return "".join(dot(x, -7, 8, DOORWAY) + dot(x, -7, 5.5, STEEL) + dot(x, -7, 2, RED) for x in places)


def _panes(top, *places):
    return "".join(patch(box(x, top, 13, 13), "#34506C", rim=IVORY) for x in places)


def _train():
    coach = (cloth(box(-140, -56, 124, 44), GREEN, pattern=band(-28, 6, YELLOW)) + _panes(-48, *range(-131, -30, 19))
             + patch("M-143 -55Q-140 -64 -128 -64L-28 -64Q-16 -64 -13 -55Z", IVORY) + _wheels(-122, -102, -54, -34))
    grille = "".join(stroke([(x, -46), (x, -32)], shade(RED, 0.6), 1.6) for x in range(52, 112, 6))
    engine = (cloth("M-8 -12L-8 -68L40 -68L42 -53L116 -53Q128 -50 128 -36L134 -12Z", RED,
                    pattern=band(-26, 7, YELLOW) + grille) + _panes(-60, 0, 19) + patch(box(-12, -73, 56, 6), IVORY)
              + patch(box(70, -61, 10, 8), STEEL) + patch(oval(126, -42, 4, 6), LAMP) + _wheels(10, 32, 90, 112))
    return stroke([(-20, -17), (-4, -17)], DOORWAY, 4) + coach + engine


def station(chance):
    hall = (masonry(chance, box(-116, -122, 232, 104), "#F0CC84", under_eave(-116))
            + "".join(archway(x, -20, 24, 76, IVORY) for x in (-92, -56, 56, 92))
            + tile_roof(chance, (-150, 84), (-116, 100), "#B04C32") + ledge(124, -120, 6, IVORY))
    gable = (masonry(chance, "M-36 -20L-36 -156L0 -186L36 -156L36 -20Z", IVORY)
             + stroke("M-43 -152L0 -188L43 -152", "#B04C32", 7) + patch(oval(0, -146, 16), TEAL)
             + dot(0, -146, 12.5, IVORY)
             + stroke("M0 -155L0 -146L7 -142", DOORWAY, 1.8) + window(0, -84, 22, 34, TEAL, arched=True))
    track = ("".join(stroke([(x + 3, 12), (x - 3, 28)], WOOD, 5) for x in range(-144, 150, 16))
             + stroke([(-154, 15), (154, 15)], STEEL, 2.4) + stroke([(-156, 23), (156, 23)], STEEL, 3))
    return (forecourt(166) + tree(chance, -128, -30, 0.95) + national_flag(128, -20, 150) + hall + gable
            + ledge(150, -20, 12, STONE) + track + place(_train(), 2, 21))


def bridge(chance):
    """The bridge over the Niger, and a river boat laden with onions."""
    concrete = "#E2D2B4"
    arches = "".join(f"L{x + 30} -34C{x + 28} -86 {x - 28} -86 {x - 30} -34" for x in (111, 37, -37, -111))
    spans = masonry(chance, f"M-154 -92L154 -92L154 -34{arches}L-154 -34Z", concrete, band(-44, 12, STONE), 4)
    wash = "".join(stroke(arc(x, -35, 14, 5, 0, 180), FOAM, 1.5) for x in (-74, 0, 74))
    parapet = (zigzag([(-154, -95), (154, -95)], 26, 14, TEAL, 2) + stroke([(-154, -110), (154, -110)], TEAL, 3)
               + ledge(158, -97, 8, IVORY))
    lorry = (cloth("M-44 -20Q-48 -54 -16 -54Q18 -56 16 -20Z", IVORY) + patch(box(-46, -32, 64, 20), INDIGO)
             + patch("M20 -42L38 -42L46 -26L46 -12L20 -12Z", YELLOW) + _panes(-38, 24) + _wheels(-30, 32))
    onions = "".join(basket(chance, x, -10, ("#B8507C", "#D8789C"), 0.95) for x in (-42, 0, 42))
    banks = mirrored(shrub(chance, 140, -32, 22))
    return (pool(chance, 0, -22, 168, 62) + place(lorry, 44, -98) + national_flag(-120, -96, 66) + spans + wash + banks
            + parapet
            + place(dugout(RED, (IVORY, YELLOW), onions + paddle(60, -10, 30)), -14, 20)
            + "".join(place(reeds(chance), x, y) for x, y in ((-142, 16), (-124, 26), (128, 24), (146, 12))))
