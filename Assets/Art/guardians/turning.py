"""A body of revolution seen from a little above.

A place on it is a radius, a height above the ground and a bearing: 0 is to the right, 90 faces the viewer.
"""

from dataclasses import dataclass

from kit.geometry import bezier, cos, heading, lerp, sin
from kit.svg import place

SQUASH = 0.4  # how flat a level circle looks


def project(radius, height, bearing):
    return radius * cos(bearing), radius * SQUASH * sin(bearing) - height


def near_side(radius, height, steps=24):
    """The visible half of a level circle, from left to right."""
    return [project(radius, height, lerp(180, 0, step / steps)) for step in range(steps + 1)]


def sleeve(profile, steps=8):
    """The visible side of the surface swept by a Bézier profile of (radius, height), from its top to its hem."""
    rings = [bezier(profile, step / steps) for step in range(steps + 1)]
    right = [project(*ring, 0) for ring in rings[1:-1]]
    return near_side(*rings[0]) + right + near_side(*rings[-1])[::-1] + [(-x, y) for x, y in reversed(right)]


def sewn_on(profile, down, bearing, drawing):
    """A small flat drawing lying on that surface, `down` of the way to its hem; nothing when it is round the back."""
    if sin(bearing) < 0.12:
        return ""
    spot, below = (project(*bezier(profile, amount), bearing) for amount in (down, down + 0.01))
    return place(drawing, *spot, (sin(bearing) ** 0.7, 1), (heading(spot, below) - 90) * 0.8)


@dataclass(frozen=True)
class Turn:
    """How far the body has turned. A guardian is alike front and back, so its frames need only cover half a turn."""

    angle: float = 0

    @classmethod
    def of_frame(cls, frame, frames):
        return cls(-180 * frame / frames)

    def bearings(self, count, offset=0):
        """Where an even number of evenly spread things now stand, the farthest first."""
        return sorted(((self.angle + offset + 360 * index / count) % 360 for index in range(count)), key=sin)

    def pair(self):
        """Bearings for two things that stand side by side. They only rock: seen edge-on they would make a spike."""
        return sorted((32 * self.wave(), 180 + 32 * self.wave()), key=sin)

    def wave(self, offset=0):
        """From -1 to 1 and back, once in a loop of frames."""
        return sin(2 * self.angle + offset)
