"""The palms and the banana. Their crowns are open, so that a lamp behind one still shows."""

from kit.cloth import cloth, patch
from kit.colour import RED, SHADOW, YELLOW, mix, shade, tint
from kit.foliage import frond
from kit.geometry import bezier, cos, curve, heading, moved, oval, polar, ribbon, spindle, trunk
from kit.straw import strand
from kit.svg import contact_shadow, dot, fill, place, stroke

from .shrubs import undergrowth

DARK_FROND = "#4C8054"
FRONDS = ("#78B060", "#98C46C", "#88BA64")


def _stem(controls, width, colour, rings):
    """A trunk scarred by the fronds that it has dropped."""
    scars = ""
    for ring in range(1, rings):
        x, y = bezier(controls, ring / rings)
        lean = heading(bezier(controls, (ring - 0.5) / rings), (x, y)) + 90
        scars += place(stroke("M-14 -3Q0 5 14 -3", shade(colour, 0.45), 1.4), x, y, angle=lean)
    return (contact_shadow(8, 2, 48, 17)
            + cloth(ribbon(curve(controls, 24), width, trunk), colour, pattern=scars, depth=width / 4, stitch=0))


def _fronds(chance, top, angles, length, colours, **options):
    return "".join(frond(chance, *top, angle + chance.spread(6), length * chance.uniform(0.9, 1.05),
                         chance.choice(colours), **options) for angle in angles)


def oil_palm(chance, variant):
    top, bark = ((6, -156), (-4, -134))[variant], "#94693F"
    controls = [(0, 2), (-top[0] * 1.5, top[1] / 2), top]
    stubs = ""
    for row in range(9):
        x, y = bezier(controls, 0.5 + row * 0.055)
        stubs += "".join(patch([(x + side * 7 - 4, y), (x + side * 12, y - 14), (x + side * 7 + 4, y)],
                               tint(bark, 0.2 - 0.2 * side), depth=1, light=0)
                         for side in ((-1, 1, 0) if row % 2 else (-0.55, 0.55)))
    nuts = "".join(dot(top[0] + side + chance.gauss(0, 3.4), top[1] + 16 + chance.gauss(0, 4.2), 3,
                       chance.choice((RED, "#EE8434", "#EE8434", "#8A2420"))) for side in (-11, 11) for _ in range(26))
    return (_fronds(chance, top, (24, 156, -30, -150, -90, 56, 124), 78, (DARK_FROND,), width=3.4)
            + _stem(controls, 24, bark, 18) + stubs + nuts
            + _fronds(chance, top, (-6, -174, -48, -132, -72, -108), 88, FRONDS, width=3.4) + undergrowth(chance, 24))


def coconut(chance, variant):
    top = ((22, -192), (-14, -176))[variant]
    controls = [(0, 2), (top[0] * 1.9, -60), (top[0] * 1.4, -130), top]
    nuts = "".join(patch(oval(top[0] + x, top[1] + y, 6.5, 7.5), colour, depth=2.5)
                   for x, y, colour in ((-10, 10, "#B8B04E"), (10, 10, "#9A9A44"), (0, 16, "#D8B850")))
    leaflets = {"leaflets": 18, "width": 2.9, "droop": 0.62}
    return (_fronds(chance, top, (62,), 66, ("#B09050",), **leaflets)
            + _fronds(chance, top, (18, 162, -42, -138, -96, 130), 82, (DARK_FROND,), **leaflets)
            + _stem(controls, 18, "#B89468", 26)
            + _fronds(chance, top, (-16, -166, -62, -118), 94, FRONDS, **leaflets) + nuts + undergrowth(chance, 18))


def _torn_leaf(chance, angle, length, colour):
    """A banana leaf, split by the wind."""
    rib = curve([(0, 0), (length * 0.5, -length * 0.3), (length, 0)], 28)
    edge = ribbon(rib, length * 0.36, lambda along: spindle(max(0, along - 0.1) / 0.9) ** 0.7)
    veins = ""
    for index in range(5, 27):
        for at in (index, len(edge) - 1 - index):
            veins += stroke([rib[index - 2], edge[at]], shade(colour, 0.4), 0.5, 0.35)
            if index % 3 == 0 and index < 25 and chance.odds(0.45):
                edge[at] = bezier([rib[index - 2], edge[at]], 0.25)
    drawing = (fill(moved(edge, 0.6, 2), SHADOW, 0.3) + fill(edge, colour)
               + fill(edge[:len(rib)] + rib[::-1], shade(colour, 0.22)) + veins
               + stroke(rib[:-1], tint(colour, 0.55), 1.6))
    leftward = cos(angle) < 0
    return place(drawing, angle=angle - 180 if leftward else angle, flip=leftward)


def _banana_plant(chance, height):
    leaves = "".join(_torn_leaf(chance, angle + chance.spread(5), length, colour) for angle, length, colour in (
        (22, 66, DARK_FROND), (160, 64, DARK_FROND), (-66, 84, "#588C4E"), (-104, 86, "#588C4E"), (-8, 82, FRONDS[0]),
        (-170, 82, FRONDS[0]), (-36, 82, FRONDS[1]), (-140, 76, FRONDS[1])))
    stem = cloth(ribbon(curve([(0, 2), (-4, -height / 2), (0, -height - 4)]), 19, trunk), "#A4AC5C", depth=4, stitch=3)
    return stem + place(leaves, 0, -height)


def banana(chance, variant):
    hands = "".join(strand([(20, y), (20 + side * 9, y + 3), polar((20, y), side * 48 - 90, 13)], 4.8,
                           mix(YELLOW, FRONDS[1], chance.uniform(0, 0.5)), profile=spindle)
                    for y in (-56, -48, -40) for side in (-1, 1, -0.4, 0.4))
    bunch = (stroke("M2 -76Q22 -76 20 -30", "#7A8A42", 2.5) + hands
             + patch("M20 -33Q29 -25 20 -13Q11 -25 20 -33Z", "#A03452"))
    sucker = place(_banana_plant(chance, 56), -34, 5, 0.5)
    return (contact_shadow(4, 1, 58, 18) + _banana_plant(chance, (78, 68)[variant]) + (sucker if variant else bunch)
            + undergrowth(chance, 20))
