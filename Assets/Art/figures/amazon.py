"""An Agojie of Abomey on her round: striped tunic, cartridge belt, and the white cap with its blue crocodile."""

from kit.cloth import cloth, patch
from kit.colour import DOORWAY, INDIGO, IVORY, RED, YELLOW, shade
from kit.geometry import box, cos, sin, symmetric
from kit.household import pole
from kit.motifs import beads, cowrie, spaced, triangles
from kit.svg import dot, ellipse, fill, place, stroke

from .limbs import joint, limb

SKIN = "#A2623C"
STEEL = "#DCE4EA"
BLUE = "#3C62C8"


def _leg(phase, dim):
    hip, ankle = (0, -54), (17 * cos(phase), -5 - 8 * max(0, -sin(phase)))
    knee, skin = joint(hip, ankle, 26, -1), shade(SKIN, dim)
    foot = patch("M-4 -2L3 -2Q13 2 12 5L-4 5Z", skin) + stroke([(-3.5, -3), (3.5, -3)], YELLOW, 2.4)
    return (limb([hip, knee, ankle], 15, 6, skin) + place(foot, *ankle, angle=24 * max(0, -sin(phase)))
            + limb([hip, knee], 18, 14, shade(RED, dim)))


def _head():
    face = patch("M-9 -128L10 -129L11 -122L14 -117L11.5 -115.5L12 -112Q11 -106 5 -106L4 -99L-5 -99L-5 -110"
                 "Q-11 -116 -9 -128Z", SKIN)
    features = (fill("M-10 -128L-1 -127L-3 -119L-6 -111Q-13 -118 -10 -128Z", DOORWAY)
                + ellipse(6.4, -120.5, 2.7, 1.5, IVORY) + dot(7.2, -120.5, 1.3, DOORWAY)
                + stroke("M3.5 -123.6L9.6 -123.4", DOORWAY, 1) + stroke("M8.6 -112.3L11.6 -112.3", shade(RED), 1.4)
                + dot(-2, -118, 2.3, SKIN) + dot(-2, -113.5, 2, YELLOW))
    crocodile = fill("M-9 -130L-3 -133L3 -133L9 -132L4 -130L4 -128L2 -130L-2 -130L-3 -128L-4 -130Z", BLUE)
    return face + features + patch("M-12 -124Q-13 -141 1 -140Q12 -139 12 -126Z", IVORY, pattern=crocodile)


def _spear():
    return (pole((0, 62), (0, -58), 3.6, "#B88448") + patch(symmetric("M0 -84Q8 -64 1.5 -56L0 -56"), STEEL)
            + patch("M0 -55L-15 -49L-8 -47L-13 -40L0 -48Z", RED) + stroke([(-2, -55), (2, -55)], YELLOW, 2.6))


def amazon(phase):
    swing = cos(phase)
    stripes = "".join(stroke([(x * 0.8, -106), (x * 1.3, -40)], BLUE, 3) for x in range(-18, 19, 6))
    hem = [(-20 - swing, -43), (20 + swing, -45)]
    tunic = cloth([(-12, -103), (8, -104), (15, -91), (10, -76), *hem[::-1], (-10, -76)], IVORY, stitch=0, depth=4,
                  pattern=stripes + stroke(hem, INDIGO, 14) + triangles(hem, 6, 6, (YELLOW,)))
    strap = [(-9, -102), (11, -78)]
    harness = (stroke(strap, RED, 6.5) + "".join(cowrie(*at, 0.7, 50) for at in spaced(strap, 5))
               + patch(f"M-9 -76Q-20 -76 -29 {-66 + 3 * sin(2 * phase)}L-22 -61Q-17 -69 -9 -70Z", RED)
               + patch(box(-12, -77, 24, 8), RED) + "".join(patch(box(x, -76, 3, 8), YELLOW) for x in (-1, 3, 7)))
    grip, hand = (31, -84 + swing), (-9 - 11 * swing, -68)
    far = place(_spear(), *grip, angle=5 + 2 * swing) + limb([(6, -98), (17, -83), grip], 9, 6, shade(SKIN, 0.15))
    sword = patch("M-1.5 3L2 3Q3 20 9 31Q-3 30 -1.5 3Z", STEEL) + stroke([(-4, 4), (4, 4)], YELLOW, 2)
    elbow = joint((-5, -98), hand, 17, 1)
    near = (place(sword, *hand, angle=28 + 16 * swing) + dot(-5, -98, 5, SKIN)
            + limb([(-5, -98), elbow, hand], 10, 6, SKIN)
            + dot(*hand, 3.8, SKIN) + stroke([(elbow[0] - 3, elbow[1] - 3), (elbow[0] + 4, elbow[1] - 1)], YELLOW, 2.6))
    body = (far + dot(*grip, 4, SKIN) + tunic + harness + _head()
            + beads([(-5, -104), (0, -102), (6, -103)], 5, 1.6, (RED, YELLOW)) + near)
    return _leg(phase + 180, 0.25) + _leg(phase, 0) + place(body, 0, -1.5 + 1.5 * cos(2 * phase))
