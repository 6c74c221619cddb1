"""The mother shadow: a great owl robed in the night sky, with an eye on every feather."""

from kit.cloth import cloth, patch
from kit.colour import IVORY, PLUM, RED, YELLOW
from kit.geometry import arc, cos, heading, oval, polar, ribbon, sin, spike, spindle, symmetric, trace
from kit.motifs import beads, cowrie, spaced, star, triangles
from kit.svg import dot, ellipse, fill, glow, mirrored, place, stroke

from .gloom import PUPIL, Gloom, narrow_eye, wafted
from .wings import both_sides, feathers

ROBE = Gloom("#1E1448", "#7440B4", "#D9A6FF")
EMBER = "#FF6450"
MOON = "#E9DEF4"
GOWN = symmetric("M0 -56L30 -54C42 -10 40 40 62 92Q34 112 0 114")
HEAD = symmetric("M0 -116Q16 -116 26 -112Q42 -114 56 -128C58 -110 48 -102 47 -90C52 -62 26 -38 0 -30")
CRESCENT = symmetric("M0 -110C44 -110 58 -146 30 -172C38 -148 24 -132 0 -132")


def _feather_eye(rib, index, phase):
    opening = 6 + 3 * cos(phase - 50 * index)
    lids = f"M-11 0Q0 {-opening * 1.7} 11 0Q0 {opening * 1.7} -11 0Z"
    eye = fill(lids, EMBER if index % 2 else YELLOW) + ellipse(0, 0, 2.6, opening * 0.62, PUPIL)
    return place(glow(0, 0, 17, 13, EMBER, 0.4) + eye, *rib[18], angle=heading(rib[17], rib[19]))


def _wing(phase):
    lift, curl = -9 * cos(phase), 13 + 6 * sin(phase + 130)
    root, angles = (22, -30), (lift * 0.5 + 56, lift - 40)
    parts = [(shape, {"tone": 0.06 + 0.2 * (index % 2), "stitch": 3.6, "pattern": _feather_eye(rib, index, phase)})
             for index, (rib, shape) in enumerate(feathers(root, angles, (122, 172), 8, 33, curl))]
    for lengths, count, width, tone in (((72, 108), 8, 22, 0.6), ((44, 66), 6, 18, 1)):
        parts += [(shape, {"tone": tone, "pattern": stroke(rib[12:-4], ROBE.rim, 1, 0.8, "3 3")})
                  for rib, shape in feathers(root, angles, lengths, count, width, curl)]
    return parts


def _train(phase):
    return [(ribbon(wafted([(x * 0.55, 80), (x * 0.9, 124), (x * 1.5, end)], phase + x * 2.2, 13), 38, spike),
             {"tone": tone, "stitch": 3.4})
            for x, end, tone in ((-58, 138, 0), (58, 138, 0), (-30, 156, 0.2), (30, 156, 0.2), (0, 166, 0.4))]


def _night_sky(phase):
    hem = trace("M-64 88Q0 126 64 88")
    stars = "".join(fill(star(x, y, size * (1 + 0.3 * sin(phase + y * 9 + x * 5))), MOON)
                    for x, y, size in ((-24, 30, 4), (25, 36, 5), (-31, 62, 5.5), (30, 68, 4), (-8, 76, 3.5),
                                       (11, 80, 3)))
    return (stroke(hem, PLUM, 34) + triangles(hem, 11, 13, [YELLOW, EMBER]) + stars
            + fill("M3 28C-22 28 -22 64 3 64Q12 63 16 55C-4 60 -10 38 3 28Z", MOON))


def _collar():
    swing = arc(0, -40, 35, 46, 165, 15)
    shells = "".join(cowrie(x, y, 1.45, heading((0, -40), (x, y)) - 90) for x, y in spaced(swing, 13))
    return (cloth(symmetric("M0 -56L42 -54C48 -16 28 12 0 18"), PLUM, stitch=2.6, thread=YELLOW, drop=0.6) + shells
            + beads(arc(0, -40, 25, 34, 165, 15), 15, 2.4, [YELLOW, RED]))


def _mask():
    rays = "".join(stroke([polar((18, -76), angle, 17), polar((18, -76), angle, 26)], ROBE.pale, 1.1, 0.6)
                   for angle in range(-90, 111, 20))
    heart = symmetric("M0 -90C12 -112 44 -104 39 -74C36 -54 14 -44 0 -36")
    socket = fill("M2 -68C6 -84 22 -94 35 -90C38 -70 22 -58 2 -68Z", PUPIL)
    tear = fill(ribbon(trace("M22 -62Q21 -54 13 -48"), 3.4, spindle), RED)
    return (patch(heart, MOON, pattern=mirrored(rays + socket + tear), depth=4, drop=0.6)
            + mirrored(narrow_eye(19, -76, 1.45, EMBER, -6))
            + patch(symmetric("M0 -74L5 -63L0 -45"), YELLOW) + cowrie(0, -105, 1.4))


def looming(phase):
    wing, train = _wing(phase), _train(phase)
    ember = (glow(0, -151, 30, 26, EMBER, 0.65 + 0.2 * sin(phase)) + patch(oval(0, -151, 11), "#E8402E", depth=4)
             + dot(-3, -154, 3.4, "#FFD0A0"))
    return (ROBE.halo([GOWN, HEAD, *both_sides(wing), *(shape for shape, _ in train)])
            + mirrored("".join(ROBE.piece(shape, **options) for shape, options in wing))
            + "".join(ROBE.piece(shape, **options) for shape, options in train)
            + ROBE.piece(GOWN, pattern=_night_sky(phase), depth=10, stitch=4) + _collar()
            + cloth(CRESCENT, IVORY, thread=PLUM, wobble=0) + ember + ROBE.piece(HEAD, 0.3, stitch=3.4) + _mask())
