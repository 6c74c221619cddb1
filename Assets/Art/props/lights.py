"""Small things that shine in the dark. Each carries its own halo."""

from kit.colour import LAMP
from kit.geometry import symmetric
from kit.svg import dot, fill, glow

WHITE_HOT = "#FFFDF0"
HALO = (0, 1), (0.2, 0.62), (0.4, 0.22), (0.7, 0.05), (1, 0)


def lamp_flame():
    """What burns in a house's lantern, centred on its glass."""
    tongue = symmetric("M0 -15Q3 -7 7 -1Q10 10 0 11")
    return (glow(0, 0, 62, 62, "#FFB43C", 0.85, HALO) + dot(0, 0, 15, LAMP) + glow(0, 1, 17, 17, WHITE_HOT)
            + fill(tongue, WHITE_HOT))

