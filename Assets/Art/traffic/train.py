"""The night train of Bohicon, heading right: a diesel engine, a coach and a wagon of cotton."""

from kit.chance import Chance
from kit.cloth import cloth, patch
from kit.colour import IVORY, LAMP, LATERITE, RED, SHADOW, TEAL, YELLOW, shade, tint
from kit.geometry import arch, box, oval
from kit.motifs import star, triangles, zigzag
from kit.svg import contact_shadow, dot, fill, glow, place, stroke

from .parts import GLARE, IRON, bale, beam, headlamp, rounded

ENGINE = "#2E7A4E"
ROOF = "#8C8CA8"


def _chassis():
    """190 long, its wheels on y = 0."""
    wheels = "".join(patch(oval(x, -13, 13), IRON, rim=ROOF) + dot(x, -13, 7, shade(RED, 0.2))
                     + dot(x, -13, 2.4, YELLOW) for x in (-68, -39, 39, 68))
    return (contact_shadow(0, -2, 108, 22) + stroke("M-104 -25L90 -25", IRON, 6)
            + patch(box(-93, -31, 186, 14), IRON) + wheels)


def _window(x, top, width, height):
    return patch(rounded(x - width / 2, top, width, height, 4), LAMP, rim=GLARE) + glow(x, top + 12, 24, 24, LAMP, 0.4)


def _roof(left, width, top):
    return cloth(rounded(left, top, width, 26, 11), ROOF, depth=7)


def _engine():
    livery = fill(box(-100, -54, 200, 12), YELLOW) + triangles([(-96, -30), (98, -30)], 14, 11, [RED, IVORY])
    vents = "".join(stroke([(x, -86), (x, -64)], shade(ENGINE, 0.55), 3) for x in range(-78, -10, 9))
    fumes = "".join(glow(-52 - 30 * puff, -140 - 3 * puff, 20 + 5 * puff, 12 + 2 * puff, IVORY, 0.4 - 0.07 * puff)
                    for puff in range(5))
    return (fumes + _chassis() + patch(box(-48, -130, 14, 20), IRON, rim=ROOF) + _roof(-92, 110, -116)
            + cloth("M-93 -28L-93 -98L8 -98L8 -116L62 -116L72 -82Q96 -80 96 -58L96 -28Z", ENGINE,
                    pattern=livery + vents)
            + _roof(2, 66, -134) + _window(24, -103, 20, 24) + _window(50, -103, 20, 24)
            + fill(star(38, -66, 9, 5, 0.42), YELLOW) + patch("M84 -30L96 -30L106 -4L84 -4Z", RED) + headlamp(92, -68))


def _coach():
    livery = fill(box(-100, -104, 200, 44), tint(YELLOW, 0.45)) + zigzag([(-92, -40), (92, -40)], 14, 9, IVORY, 2.2)
    windows = "".join(_window(x, -93, 22, 26) for x in range(-68, 69, 34))
    passengers = "".join(fill(arch(x, -67, 16, 8), SHADOW, 0.8) + dot(x, -79, 5, SHADOW, 0.8) for x in (-66, 2, 32))
    return (_chassis() + cloth(box(-92, -104, 184, 76), RED, pattern=livery) + _roof(-96, 192, -124)
            + windows + passengers)


def _wagon():
    chance = Chance("wagon")
    rows = ((-108, (-42, 0, 42)), (-90, (-62, -21, 21, 62)), (-72, (-66, -33, 0, 33, 66)))
    load = "".join(bale(chance, x, y, 23) for y, row in rows for x in row)
    boards = "".join(stroke([(x, -70), (x, -28)], shade(LATERITE, 0.5), 3) for x in range(-60, 61, 30))
    return (_chassis() + load
            + cloth(box(-92, -68, 184, 40), LATERITE, pattern=boards + stroke("M-92 -48L92 -48", TEAL, 7))
            + glow(-94, -40, 14, 14, RED) + dot(-94, -40, 3.5, tint(RED, 0.4)))


def train():
    cars = place(_wagon(), -200) + _coach() + place(_engine(), 200)
    return beam(250, 0, 0, 210) + place(cars, 0, 26)
