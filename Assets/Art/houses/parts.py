"""Walls, openings and the swept ground before them."""

from kit.cloth import cloth, grain, patch
from kit.colour import DOORWAY, IVORY, SHADOW, shade, tint
from kit.geometry import arc, arch, box, moved, trace
from kit.motifs import diamond
from kit.svg import clip, contact_shadow, fade, fill, glow, stroke

from .lamps import LAMP_X, hanging_lamp

STONE = "#B39C7A"
EAVE_SHADE = "#24101C"


def yard(chance):
    """The house's shadow, and the marks of the broom. It is all sheer, since those who pass behind show through."""
    sweeps = "".join(stroke(arc(chance.uniform(-70, 70), chance.uniform(8, 20), 20, 7, 30, 150, 8), IVORY, 1, 0.2)
                     for _ in range(12))
    return (glow(0, 6, 114, 29, "#FFE2B0", 0.3, ((0, 1), (0.75, 0.8), (1, 0))) + sweeps
            + stroke(arc(0, 2, 108, 29, 0, 180), IVORY, 1.2, 0.3, "4 5") + contact_shadow(8, -12, 106, 32, 0.6))


def eave_shadow(y, depth=24):
    """What a roof whose edge is at `y` casts on the wall."""
    return fade(box(-110, y - 40, 220, depth + 40), (0, y), (0, y + depth),
                ((0, EAVE_SHADE, 0.55), (0.5, EAVE_SHADE, 0.3), (1, EAVE_SHADE, 0)))


def wall(chance, shape, colour, pattern="", depth=11, **options):
    """Plaster, uneven from the hand that spread it."""
    stains = "".join(glow(chance.spread(80), -chance.uniform(0, 150), 30, 18, tone, 0.4)
                     for tone in (shade(colour, 0.25), tint(colour, 0.3)) * 5)
    return cloth(shape, colour, pattern=stains + grain(chance, -90, -170, 180, 175, colour, 150) + pattern,
                 depth=depth, light=2, **options)


def plinth(colour, height=15):
    """The band of darker paint that takes the rain's splashes."""
    return fill(box(-100, -height, 200, height + 10), colour)


def bare_bricks(x, y, colour):
    """A place where the plaster has fallen."""
    hole = moved(trace("M-3 3Q0 -6 11 -3Q25 -4 22 8Q6 16 0 9Z"), x, y)
    bricks = "".join(fill(box(x + column * 10 - row % 2 * 5, y - 4 + row * 5.5, 8.8, 4.3), colour)
                     for row in range(4) for column in range(3))
    return fill(hole, shade(colour, 0.5)) + clip(hole, bricks)


def steps(x, width, colour=STONE, y=0):
    return (patch(box(x - width / 2 - 5, y + 5, width + 10, 7), shade(colour, 0.12), light=2)
            + patch(box(x - width / 2, y - 1, width, 7), colour, light=2))


def opening(shape, top, foot, inside=""):
    """The dark of a room."""
    return fade(shape, (0, top), (0, foot), ((0, DOORWAY, 1), (1, "#4A2622", 1))) + clip(shape, inside)


def curtain(left, top, foot, colour, motif):
    """A length of printed cloth, tied back against the left jamb."""
    tie = top + (foot - top) * 0.62
    prints = "".join(diamond(left + 3 + row % 2 * 5, top + 5 + row * 7, 2.2, 3, motif) for row in range(12))
    drape = (f"M{left} {top}L{left + 15} {top}Q{left + 13} {tie - 16} {left + 5} {tie}"
             f"Q{left + 11} {tie + 12} {left + 11} {foot}L{left} {foot}Z")
    return patch(drape, colour, pattern=prints) + stroke([(left, tie), (left + 5, tie)], IVORY, 2)


def lamp_door(frame, drape=None, *, arched=False, foot=0, top=-82, width=36):
    """The doorway opposite the lantern. `drape` is the two colours of its curtain."""
    def shape(margin):
        wide, high = width + 2 * margin, foot - top + margin
        return arch(-LAMP_X, foot, wide, high) if arched else box(-LAMP_X - wide / 2, foot - high, wide, high)

    inside = hanging_lamp() + (curtain(-LAMP_X - width / 2, top, foot, *drape) if drape else "")
    return (cloth(shape(6), frame, depth=1.5, light=1, stitch=2.8, thread=shade(frame, 0.5), wobble=0.3)
            + opening(shape(0), top, foot, inside))


def shutter(left, top, width, height, colour):
    slats = "".join(stroke([(left + 2.2, top + down), (left + width - 2.2, top + down)], shade(colour, 0.55), 1.1)
                    for down in range(4, round(height) - 2, 3))
    return patch(box(left, top, width, height), colour, pattern=slats, depth=1.4)


def window(x, sill, width, height, colour, *, frame=IVORY, arched=False, inside=""):
    """A window with its louvred shutters thrown open; with no `colour` it has none."""
    def shape(margin):
        wide, high = width + 2 * margin, height + margin
        return arch(x, sill, wide, high) if arched else box(x - wide / 2, sill - high, wide, high)

    leaf, hinge = width * 0.46, sill - height + (width * 0.35 if arched else 0)
    shutters = "".join(shutter(left, hinge, leaf, sill - hinge, colour)
                       for left in (x - width / 2 - leaf, x + width / 2) if colour)
    return (patch(shape(3), frame, depth=1) + opening(shape(0), sill - height, sill, inside) + shutters
            + patch(box(x - width / 2 - 5, sill, width + 10, 3.5), frame, depth=1))


def ledge(half_width, y, height, colour, pattern=""):
    """A cornice or a floor slab across the front, with its shadow."""
    return (fill(box(3 - half_width, y + height, 2 * half_width - 6, 4), SHADOW, 0.22)
            + patch(box(-half_width, y, 2 * half_width, height), colour, pattern=pattern, light=1.3))
