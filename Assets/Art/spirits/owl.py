"""The owl shadow: small, quick, and all eyes."""

from kit.colour import IVORY, LAMP
from kit.geometry import cos, moved, oval, sin, symmetric
from kit.svg import dot, ellipse, fill, glow, mirrored, place, stroke

from .gloom import PUPIL, Gloom
from .wings import both_sides, feathers

PLUMAGE = Gloom("#211A52", "#6C58CC", "#BCA9FF")
BODY = symmetric("M0 -36Q10 -36 16 -39Q25 -44 33 -55C35 -42 30 -36 31 -26C34 -14 30 -4 25 2C27 22 14 40 0 44")
TAIL = symmetric("M0 30L10 32L21 60L10 56L0 68")


def _wing(phase):
    lift, curl = -4 - 38 * cos(phase), 16 * sin(phase + 130)
    angles = lift + 66 + 10 * cos(phase), lift - 12
    long = [(shape, {"tone": 0.1 + 0.2 * (index % 2), "pattern": stroke(rib[12:-3], PLUMAGE.rim, 1, 0.8, "3 3")})
            for index, (rib, shape) in enumerate(feathers((16, 0), angles, (50, 86), 6, 19, curl))]
    return long + [(shape, {"tone": 0.72, "depth": 3}) for _, shape in feathers((16, 0), angles, (30, 54), 5, 16, curl)]


def _face():
    disc = "M0 -20C8 -36 30 -33 28 -16C27 -2 10 2 0 6Z"
    eye = (glow(13.5, -16, 22, 22, LAMP, 0.6) + dot(13.5, -16, 10.6, PUPIL) + dot(13.5, -16, 9, "#FFB63A")
           + dot(13, -15, 6.6, "#FFE68A") + ellipse(12.6, -15.5, 3, 5, PUPIL))
    brow = fill("M0 -15Q12 -27 32 -33Q16 -35 0 -28Z", PLUMAGE.dark) + stroke("M1 -16Q12 -27 31 -33", PLUMAGE.rim, 1.6)
    return mirrored(fill(disc, PLUMAGE.tone(0.8)) + eye + brow) + fill("M0 -16L4.5 -8L0 4L-4.5 -8Z", IVORY)


def flying(phase):
    wing = _wing(phase)
    chevrons = "".join(stroke(moved([(-3.5, 0), (0, 4), (3.5, 0)], x, y), PLUMAGE.rim, 1.6)
                       for x, y in ((-11, 11), (0, 13), (11, 11), (-6, 21), (6, 21), (0, 30)))
    breast = fill(oval(0, 20, 18, 21), PLUMAGE.tone(0.42)) + chevrons
    talons = stroke("M9 39L6 47M9 39L10 48M9 39L14 45", LAMP, 2)
    return place(PLUMAGE.halo([BODY, TAIL, *both_sides(wing)])
                 + mirrored("".join(PLUMAGE.piece(shape, **options) for shape, options in wing))
                 + PLUMAGE.piece(TAIL, 0.3, stitch=3) + PLUMAGE.piece(BODY, 0.08, pattern=breast)
                 + mirrored(talons) + _face(), 0, 4 * cos(phase))
