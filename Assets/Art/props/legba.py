"""Legba, keeper of the crossroads: a mound of earth with cowries for eyes, under a small roof of straw."""

from kit.chance import Chance
from kit.cloth import cloth, patch
from kit.colour import IVORY, LAMP, RED, THATCH, YELLOW, shade
from kit.geometry import arc, oval, symmetric
from kit.household import jar, pole
from kit.motifs import beads, cowrie, triangles
from kit.straw import thatch_cone
from kit.svg import contact_shadow, glow, mirrored, stroke

CLAY = "#8E4E34"


def legba():
    wrapper = (stroke(arc(0, -12, 30, 8, 180, 0), RED, 15) + triangles(arc(0, -5, 29, 8, 180, 0), 7, 8, [IVORY]))
    mound = cloth(symmetric("M0 -66C15 -66 19 -52 17 -40Q28 -28 28 -2Q16 7 0 7"), CLAY, pattern=wrapper, stitch=0)
    face = mirrored(cowrie(7, -50, 1.35, 80)) + stroke("M-4 -41Q0 -39 4 -41", shade(CLAY, 0.7), 1.5)
    return (contact_shadow(0, 3, 48, 15) + glow(0, -36, 54, 54, LAMP, 0.4) + patch(oval(0, 2, 40, 11), shade(CLAY, 0.3))
            + mirrored(pole((33, 2), (30, -74), 4)) + mound + face
            + beads(arc(0, -37, 17, 9, 175, 5), 9, 2, [YELLOW, IVORY])
            + thatch_cone(Chance("legba"), -112, -80, 42, THATCH, 2, 0.22) + jar(30, 13, 0.6))
