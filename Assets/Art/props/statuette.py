"""The little wood carving that is found under the straw when a guardian falls."""

from kit.cloth import patch
from kit.colour import IVORY, LAMP, RED, TEAL, YELLOW, shade, tint
from kit.geometry import arc, oval, symmetric
from kit.motifs import beads, cowrie, triangles, zigzag
from kit.svg import contact_shadow, ellipse, glow, mirrored, stroke

IROKO = "#B4733C"
CUT = shade(IROKO, 0.68)


def _carved(shape, pattern="", colour=IROKO):
    return stroke(shape, CUT, 2, closed=True) + patch(shape, colour, pattern=pattern, depth=3.5, light=1.2, wobble=0)


def _head():
    braids = mirrored(stroke("M0 -110L0 -92M4 -109Q9 -102 8 -92M8 -107Q15 -100 14 -90", tint(CUT, 0.3), 1))
    features = mirrored(stroke("M3.5 -81Q7.5 -77.5 11.5 -81", CUT, 1.3)
                        + stroke("M12 -85Q4 -89 1.6 -82L2.2 -74", CUT, 0.9))
    return (mirrored(_carved(oval(15.5, -80, 3, 5)))
            + _carved(symmetric("M0 -111C12 -111 18 -98 16 -86L0 -86"), braids, shade(IROKO, 0.5))
            + _carved(symmetric("M0 -94Q14 -94 15 -84C15 -72 8 -63 0 -63"),
                      features + stroke("M-2.2 -74L2.2 -74M-3 -69.5Q0 -68.3 3 -69.5", CUT, 1))
            + beads(arc(0, -88, 14.5, 6, 185, 355), 9, 1.7, [YELLOW, RED]))


def statuette():
    plinth = _carved(symmetric("M0 -10L21 -8L23 3Q14 9 0 9"), zigzag(arc(0, 1, 21, 5, 180, 0), 7, 4, IVORY, 1.1),
                     shade(IROKO, 0.25))
    wrapper = patch(symmetric("M0 -34L13 -36L17 -17Q9 -13 0 -13"), RED, depth=4,
                    pattern=triangles(arc(0, -17, 17, 4, 180, 0), 6, 6, [YELLOW]))
    arm = "M11 -60Q21 -60 22 -44Q22 -34 4 -35Q1 -38 4 -41Q15 -41 15 -45Q15 -50 11 -52Z"
    return (contact_shadow(0, 4, 32, 10) + glow(0, -56, 36, 58, LAMP, 0.45) + plinth + _carved(oval(0, -8, 21, 5.5))
            + mirrored(_carved("M2 -24L12 -24L11 -12L14 -6L2 -6Z"))
            + _carved(symmetric("M0 -68L5 -68L6 -62L14 -59Q10 -46 13 -30L0 -30")) + wrapper + mirrored(_carved(arm))
            + beads(arc(0, -62, 9, 9, 175, 5), 7, 1.8, [TEAL, IVORY]) + cowrie(0, -49) + _head()
            + ellipse(-7, -89, 3, 1.2, IVORY, 0.25))
