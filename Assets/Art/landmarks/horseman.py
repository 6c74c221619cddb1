"""A Baatonu rider on a prancing horse, facing right, 150 high."""

from figures.limbs import limb
from kit.cloth import cloth, patch
from kit.colour import DOORWAY, IVORY, YELLOW, mix, shade
from kit.geometry import oval, trace
from kit.motifs import beads, diamond, spaced, triangles
from kit.svg import dot, fill, stroke

SKIN = "#8A5236"


def _leg(points, colour, hoof):
    return limb(points, 14, 4.5, colour, light=0, drop=0) + patch(oval(*points[-1], 4.6, 3.2), hoof)


def horseman(coat, trappings, robe, metal=None):
    """In full colour, or cast in `metal` as a statue."""
    def tone(colour):
        return mix(colour, metal, 0.74) if metal else colour

    coat, trappings, robe, dark, gold, white, skin = map(tone, (coat, trappings, robe, DOORWAY, YELLOW, IVORY, SKIN))
    legs = (_leg([(-22, -48), (-18, -28), (-24, -18), (-18, -2)], shade(coat), dark)
            + _leg([(20, -48), (23, -24), (22, -2)], shade(coat), dark)
            + _leg([(-30, -52), (-30, -32), (-40, -20), (-38, -2)], coat, dark)
            + _leg([(22, -52), (42, -44), (47, -36), (40, -22)], coat, dark))
    hair = (patch("M-38 -64Q-58 -70 -56 -44Q-55 -32 -61 -22Q-44 -28 -46 -50Q-45 -57 -38 -56Z", dark)
            + patch("M10 -68Q12 -100 36 -104L30 -84Z", dark))
    body = patch("M-41 -54Q-40 -72 -18 -68Q0 -64 12 -70Q20 -94 34 -100L35 -109L41 -101Q48 -96 58 -78Q58 -70 50 -72"
                 "L39 -81Q36 -68 35 -56Q32 -38 12 -39L-16 -40Q-40 -36 -41 -54Z", coat, depth=3, light=1.3)
    collar = trace("M14 -70Q22 -54 36 -56")
    harness = (dot(44, -91, 1.5, dark) + stroke("M37 -99L40 -82M48 -74L54 -84", trappings, 2.6)
               + stroke(collar, trappings, 6) + beads(collar, 6, 1.8, (gold,))
               + "".join(diamond(x, y + 8, 2.4, 5, gold) for x, y in spaced(collar, 4)))
    quilt = (triangles([(-36, -33), (14, -33)], 7, 9, (gold, white))
             + "".join(diamond(x, -54, 3.4, 5.5, white) for x in (-28, -19, -10)))
    caparison = cloth("M-32 -69Q-8 -63 11 -70L13 -34L-35 -34Z", trappings, pattern=quilt, stitch=0, depth=3)
    gown = cloth("M-13 -106Q-4 -111 4 -105L7 -80Q15 -70 10 -52L-2 -51L-6 -63Q-20 -60 -27 -68Q-16 -82 -13 -106Z", robe,
                 depth=4, stitch=2.6, thread=gold)
    head = (patch(oval(-3, -114, 6.5, 8), skin) + dot(0.5, -115, 0.9, dark)
            + patch("M-11 -112Q-17 -129 -4 -130Q8 -129 5 -119Q-4 -120 -6 -112Q-1 -107 4 -109Q0 -101 -11 -105Z", white)
            + stroke("M-12 -119Q-5 -126 4 -123", trappings, 1.6))
    lance = stroke([(12, -60), (20, -140)], gold, 2) + fill("M21.4 -153L23.4 -139L17 -140Z", white)
    arm = limb([(-5, -102), (1, -89), (13, -93)], 9, 11, robe) + dot(15.5, -94, 3.2, skin)
    return (hair + legs + body + harness + caparison + patch("M1 -54L8 -54L8 -45L15 -41L1 -41Z", dark) + gown + head
            + stroke("M50 -76Q30 -72 8 -82", trappings, 1.2) + lance + arm)
