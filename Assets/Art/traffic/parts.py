"""What the train and the lorry have in common."""

from kit.cloth import cloth, patch
from kit.colour import IVORY, LAMP, shade
from kit.geometry import oval, smooth
from kit.svg import dot, glow, place

IRON = "#2C2A3C"
COTTON = "#E4DCD0"
GLARE = "#FFF6D8"


def rounded(left, top, width, height, radius):
    """A box with soft corners."""
    right, bottom = left + width, top + height
    return (f"M{left + radius} {top}L{right - radius} {top}Q{right} {top} {right} {top + radius}"
            f"L{right} {bottom - radius}Q{right} {bottom} {right - radius} {bottom}L{left + radius} {bottom}"
            f"Q{left} {bottom} {left} {bottom - radius}L{left} {top + radius}Q{left} {top} {left + radius} {top}Z")


def bale(chance, x, y, size):
    """A plump sack of cotton."""
    corners = [(x + size * (across + chance.spread(0.1)), y + size * (down + chance.spread(0.08)))
               for across, down in ((-0.9, -0.6), (0, -0.76), (0.9, -0.6), (0.95, 0.55), (0, 0.7), (-0.95, 0.55))]
    return cloth(smooth(corners, closed=True), shade(COTTON, chance.uniform(0, 0.16)), thread="#9A7C68", drop=0.5)


def headlamp(x, y):
    return glow(x, y, 26, 26, LAMP, 0.9) + patch(oval(x, y, 8), IVORY) + dot(x, y, 6, GLARE)


def beam(x, y, angle, length):
    """The light that a headlamp throws ahead of it."""
    return place(glow(length / 2, 0, length / 2, length / 4, "#FFDC90", 0.34), x, y, angle=angle)
