"""The torches, and the rooster that ends the night."""

from kit.cloth import backed, cloth, patch
from kit.colour import DOORWAY, IVORY, LAMP, LATERITE, RED, YELLOW, shade
from kit.foliage import leaf
from kit.geometry import box, curve, oval, ribbon, symmetric
from kit.household import pole
from kit.motifs import beads, cowrie, triangles
from kit.svg import contact_shadow, dot, ellipse, fill, glow, place, stroke
from props.flame import flame as lamp_flame


def torch():
    """A clay bowl on a bound pole. The stage puts the flame 95 % of the canvas's height above the foot."""
    bowl = patch(symmetric("M0 -193L21 -193Q20 -173 5 -170L0 -170"), LATERITE, depth=5,
                 pattern=triangles([(-20, -180), (20, -180)], 6, 8, (IVORY, YELLOW)))
    bindings = "".join(patch(box(-5.5, y, 11, 6), colour) for y, colour
                       in ((-168, RED), (-162, IVORY), (-156, RED), (-92, YELLOW), (-86, RED)))
    streamers = (patch("M3 -160Q18 -150 15 -122L10 -128L6 -121Q10 -144 1 -154Z", RED)
                 + stroke([(-4, -158), (-9, -138)], IVORY, 0.9) + cowrie(-8, -144) + cowrie(-9, -136))
    stones = "".join(patch(oval(x, y, 7, 4.5), shade(LATERITE, 0.2)) for x, y in ((-8, -3), (8, -3), (0, 0)))
    return (contact_shadow(0, 0, 26, 6) + pole((0, 0), (0, -174), 7) + stones + streamers + bindings + bowl
            + ellipse(0, -193, 21, 4.5, shade(LATERITE, 0.1)) + ellipse(0, -193, 17, 3, DOORWAY))


def flame():
    tongues = "".join(place(lamp_flame(), side * 12, 4, (0.9, 1.05), side * 14, side < 0) for side in (-1, 1))
    return glow(0, -46, 70, 70, LAMP, 0.55) + tongues + place(lamp_flame(), 0, 6, (1.35, 1.7))


def rooster():
    """Crowing to the right; its feet are at the origin."""
    plumes = (((-44, -128), (-74, -84), RED), ((-54, -108), (-74, -58), "#33408C"), ((-54, -84), (-64, -36), IVORY),
              ((-44, -66), (-50, -26), RED))
    tail = "".join(patch(ribbon(curve([(-14, -46), bend, tip]), 15), colour) for bend, tip, colour in plumes)
    legs = "".join(stroke(f"M{x} -26L{x + 1} -2M{x - 6} 0L{x + 1} -2L{x + 10} 0", YELLOW, 3) for x in (-5, 8))
    body = cloth("M-26 -60Q-8 -54 6 -68L28 -72C42 -44 22 -20 0 -21Q-26 -26 -26 -60Z", IVORY)
    wing = "".join(leaf(12, -52 + 5 * row, 176 - 7 * row, 38 - 4 * row, 12, colour)
                   for row, colour in enumerate(("#FFFBE6", YELLOW, "#E8892E")))
    neck = patch("M3 -64Q10 -84 13 -104Q24 -116 33 -104Q30 -86 34 -62L27 -67L24 -56L18 -65L11 -56L9 -65Z", "#FFFBE6")
    comb = beads([(12, -110), (16, -118), (23, -121), (30, -117)], 4, 5.2, (RED,))
    beak = fill("M31 -110L47 -118L34 -104L47 -104L31 -99Z", "#F6D068")
    face = patch(oval(33, -93, 4, 7), RED) + dot(25, -105, 2, DOORWAY)
    return backed(tail + legs + body + wing + comb + beak + neck + face)
