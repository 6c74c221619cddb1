"""Pictures for the library's pages whose subject never appears in a night."""

from kit.cloth import cloth, patch
from kit.colour import INDIGO, IVORY, LAMP, RED, STRAW, TRANCE, WALL, WOOD, YELLOW, shade, tint
from kit.geometry import arc, box, oval, polar
from kit.motifs import beads, cowrie, triangles, zigzag
from kit.svg import dot, fill, glow, mirrored, place, stroke


def cowries():
    """A string of shells round three large ones."""
    string = "".join(cowrie(*polar((0, 0), turn, 70), 3.6, turn + 90) for turn in range(0, 360, 24))
    heart = "".join(cowrie(*polar((0, 0), turn, 25), 6.2, turn + 90) for turn in (-90, 30, 150))
    return cloth(oval(0, 0, 92), INDIGO, stitch=5) + stroke(oval(0, 0, 70), RED, 3, closed=True) + string + heart


def thunder_axe():
    """The double axe, between two bolts."""
    bolt = fill([(52, 4), (76, 4), (64, 32), (80, 32), (44, 88), (54, 46), (40, 46)], YELLOW)
    blade = cloth([(8, -56), (62, -86)] + arc(48, -46, 28, 46, -58, 58) + [(62, -6), (8, -36)], RED, thread=IVORY)
    side = bolt + blade + zigzag([(52, -68), (52, -24)], 4, 8, IVORY, 2.4)
    return (glow(0, 0, 96, 96, LAMP, 0.2) + mirrored(side)
            + cloth(box(-8, -70, 16, 160), WALL, stitch=0) + patch(oval(0, -46, 15), STRAW) + cowrie(0, -46, 2.4)
            + "".join(beads([(-8, y), (8, y)], 4, 3, [RED, IVORY]) for y in (-16, -9, 62, 69)))


def fa_tray():
    """The diviner's tray, with a sign traced in its powder."""
    sign = "".join(stroke([(x + shift, y - 6), (x + shift, y + 6)], WOOD, 4)
                   for x, counts in ((-20, (1, 2, 2, 1)), (20, (2, 1, 1, 1)))
                   for y, count in zip((-33, -11, 11, 33), counts) for shift in ((0,), (-5, 5))[count - 1])
    return (cloth(oval(0, 0, 92), WALL, stitch=4) + triangles(arc(0, 0, 67, 67, steps=96), 24, 15, [WOOD, RED])
            + fill(oval(0, 0, 67), shade(WALL, 0.4)) + patch(oval(0, 0, 62), tint(STRAW, 0.55)) + sign)


def fireflies():
    swarm = ((0, 4, 1.5), (-48, -36, 1.1), (44, -48, 0.9), (56, 26, 1.1), (-42, 50, 0.9), (14, 64, 0.7))
    light = "#D8F070"
    wing = place(fill(oval(11, 0, 11, 4.5), tint(TRANCE, 0.6), 0.75), 0, -10, angle=-20)
    fly = (glow(0, 0, 32, 32, light, 0.6) + mirrored(wing) + dot(0, 0, 7, tint(light, 0.5))
           + dot(0, -10, 4.5, WOOD))
    return "".join(place(fly, x, y, scale=size, angle=x * 0.6) for x, y, size in swarm)
