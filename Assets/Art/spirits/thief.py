"""The thief: a long-eared shadow with a sack, on tiptoe or at the paddle. It faces right."""

import math

from kit.chance import Chance
from kit.cloth import cloth, grain, patch
from kit.colour import IVORY, LAMP, RED, TEAL, WOOD, YELLOW
from kit.geometry import (arc, between, box, cos, curve, even, heading, moved, oval, polar, ribbon, sin, smooth,
                          spike, spindle, trace)
from kit.motifs import cowrie
from kit.svg import dot, fill, place, stroke

from .gloom import PUPIL, Gloom, narrow_eye

FUR = Gloom("#27164A", "#8A3FA8", "#F0A4F0")
SACKING = "#C0965A"
FOAM = "#BFE6F5"
TORSO = trace("M-17 4C-26 -20 -8 -46 18 -44C34 -42 38 -26 28 -16C18 -8 16 8 2 12Q-12 14 -17 4")
HEAD = trace("M-17 2C-21 -8 -23 -30 -17 -48Q-3 -38 1 -19L6 -19Q10 -38 22 -45C27 -32 24 -18 21 -11Q27 -2 43 3"
             "Q44 10 36 14C24 20 8 21 -4 18L-15 21L-13 14L-24 12L-17 2")


def _limb(root, end, bone, bend, width):
    """Two bones of one length; `bend` (1 or -1) is the side on which the joint sticks out."""
    slack = math.sqrt(max(0, bone ** 2 - (math.dist(root, end) / 2) ** 2))
    joint = polar(between(root, end, 0.5), heading(root, end) - 90 * bend, slack)
    away = heading(root, joint)
    ball = arc(*root, width / 2, width / 2, away + 270, away + 90, 10)
    return ribbon(smooth([root, joint, end]), width, lambda amount: 1 - 0.6 * amount ** 0.8) + ball[1:-1]


def _leg(hip, phase, tone):
    lift = max(0, -sin(phase))
    ankle = 22 * cos(phase) - 6, -7 - 17 * lift
    paw = moved(trace("M-5 -3Q2 -6 8 -2Q17 -1 18 6L-4 6Q-7 2 -5 -3"), *ankle, angle=42 * lift)
    return [(paw, {"tone": tone, "depth": 0}), (_limb(hip, ankle, 22, 1, 21), {"tone": tone, "drop": 0})]


def _arm(shoulder, hand, tone):
    return [(_limb(shoulder, hand, 19, -1, 13), {"tone": tone, "depth": 2}),
            (oval(*hand, 5), {"tone": tone, "depth": 0})]


def _claws(hand):
    return [(ribbon(curve([hand, polar(hand, angle - 22, 10), polar(hand, angle, 16)]), 5, spike),
             {"tone": 0.4, "depth": 0, "light": 0}) for angle in (0, 38, 76)]


def _tail(hip, phase):
    line = moved(curve([(-10, 2), (-32, 18), (-56, 14), (-68, -12)], 20), *hip, angle=9 * sin(phase))
    rings = "".join(fill(ribbon(line[at:at + span], 30, even), FUR.tone(1)) for at, span in ((9, 3), (13, 3), (17, 4)))
    return ribbon(line, 19, lambda amount: spindle(0.08 + 0.92 * amount ** 1.15)), {"tone": 0.15, "pattern": rings}


def _torso(hip):
    spots = "".join(dot(x, y, size, FUR.tone(0.9)) for x, y, size in ((-9, -14, 3), (0, -26, 2.6), (2, -14, 2)))
    return moved(TORSO, *hip), {"tone": 0.15, "stitch": 3.6, "pattern": place(spots, *hip)}


def _head(x, y, nod):
    marks = (fill("M-14 -14Q-18 -26 -15 -38Q-7 -30 -5 -17ZM11 -17Q13 -29 20 -35Q21 -24 17 -13Z", "#E070C0")
             + fill("M-20 -4Q4 -16 26 -8L30 4Q6 10 -20 5Z", PUPIL)
             + fill("M8 9Q22 14 37 9L32 14L29 12L25 17L21 13L17 16L14 12Z", IVORY) + dot(42, 4, 4, FUR.rim))
    return moved(HEAD, x, y, angle=nod), {"tone": 0.42, "pattern": place(marks, x, y, angle=nod)}


def _eyes(x, y, nod):
    return place(narrow_eye(-1, -2, 1.05, LAMP, flip=True) + narrow_eye(18, -3, 0.7, LAMP), x, y, angle=nod)


def _sack(x, y, angle, scale=1):
    """It hangs from its knot, which is at (x, y)."""
    marks = (grain(Chance("sack"), -72, -36, 70, 66, SACKING, 50)
             + stroke("M0 0Q-12 -14 -28 -18M0 0Q-16 -1 -28 4", WOOD, 1.4, 0.6)
             + place(patch(box(-9, -8, 18, 17), RED, stitch=2.2), -47, -10, angle=-14)
             + place(patch(box(-6, -5, 12, 11), TEAL, stitch=1.8), -36, 13, angle=18))
    drawing = (patch("M-2 0L3 -15L9 -9L17 -9L13 -2L16 4L0 4Z", SACKING)
               + cloth("M1 -3C-12 -36 -58 -46 -69 -12C-76 16 -48 34 -26 24Q-8 16 1 4Z", SACKING, pattern=marks, depth=9)
               + stroke("M-1 -6L1 6", RED, 4) + stroke("M0 4Q-2 10 -6 14", YELLOW, 1.2) + cowrie(-7, 16, 1.2, 30))
    return place(drawing, x, y, scale, angle)


def prowling(phase):
    hip = -12, -41 - 3 * sin(2 * phase)
    shoulder = hip[0] + 22, hip[1] - 29
    head = hip[0] + 46, hip[1] - 40 + 2 * sin(2 * phase - 60), 4 + 3 * sin(2 * phase - 90)
    hand = shoulder[0] + 30 + 5 * cos(phase + 180), shoulder[1] + 22 + 3 * sin(phase)
    parts = [_tail(hip, phase), *_leg(hip, phase + 180, 0), _torso(hip), *_leg(hip, phase, 0.3), *_claws(hand),
             *_arm(shoulder, hand, 0.4), _head(*head)]
    return (_sack(hip[0] + 15, hip[1] - 52, -6 + 5 * sin(2 * phase - 120)) + FUR.figure(parts) + _eyes(*head))


def _paddle(grip, tip):
    shape = "M0 -2L48 -2Q62 -12 82 0Q62 12 48 2L0 2Z"
    return place(patch(shape, "#D8A860", pattern=stroke("M58 -9L58 9M65 -9L65 9", RED, 3)), *grip,
                 angle=heading(grip, tip))


def paddling(phase):
    hip = -8, -6
    head = 26 + 4 * cos(phase), -52 + 2 * cos(phase), 3 * cos(phase)
    grip = 22 + 8 * cos(phase), -36 + 6 * sin(phase)
    tip = 12 + 34 * cos(phase), 40
    hand = polar(grip, heading(grip, tip), 22)
    splash = "" if sin(phase) <= 0.1 else stroke(oval(tip[0], 38, 17, 5), FOAM, 1.8, 0.8, "9 5", closed=True)
    knee = _limb(hip, (26, 2), 22, 1, 17), {"tone": 0.3}
    arm = "".join(FUR.piece(shape, **options) for shape, options in _arm((8, -32), hand, 0.6))
    return (_sack(-10, -30, -18, 0.8) + FUR.figure([_torso(hip), knee]) + splash + _paddle(grip, tip) + arm
            + FUR.figure([_head(*head)]) + _eyes(*head))
