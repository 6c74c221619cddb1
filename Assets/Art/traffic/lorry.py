"""The cotton lorry of Parakou, loaded far above its sides, seen from above and from either end."""

from kit.chance import Chance
from kit.cloth import cloth, patch
from kit.colour import INDIGO, IVORY, RED, SHADOW, TEAL, YELLOW, shade, tint
from kit.geometry import box, curve
from kit.motifs import diamond, triangles
from kit.svg import dot, fill, glow, mirrored, stroke

from .parts import IRON, bale, beam, headlamp, rounded


def _undercarriage():
    shadow = "".join(fill(rounded(-62 - blur, -136 - blur, 128 + 2 * blur, 278 + 2 * blur, 24), SHADOW, 0.2)
                     for blur in (0, 4, 8))
    return shadow + mirrored("".join(patch(rounded(42, y, 20, 38, 7), IRON) for y in (-108, -62, 104)))


def _load(top, bottom):
    """The painted body, and the sacks roped down on it."""
    chance = Chance("lorry", top)
    rows = range(top + 8, bottom - 14, 25)
    sacks = "".join(bale(chance, x + chance.spread(3), y - (12 if x == 0 else 0), 22)
                    for y in rows for x in (-33, 33, 0))
    ropes = "".join(stroke(curve([(-56, y + 14), (-40, y - 22), (40, y - 22), (56, y + 14)]), colour, 2.4)
                    for y, colour in zip(rows[1::2], (RED, INDIGO, RED, INDIGO)))
    return cloth(rounded(-57, top, 114, bottom - top, 6), TEAL) + sacks + ropes


def _board(top, height):
    """A panel of the body, as the sign painter left it."""
    pattern = (triangles([(-57, top + height), (57, top + height)], 9, 11, [YELLOW, IVORY])
               + "".join(diamond(x, top + height / 2 - 5, 8, 7, IVORY) + dot(x, top + height / 2 - 5, 2.4, TEAL)
                         for x in (-36, -12, 12, 36)))
    return cloth(box(-57, top, 114, height), RED, pattern=pattern)


def _cab_roof(top):
    return cloth(rounded(-47, top, 94, 44, 13), tint(YELLOW, 0.15), pattern=fill(box(-9, top, 18, 44), RED))


def coming():
    windscreen = patch(rounded(-40, 66, 80, 27, 5), INDIGO, pattern=stroke("M-26 96L-10 62M-14 96L2 62", IVORY, 4, 0.3))
    grille = patch(rounded(-21, 103, 42, 22, 4), IRON,
                   pattern="".join(stroke([(x, 104), (x, 124)], IVORY, 1.6) for x in range(-15, 16, 6)))
    wing_mirror = stroke("M48 80L60 76", IRON, 2.5) + patch(rounded(57, 66, 8, 17, 3), shade(IVORY))
    return (mirrored(beam(34, 90, 87, 205)) + _undercarriage() + _load(-168, 14) + _board(-4, 36)
            + mirrored(wing_mirror) + cloth(rounded(-50, 50, 100, 82, 10), YELLOW) + _cab_roof(20)
            + windscreen + grille + patch(rounded(-55, 126, 110, 11, 5), RED) + mirrored(headlamp(35, 112)))


def leaving():
    tail_lamp = glow(44, 131, 20, 20, RED) + dot(44, 131, 4.5, tint(RED, 0.45))
    return (mirrored(beam(34, -120, -87, 205)) + _undercarriage() + cloth(rounded(-50, -160, 100, 60, 10), YELLOW)
            + _cab_roof(-176) + _load(-118, 96) + _board(80, 44) + patch(rounded(-55, 125, 110, 11, 5), IRON)
            + mirrored(tail_lamp))
