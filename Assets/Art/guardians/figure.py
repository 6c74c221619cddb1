"""A guardian put together: standing, and fallen in a heap."""

from dataclasses import dataclass, replace
from typing import Callable

from kit.chance import Chance
from kit.cloth import patch
from kit.colour import shade, tint
from kit.geometry import arc, polar, spindle
from kit.motifs import cowrie
from kit.straw import strand
from kit.svg import contact_shadow, place, stroke

from .turning import Turn, near_side, project, sewn_on, sleeve

# Every guardian has its head here, so that any cap fits any of them.
BROW = 141
HEAD_RADIUS = 18
HEAD_TOP = 162


@dataclass(frozen=True)
class Guardian:
    id: str
    layers: tuple  # skirts and trimmings, from the lowest to the highest
    head: str  # colour of the woven crown
    band: str
    crest: Callable  # draws, for a turn, what stands on the head; its origin is the top of the head


def dome(radius, height):
    """The outline of a round crown that sits on the brow."""
    return arc(0, -BROW, radius, height, 180, 360, 20) + near_side(radius, BROW)[::-1]


def _head(guardian, turn):
    rise = HEAD_TOP - BROW
    weave = ""
    for row, (radius, height) in enumerate(((17.5, 4), (16, 8.5), (13.5, 13), (9.5, 17))):
        weave += stroke(near_side(radius, BROW + height), shade(guardian.head, 0.45), 0.8)
        for bearing in turn.bearings(10, row * 18)[5:]:
            x, y = project(radius, BROW + height, bearing)
            weave += stroke([(x, y + 1.2), (x * 1.05, y + 3.2)], tint(guardian.head, 0.55), 1.3)
    band = ((HEAD_RADIUS + 0.5, BROW + 1), (HEAD_RADIUS + 2, BROW - 6))
    return (patch(dome(HEAD_RADIUS, rise), guardian.head, pattern=weave, depth=5, light=1.2)
            + patch(sleeve(band), guardian.band, depth=3, drop=0.5)
            + "".join(sewn_on(band, 0.5, bearing, cowrie(0, 0, 0.85)) for bearing in turn.bearings(10)))


def _body(layers, seed, turn):
    parts = [layer.layers((seed, index), turn) for index, layer in enumerate(layers)]
    return "".join(behind for behind, _ in parts) + "".join(before for _, before in parts)


def standing(guardian, turn):
    return (_body(guardian.layers, guardian.id, turn) + place(guardian.crest(turn), 0, -HEAD_TOP)
            + _head(guardian, turn))


def heap(guardian):
    """Nobody is inside: the skirts lie on one another, and the head has rolled to one side."""
    chance = Chance("heap", guardian.id)
    skirts = [layer for layer in guardian.layers if hasattr(layer, "dye")]
    drawing = contact_shadow(0, 5, 88, 38)
    for _ in range(46):
        x, y = polar((0, 0), chance.uniform(0, 360), chance.uniform(52, 74))
        start = x, y * 0.45 + 3
        direction = chance.choice((0, 180)) + chance.spread(40)
        drawing += strand([start, polar(start, direction + chance.spread(30), 8), polar(start, direction, 16)], 1.7,
                          chance.choice(skirts).dye(chance.random()), profile=spindle)
    slumps = ((((24, 18), (48, 14), (68, 0)), 24, 0, 0), (((10, 30), (34, 28), (50, 10)), -34, -5, -4),
              (((0.5, 40), (18, 42), (33, 22)), 46, -9, 6))
    for skirt, (profile, sweep, x, lean) in zip((skirts[0], skirts[1], skirts[-1]), slumps):
        fallen = replace(skirt, profile=profile, sweep=sweep, ripple=2, ragged=0.22)
        drawing += place(_body([fallen], guardian.id, Turn(sweep)), x, angle=lean)
    head = place(guardian.crest(Turn()), 0, -HEAD_TOP) + _head(guardian, Turn())
    return (drawing + contact_shadow(38, 16, 28, 13) + place(place(head, 0, BROW), 34, 8, 0.8, 34)
            + cowrie(-46, 33, 1.1, 50) + cowrie(-31, 38, 1, -20) + cowrie(58, 31, 1.1, -70))
