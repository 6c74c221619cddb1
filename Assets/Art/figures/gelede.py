"""The Gelede: a dancer in women's wrappers, under a serene wooden face that carries a carved scene."""

from dataclasses import dataclass
from typing import Callable

from kit.chance import Chance
from kit.cloth import cloth, patch
from kit.colour import DOORWAY, GREEN, INDIGO, IVORY, RED, STRAW, TEAL, YELLOW, shade, tint
from kit.geometry import arc, box, cos, oval, ribbon, sin, smooth, spindle, symmetric
from kit.motifs import beads, diamond, triangles, zigzag
from kit.straw import tuft
from kit.svg import dot, ellipse, fill, mirrored, place, stroke

from .limbs import joint, limb

CANVAS = (-80, -192, 80, 12)
SKIN = "#7A4630"


def _birds():
    """Two birds at a calabash: the mothers' messengers."""
    bird = (stroke("M15 0L15 -7M19 0L18 -7", YELLOW, 1.4) + fill("M8 -24L2 -20L9 -19Z", RED)
            + patch("M8 -23Q13 -29 16 -19Q24 -18 32 -25Q29 -5 16 -6Q7 -8 8 -23Z", IVORY)
            + patch("M14 -15Q21 -17 27 -18Q22 -7 14 -15Z", TEAL) + dot(11, -22, 1, DOORWAY))
    return patch(oval(0, -7, 8, 7.5), RED, pattern=zigzag([(-8, -5), (8, -5)], 4, 4, IVORY, 1.1)) + mirrored(bird)


def _serpent():
    """A python arched over the head, for watchfulness."""
    line = smooth([(-23, 0), (-20, -15), (-9, -22), (-2, -7), (8, -2), (19, -9), (17, -24), (8, -26)])
    return (patch(ribbon(line, 7, lambda along: 0.5 + 0.5 * spindle(along)), GREEN)
            + stroke(line, YELLOW, 2.4, 1, "0.1 5")
            + patch(oval(5, -26, 6.5, 4), GREEN) + dot(4, -27, 1, IVORY))


@dataclass(frozen=True)
class Costume:
    face: str
    blouse: str
    wrappers: tuple  # three colours, from the lowest
    carving: Callable  # draws the scene on the tray, which is at its origin


COSTUMES = (
    Costume("#F0B840", "#2E9C8A", ("#3C50B0", "#E0662E", "#D8487E"), _birds),
    Costume("#E08A4C", "#7C42B0", ("#2E8C5C", YELLOW, RED), _serpent),
)


def _mask(costume):
    """Its chin is at the origin."""
    half = (fill("M3 -21Q8.5 -27 14 -21.5Q8.5 -17.5 3 -21Z", IVORY) + dot(8.4, -21.4, 2.1, DOORWAY)
            + stroke("M3 -21Q8.5 -26.5 14 -21.5", DOORWAY, 1.3) + stroke("M3 -27Q9 -31 14.5 -26.5", INDIGO, 1.1)
            + "".join(stroke([(x, -15.5), (x - 0.4, -11)], shade(costume.face, 0.65), 0.8) for x in (8.5, 10.7, 12.9)))
    hair = fill("M-22 -24Q-12 -35 0 -34Q12 -35 22 -24L22 -50L-22 -50Z", shade(INDIGO, 0.3))
    hair += "".join(stroke([(x, -34 + abs(x) / 4), (x * 0.6, -44)], tint(INDIGO, 0.3), 0.9) for x in range(-16, 17, 4))
    nose = fill("M0 -24L-4 -12Q0 -10 4 -12Z", shade(costume.face, 0.3)) + stroke("M-0.7 -22L-1.5 -13", IVORY, 0.9, 0.7)
    lips = fill("M-5 -6.5Q-2 -9.6 0 -8.2Q2 -9.6 5 -6.5Q0 -1.6 -5 -6.5Z", RED) + stroke("M-4.5 -6.5L4.5 -6.5", DOORWAY,
                                                                                       0.6)
    tray = patch("M-25 -48L25 -48L19 -41L-19 -41Z", RED, pattern=triangles([(-24, -42), (24, -42)], 8, 5, (IVORY,)))
    return (mirrored(patch(oval(18, -20, 3, 5), costume.face))
            + patch(symmetric("M0 -44C24 -44 21 -8 6 0L0 1"), costume.face, pattern=hair, depth=3, light=0, drop=0.5)
            + mirrored(half) + nose + lips + place(costume.carving(), 0, -47) + tray)


def _wrapper(top, hem, half_width, colour, swing):
    edge = [(x + swing, y + 2 * sin(x * 14 + swing * 20) - x * swing / 90)
            for x, y in arc(0, hem - 9, half_width, 9, 180, 0)]
    prints = "".join(diamond(x + row * 6 + swing, y, 3.2, 4.4, IVORY) + dot(x + row * 6 + swing, y, 1.3, colour)
                     for row, y in enumerate((hem - 17, hem - 26)) for x in range(-42, 42, 12))
    folds = "".join(stroke([(x * 0.5, top), (x + swing, hem)], shade(colour, 0.6), 1.6, 0.3) for x in (-22, -7, 10, 25))
    border = stroke(edge, shade(colour, 0.5), 17) + triangles(edge, 10, 8, (YELLOW, IVORY))
    return cloth([(-half_width * 0.52, top), *edge, (half_width * 0.52, top)], colour, stitch=0, drop=0.45,
                 pattern=prints + border + folds)


def _leg(lift):
    """The right one, with its iron rattles."""
    y = -8 * max(0, lift)
    return (limb([(13, -34), (16, y - 18), (15, y - 4)], 12, 9, IVORY)
            + patch(f"M9 {y - 6}L20 {y - 6}Q30 {y - 1} 27 {y + 2}L9 {y + 2}Z", SKIN)
            + "".join(beads([(9, y - up), (15, y - up + 2), (22, y - up)], 5, 2, ("#B8C0CC", YELLOW))
                      for up in (8, 12)))


def _arm(costume, lift):
    """The right one, with its horsetail whisk."""
    shoulder, hand = (16, -102), (43, -98 - 13 * lift)
    whisk = (tuft(Chance("whisk"), 0, -13, 30, (IVORY, STRAW, IVORY), count=17, fan=26, angle=-55, width=2.6)
             + patch(box(-2, -15, 4, 20), RED))
    return (place(whisk, *hand, angle=12 - 30 * lift) + dot(*hand, 4.6, SKIN)
            + limb([shoulder, joint(shoulder, hand, 19, 1), (hand[0] - 2, hand[1] + 3)], 14, 10, costume.blouse))


def dancing(costume, phase):
    """Stamping from foot to foot, facing the viewer. `phase` loops from 0 to 360."""
    beat, dip = sin(phase), 2 * cos(2 * phase)
    legs = _leg(beat) + place(_leg(-beat), flip=True)
    skirts = "".join(_wrapper(top, hem, half, colour, cos(phase) * half / 8) for (top, hem, half), colour
                     in zip(((-60, -17, 43), (-76, -39, 37), (-86, -60, 29)), costume.wrappers))
    blouse = cloth(symmetric("M0 -112L17 -109Q23 -98 16 -80L0 -78"), costume.blouse)
    sash = patch(box(-18, -85, 36, 8), YELLOW, pattern=zigzag([(-18, -79), (18, -79)], 6, 4, RED, 1.2))
    scarf = patch(symmetric("M0 -130L17 -130Q18 -116 24 -108Q12 -97 0 -93"), IVORY, depth=4)
    necklace = beads(arc(0, -111, 16, 12, 175, 5), 11, 2, (RED, INDIGO))
    trunk = (_arm(costume, beat) + place(_arm(costume, -beat), flip=True) + blouse + sash + scarf + necklace
             + ellipse(0, -111, 10, 4, DOORWAY, 0.25) + place(_mask(costume), 0, -110, 0.98, -5 * beat))
    return legs + place(skirts + trunk, 2 * beat, dip, angle=2 * beat)
