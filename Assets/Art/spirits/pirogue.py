"""The thief's dugout, modelled in the round so that it can point any way."""

from kit.colour import IVORY, RED, YELLOW, shade, tint
from kit.geometry import cos, lerp, sin
from kit.svg import clip, fill, stroke

HULL = "#8A5430"
FOAM = "#9FD4EC"
HALF_LENGTH = 100
HALF_BEAM = 24
GROUND_SQUASH = 0.55
STATIONS = 28  # cross-sections from stern to bow


def _beam(along):
    return HALF_BEAM * (1 - abs(along) ** 2.3)


def _sheer(along):
    return 13 + 15 * abs(along) ** 3


def heading(angle):
    """The boat turned that many degrees from side-on, its right end going away from the viewer."""
    def project(along, across, height):
        x = along * HALF_LENGTH
        return x * cos(angle) + across * sin(angle), (across * cos(angle) - x * sin(angle)) * GROUND_SQUASH - height

    def on_side(along, side, up):
        """`up` runs from the water line (0) to the gunwale (1)."""
        return project(along * lerp(0.8, 1, up), side * _beam(along) * lerp(0.8, 1, up), lerp(-5, _sheer(along), up))

    stations = [lerp(-1, 1, index / STATIONS) for index in range(STATIONS + 1)]

    def ring(up):
        return [on_side(at, 1, up) for at in stations] + [on_side(at, -1, up) for at in reversed(stations)]

    wash = [(x * 1.16, y * 1.14 + 1) for x, y in ring(0)]
    drawing = fill(wash, "#0A1430", 0.4) + stroke(wash, FOAM, 1.6, 0.55, "16 7 5 9", closed=True)
    for step in range(41):
        tone = shade(HULL, 0.5 - 0.5 * step / 40)
        drawing += fill(ring(step / 40), tone) + stroke(ring(step / 40), tone, 1.5, closed=True)
    for side in (-1, 1) if angle > 70 else (1,):
        for index in range(2, STATIONS - 2, 2):
            drawing += fill([on_side(stations[index + step], side, up) for step, up in ((0, 0.8), (1, 0.3), (2, 0.8))],
                            IVORY if index % 4 else YELLOW)
    floor = fill(ring(0.35), shade(HULL, 0.68)) + stroke([project(at, 0, 1) for at in (-0.8, 0.8)], HULL, 0.8, 0.5)
    thwarts = "".join(fill([on_side(at + step, side, 0.9) for step, side in ((0, -1), (0, 1), (0.09, 1), (0.09, -1))],
                           tint(HULL, 0.3)) for at in (-0.58, 0.49))
    return (drawing + fill(ring(1), shade(HULL, 0.42)) + clip(ring(1), floor + thwarts)
            + stroke(ring(1), RED, 3.6, closed=True) + stroke(ring(1.04), tint(HULL, 0.6), 1.4, closed=True))
