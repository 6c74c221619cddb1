"""The royal python of Ouidah and the panther of Allada."""

from kit.chance import Chance
from kit.cloth import cloth, patch
from kit.colour import DOORWAY, IVORY, RED, SHADOW, TEAL, TRANCE, YELLOW, shade, tint
from kit.geometry import cos, heading, lerp, moved, oval, ribbon, sin, smooth
from kit.motifs import beads, cowrie, diamond, spaced
from kit.svg import dot, ellipse, fill, place, stroke

from .limbs import joint, limb

GOLD = "#F8C878"
MARKINGS = "#5A3020"
SCALES = "#C08048"


def python(phase):
    """Its waves run back along the body, and its head stays raised."""
    ground = [(lerp(-84, 30, step / 10), 1 + 13 * sin(step * 58 + phase) * min(1, (10.6 - step) / 3))
              for step in range(11)]
    head_x, head_y = 56 + 2 * sin(phase), -50 + 2 * cos(phase)
    line = smooth([*ground, (46, -6), (48, -22), (45, -38), (head_x, head_y)], steps=5)
    shape = ribbon(line, 19, lambda along: min(0.1 + along * 2.6, 1, 1.9 - 1.2 * along))
    marks = spaced(line, 13)
    saddle = diamond(0, -1, 9, 9.5, MARKINGS) + diamond(0, -1, 6.8, 7.2, IVORY) + diamond(0, -1, 3, 3.2, GOLD)
    blotches = "".join(place(saddle, *mark, angle=heading(before, after))
                       for before, mark, after in zip(marks, marks[1:], marks[2:]))
    body = cloth(shape, SCALES, pattern=stroke(moved(line, 3, 8), IVORY, 5) + blotches, stitch=0, depth=3, wobble=0)
    tongue = stroke("M24 2L32 3L36 0M32 3L36 6", RED, 1.3) if sin(phase) > 0.5 else ""
    head = (tongue + patch("M-9 -2Q-4 -13 9 -10Q20 -8 25 -1Q26 5 17 7Q2 12 -7 7Z", GOLD,
                           pattern=fill("M-10 -3Q6 -7 24 -4L20 -14L-10 -14Z", SCALES)
                           + fill("M-9 5L27 2L20 14L-9 14Z", IVORY))
            + stroke("M5 4Q15 5 24 2", MARKINGS, 0.9) + dot(10, -3, 3.4, MARKINGS) + dot(10, -3, 2.5, TRANCE)
            + ellipse(10.3, -3, 0.9, 2, DOORWAY))
    return fill(moved(shape[:44] + shape[-44:], 1, 4), SHADOW, 0.25) + body + place(head, head_x, head_y, angle=4)


def _spots(seed, left, top, columns, rows, gap=11):
    """Rosettes: broken dark rings round a tawny heart."""
    chance, drawing = Chance("spots", seed), ""
    for row in range(rows):
        for column in range(columns):
            x, y = left + (column + row % 2 / 2) * gap + chance.spread(1.6), top + row * gap * 0.8 + chance.spread(1.5)
            drawing += dot(x, y, 2.6, shade(GOLD, 0.25)) + stroke(oval(x, y, 3, 2.6), MARKINGS, 1.5, 1, "3 3.2")
    return drawing


def _leg(x, phase, hind, dim):
    top, paw = (x, -50), (x + 15 * cos(phase) - 4 * hind, -4 - 9 * max(0, -sin(phase)))
    colour = shade(GOLD, dim)
    knee = joint(top, paw, 24.5, 1)
    points = [top, (x + 4 + 6 * cos(phase), -35), (paw[0] - 7, paw[1] - 14), paw] if hind else [top, knee, paw]
    dots = "".join(dot(at[0] + index % 2 * 5 - 2.5, at[1], 1.6, MARKINGS)
                   for index, at in enumerate(spaced(points, 9)[:-1]))
    return (limb(points, 24 if hind else 18, 7, colour, pattern=dots, light=0, drop=0)
            + patch(oval(paw[0] + 3, paw[1] + 1, 7.5, 4.2), tint(colour, 0.3)))


def _panther_head():
    freckles = "".join(dot(*at, 1.2, MARKINGS)
                       for at in ((-7, -4), (-3, -9), (2, -11), (-8, 3), (-2, 1), (-3, 7), (3, 4)))
    ears = "".join(patch(oval(x, -13, 5, 6.5), GOLD) + ellipse(x + 0.5, -14, 2.4, 3.4, MARKINGS) for x in (2, -8))
    return (ears + patch("M-14 -2Q-12 -16 4 -14Q13 -13 16 -6L24 -2Q27 6 20 9Q18 15 8 14Q-12 16 -14 -2Z", GOLD, depth=3,
                         pattern=freckles + ellipse(17, 9, 12, 8, IVORY))
            + fill("M20 -3L26 -1L23.5 3.5Z", MARKINGS) + stroke("M23.5 3Q20 9 11 7", MARKINGS, 1)
            + fill("M4 -6Q10 -10 14 -3Q7 -1 4 -6Z", MARKINGS) + dot(9.6, -5, 2, TRANCE) + dot(10, -5, 0.9, DOORWAY))


def panther(phase):
    """A leopard at a prowl, wearing the king's beads."""
    flick = 5 * sin(phase)
    line = smooth([(-44, -58), (-64, -50), (-82, -54 + flick / 2), (-90, -72 + flick), (-80 + flick, -86 + flick)])
    tail = patch(ribbon(line, 8, lambda along: 1 - 0.2 * along), GOLD,
                 pattern="".join(dot(x, y, 2.4, MARKINGS) for x, y in spaced(line, 10))) + dot(*line[-1], 3.8, MARKINGS)
    body = cloth("M-52 -52Q-50 -70 -26 -67Q0 -62 22 -70Q36 -72 52 -78L62 -58Q48 -48 42 -38Q24 -28 0 -35Q-16 -41 -30 -37"
                 "Q-50 -34 -52 -52Z", GOLD, stitch=0, depth=4, drop=0,
                 pattern=ellipse(10, -29, 40, 9, IVORY) + _spots("body", -50, -72, 11, 5))
    collar = (stroke("M41 -73Q43 -57 53 -51", TEAL, 6)
              + beads(smooth([(41, -73), (45, -59), (53, -51)]), 7, 2, (RED, YELLOW))
              + cowrie(54, -45, 1.2))
    bob = 1.3 * cos(2 * phase)
    return (_leg(-34, phase + 180, True, 0.3) + _leg(28, phase + 90, False, 0.3) + _leg(-37, phase, True, 0)
            + _leg(29, phase + 270, False, 0)
            + place(tail + body + collar + place(_panther_head(), 62, -70 - bob, 1.1), 0, bob))
