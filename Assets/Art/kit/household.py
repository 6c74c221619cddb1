"""The things of a courtyard and of a landing place. Each stands on (x, y)."""

from .cloth import cloth, patch
from .colour import DOORWAY, GREEN, IVORY, LATERITE, RED, STRAW, WOOD, YELLOW, shade, tint
from .foliage import leaf
from .geometry import arc, box, curve, ribbon, symmetric, trunk
from .motifs import triangles, zigzag
from .svg import contact_shadow, dot, ellipse, fill, place, stroke

TIMBER = "#8A5E36"


def jar(x, y, scale=1, colour=LATERITE):
    """A water jar, 28 high."""
    body = patch(symmetric("M0 -27L8.5 -27L6.5 -23C19 -17 15 1 0 1"), colour, depth=5, light=1.3,
                 pattern=zigzag(arc(0, -15, 15, 4, 180, 0), 5, 4, IVORY, 1.2))
    mouth = ellipse(0, -27, 9, 3.3, tint(colour)) + ellipse(0, -27, 6.6, 2, DOORWAY)
    return place(contact_shadow(2, 0, 17, 6) + body + mouth, x, y, scale)


def mortar(x, y, scale=1):
    """A yam mortar with its pestle left in it."""
    body = patch(symmetric("M0 -24L11 -24Q12 -11 5 -7L9 0Q5 2 0 2"), TIMBER, depth=4,
                 pattern=stroke(arc(0, -18, 12, 3, 0, 180), STRAW, 1.2))
    return place(contact_shadow(2, 0, 15, 5) + body + ellipse(0, -24, 11, 3.6, tint(TIMBER))
                 + ellipse(0, -24, 8, 2.2, DOORWAY) + stroke([(-1, -25), (7, -54)], STRAW, 3.2), x, y, scale)


def basin(x, y, colour, load, scale=1):
    """An enamel basin, heaped with fruit of the colour `load`."""
    heap = "".join(dot(across, up, 3.9, shade(load)) + dot(across - 0.5, up - 0.6, 3.2, load)
                   for across, up in ((0, -18), (-5, -15), (5, -15), (-10, -11), (-3, -11), (3, -11), (10, -11)))
    bowl = patch("M-17 -11Q0 -6 17 -11L11 0Q0 3 -11 0Z", colour, depth=3) + stroke("M-17 -11Q0 -6 17 -11", IVORY, 1.8)
    return place(contact_shadow(2, 0, 19, 6) + heap + bowl, x, y, scale)


def potted_plant(x, y, scale=1, flower=RED):
    leaves = "".join(leaf(0, -12, angle, length, 8, tint(GREEN, 0.04 * index), 0.15) for index, (angle, length)
                     in enumerate(((-95, 30), (-125, 27), (-58, 28), (-158, 21), (-24, 22), (-80, 19))))
    flowers = "".join(dot(*at, 3, flower) + dot(*at, 1.1, YELLOW) for at in ((-8, -29), (7, -33), (11, -21)))
    pot = patch([(-9, -14), (9, -14), (6, 0), (-6, 0)], LATERITE, depth=3) + stroke([(-9, -14), (9, -14)], IVORY, 2)
    return place(contact_shadow(2, 0, 13, 5) + leaves + flowers + pot, x, y, scale)


def pole(foot, top, width=5, colour=TIMBER, bow=0):
    """A rough length of wood, its middle pushed sideways by `bow`."""
    middle = (foot[0] + top[0]) / 2 + bow, (foot[1] + top[1]) / 2
    return patch(ribbon(curve([foot, middle, top], 8), width, lambda along: trunk(along / 2)), colour, depth=width / 3)


def paling(chance, left, right, y, height=34):
    """A short fence of tied sticks."""
    sticks = "".join(pole((x, y + chance.spread(1)), (x + chance.spread(2), y - height * chance.uniform(0.8, 1.1)),
                          4.4, tint(TIMBER, chance.uniform(0, 0.3))) for x in range(left, right, 5))
    return sticks + "".join(stroke([(left - 2, y - height * at), (right - 2, y - height * at + 1)], STRAW, 1.5)
                            for at in (0.25, 0.62))


def paddle(x, y, angle, scale=1):
    """A leaf-bladed paddle, 70 long, blade upward."""
    blade = patch(symmetric("M0 -72Q11 -54 1.5 -40L1.5 0L0 0"), STRAW, pattern=fill(box(-9, -59, 18, 5), RED))
    return place(blade, x, y, scale, angle)


def dugout(colour, trim, cargo=""):
    """A canoe 180 long, centred on its water line. The cargo is drawn between its two sides."""
    gunwale = "M-90 -27C-50 -4 50 -4 90 -29"
    hold = patch("M-90 -27C-45 -37 45 -38 90 -29C50 0 -50 0 -90 -27Z", shade(TIMBER, 0.5), light=2.6, rim=STRAW)
    thwarts = "".join(stroke([(x + 3, -31), (x, -12)], TIMBER, 5) for x in (-48, -4, 44))
    strake = curve([(-84, -11), (-48, 8), (48, 8), (84, -12)])
    side = cloth(gunwale + "C74 -6 56 8 0 8C-56 8 -74 -6 -90 -27Z", colour, stitch=0, depth=4, wobble=0.2,
                 pattern=triangles(strake, 15, 9, trim) + stroke(strake, shade(WOOD), 1.2))
    return hold + thwarts + cargo + side + stroke(gunwale, tint(colour, 0.55), 2.4)
