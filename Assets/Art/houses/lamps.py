"""Where a house keeps its flame.

The game draws the flame's glow as a disc to the right of the pivot, and leaves it there when it mirrors the house. So
every house has a lantern on that spot and, opposite, a doorway or a window with a small lamp in it.
"""

from kit.cloth import patch
from kit.colour import IVORY, RED, SHADOW, shade, tint
from kit.geometry import oval, symmetric
from kit.svg import dot, ellipse, place, stroke

LAMP_X, LAMP_Y = 33, -60
GLOW_RADIUS = 16
IRON = "#3A2A2E"
BRASS = "#C8923A"
GLASS = "#8C7A62"


def lantern(colour=RED):
    """A storm lantern on a hook, whose wire guard rings the glow."""
    ring = oval(0, 0, GLOW_RADIUS)
    globe = patch(symmetric("M0 -14L6 -14C14 -6 14 8 6 14L0 14"), GLASS, depth=3, light=1.4, drop=0)
    wick = ellipse(0, 10, 4.5, 3, BRASS) + stroke([(0, 8), (0, 3)], IRON, 1.6)
    gleam = stroke("M-5 -8Q-8.5 -3 -7.5 3", IVORY, 1.6, 0.8)
    hood = patch(symmetric("M0 -23L4 -23L5 -19Q10 -18 12 -13L0 -14"), colour)
    tank = patch(symmetric("M0 14L10 14Q13 17 12.5 21Q6 23 0 23"), colour)
    hook = stroke(oval(0, -25, 2.8), IRON, 1.4, closed=True)
    return place(ellipse(3, 4, 15, 20, SHADOW, 0.2) + hook + globe + wick + gleam
                 + stroke(ring, shade(colour, 0.4), 1.9, closed=True) + hood + tank, LAMP_X, LAMP_Y)


def hanging_lamp():
    """A bowl of palm oil on chains, for the opening opposite the lantern."""
    chains = stroke([(-9, 13), (0, -20), (9, 13)], shade(BRASS, 0.35), 0.9) + dot(0, -20, 1.5, BRASS)
    bowl = patch("M-11 13L11 13Q9 21 0 21Q-9 21 -11 13Z", BRASS) + stroke([(-11, 13), (11, 13)], tint(BRASS), 1.5)
    return place(chains + stroke([(0, 12), (0, 8)], IVORY, 1.4) + bowl, -LAMP_X, LAMP_Y)
