"""The band, seated on stools and turned to the right. Each is drawn with its hands up, or as they strike."""

from figures.limbs import limb
from kit.cloth import cloth, patch
from kit.colour import INDIGO, IVORY, RED, STRAW, WOOD, YELLOW, shade, tint
from kit.geometry import arc, oval, symmetric
from kit.motifs import beads, cowrie, triangles, zigzag
from kit.svg import ellipse, mirrored, place, stroke

from . import folk
from .folk import SKINS

CANVAS = (-62, -152, 70, 16)
LEFT_SHOULDER, RIGHT_SHOULDER = (-22, -78), (10, -78)
IRON = "#8C94A8"


def _seated(skin, headwear, colour, motif, lower, striking):
    stool = patch(symmetric("M0 -30L27 -34L25 -25L12 -22L20 -2L0 -2"), tint(WOOD, 0.12))
    leg = (limb([(27, -30), (26, -16), (24, -2)], 12, 8, skin) + patch(oval(28, 0, 9, 4.2), skin)
           + stroke([(20, -7), (28, -7)], YELLOW, 2.2) + limb([(4, -36), (22, -38), (29, -20)], 21, 16, lower))
    trunk = folk.printed(symmetric("M0 -81L7 -86L19 -83L19 -32L0 -28"), colour, motif)
    head = place(folk.head(skin, headwear, striking, 2), 1 + 2 * striking, -101 + 2 * striking, 1.05,
                 8 if striking else -3)
    necklace = beads(arc(0, -85, 10, 12, 170, 10), 8, 1.9, (IVORY, RED))
    return place(stool + mirrored(leg) + head + trunk + necklace, -6)


def _drum():
    """Standing on the origin, with its pegs and cords."""
    carving = (stroke("M-22 -24Q0 -16 22 -24", RED, 13) + triangles(arc(0, -20, 20, 5, 180, 0), 6, 10, (IVORY, YELLOW))
               + zigzag([(-14, -2), (14, -2)], 5, 5, YELLOW, 1.3))
    shell = cloth(symmetric("M0 -56L18 -56Q25 -30 11 -7L15 1Q8 5 0 5"), "#9A5428", pattern=carving, stitch=0, depth=7)
    cords = "".join(stroke([(x - 4, -50), (x * 1.1, y), (x + 4, -50)], IVORY, 1.1)
                    + stroke([(x * 1.1, y), (x * 1.3, y - 2)], WOOD, 3.6)
                    for x, y in ((-15, -38), (-5, -35), (5, -35), (15, -38)))
    return (shell + cords + ellipse(0, -54, 20, 8, shade(STRAW, 0.4)) + patch(oval(0, -57, 19, 7), tint(STRAW, 0.55))
            + ellipse(0, -57, 8, 2.8, STRAW))


def drummer(striking):
    skin, colour = SKINS[2], IVORY
    left = ((-18, -58), (8, -54)) if striking else ((-40, -76), (-30, -101))
    right = ((33, -76), (41, -99)) if striking else ((32, -70), (26, -54))
    return (_seated(skin, folk.soft_cap(RED), colour, folk.stripes(RED), INDIGO, striking)
            + place(_drum(), 16, 7, angle=5)
            + folk.arm([LEFT_SHOULDER, *left], skin, colour) + folk.arm([RIGHT_SHOULDER, *right], skin, colour))


def bell_player(striking):
    skin, colour = SKINS[0], "#2E9C8A"
    cone = (patch(symmetric("M0 0L2 0Q4 -16 10 -38Q5 -41 0 -41"), IRON, depth=4)
            + ellipse(0, -39, 8.5, 2.4, shade(IRON, 0.7)))
    bells = place(cone, 0, 0, 0.72, 26) + place(cone, angle=-6) + stroke([(0, 8), (0, -2)], RED, 4)
    elbow, hand, angle = ((-16, -56), (6, -62), 58) if striking else ((-36, -62), (-32, -84), -12)
    stick = place(stroke([(0, 5), (0, -34)], tint(STRAW, 0.2), 3), *hand, angle=angle)
    return (_seated(skin, folk.soft_cap(YELLOW), colour, folk.lozenges(YELLOW), shade(RED, 0.1), striking)
            + place(bells, 38, -62, angle=6 * striking) + folk.arm([RIGHT_SHOULDER, (22, -58), (38, -60)], skin, colour)
            + stick + folk.arm([LEFT_SHOULDER, elbow, hand], skin, colour))


def _rattle():
    """A calabash in a net of cowries, about the middle of its belly."""
    net = "".join(zigzag([(-20, y), (20, y)], 5, 7, WOOD, 0.8) for y in (-4, 3, 10, 17))
    net += "".join(cowrie(x + row % 2 * 4, y, 0.85) for row, y in enumerate((-5, 3, 11)) for x in range(-16, 17, 8))
    return (patch(symmetric("M0 -32L5 -32L5 -17C24 -11 22 18 0 18"), "#E0962E", pattern=net, depth=4)
            + stroke([(-5, -17), (5, -17)], RED, 3))


def rattle_player(striking):
    skin, colour = SKINS[1], "#D8487E"
    gourd, angle = ((14, -50), -55) if striking else ((36, -84), -20)
    left = ((-30, -58), (-9, -62)) if striking else ((-10, -60), (19, -76))
    right = ((32, -64), (31, -46)) if striking else ((34, -62), (50, -73))
    return (_seated(skin, folk.headtie(YELLOW), colour, folk.suns(YELLOW), "#7C42B0", striking)
            + folk.arm([RIGHT_SHOULDER, *right], skin, colour) + place(_rattle(), *gourd, angle=angle)
            + folk.arm([LEFT_SHOULDER, *left], skin, colour))


BAND = {"drummer": drummer, "bell-player": bell_player, "rattle-player": rattle_player}
