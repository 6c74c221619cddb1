"""The trees of the savanna."""

from kit.cloth import cloth, grain, patch
from kit.colour import STRAW, shade, tint
from kit.foliage import canopy, leaf
from kit.geometry import bezier, curve, oval, ribbon, spike, spindle
from kit.svg import contact_shadow, fill, stroke

from .shrubs import undergrowth

DEEP_LEAF = "#4C7E52"
LEAF = "#7CAC5C"


def bough(controls, width, colour):
    return cloth(ribbon(curve(controls), width, spike), colour, depth=width / 6, light=1.3, stitch=0, drop=0)


def baobab(chance, variant):
    """In full leaf, or thinned by the dry season."""
    bark = ("#CC9C70", "#CEA884")[variant]
    tips = [(x + chance.spread(5), y + chance.spread(5))
            for x, y in ((-92, -160), (92, -164), (-58, -200), (56, -204), (-2, -216))]
    boughs = fruit = ""
    for x, y in tips:
        controls = [(x * 0.2, -92), (x * 0.36, y * 0.82), (x * 0.85, y * 0.8), (x, y)]
        for along, side in ((0.5, -1), (0.62, 1), (0.78, -1), (0.84, 1)):
            start = bezier(controls, along)
            end = start[0] + side * 15 + x * 0.12, start[1] - chance.uniform(20, 32)
            boughs += bough([start, (end[0], start[1] - 8), end], 7, shade(bark, 0.15))
        boughs += bough(controls, 30, bark)
        if abs(x) > 20:
            hook_x, hook_y = bezier(controls, 0.82)
            fruit += (stroke([(hook_x, hook_y), (hook_x, hook_y + 20)], STRAW, 1)
                      + patch(oval(hook_x, hook_y + 26, 4, 8), "#CCC078"))
    folds = "".join(fill(ribbon(curve([(x * 0.6, -chance.uniform(90, 120)), (x * 1.25, -60), (x * 0.9, -16),
                                       (x * 1.25, 14)]), 3, spindle), shade(bark, 0.35) if x > -28 else tint(bark, 0.4))
                    for x in (-33, -21, -7, 9, 23))
    bole = cloth("M-60 8C-38 -4 -52 -44 -38 -80Q-32 -98 -40 -118L-24 -112L-22 -134L-9 -118L0 -140L10 -118"
                 "L23 -134L24 -112L41 -120Q32 -98 39 -78C52 -42 40 -4 62 8"
                 "Q44 14 32 8Q22 20 6 13Q-12 21 -26 10Q-42 15 -60 8Z",
                 bark, depth=0, light=0, stitch=0, drop=0,
                 pattern=grain(chance, -50, -110, 100, 120, bark, 70) + folds
                 + fill("M30 -130C18 -100 22 -84 27 -66C35 -40 27 -8 38 24L80 24L80 -130Z", shade(bark), 0.8))
    size = (1.1, 0.8)[variant]
    behind = "".join(canopy(chance, x * 0.9, y - 6, 38, 22, DEEP_LEAF) for x, y in tips if not variant)
    before = "".join(canopy(chance, x + chance.spread(4), y - 2, 28 * size, 17 * size, LEAF, 9) for x, y in tips)
    return contact_shadow(10, 4, 92, 23) + behind + boughs + bole + before + fruit + undergrowth(chance, 50, 10)


def shea(chance, variant):
    """A stout tree with bark like a crocodile's back, and leaves in bunches."""
    bark = "#9C744C"
    scales = "".join(stroke([(x + row % 2 * 3, -row * 6), (x + row % 2 * 3 + 3, -row * 6)], shade(bark, 0.5), 1.4)
                     for row in range(13) for x in range(-18, 18, 7))
    boughs = "".join(bough([(0, -40), (x * 0.3, -76), (x, -116)], 18, bark) for x in (-62, 58, -4))
    bole = cloth("M-22 4Q-8 -6 -10 -58L10 -58Q9 -6 23 4Q0 11 -22 4Z", bark, pattern=scales, stitch=0, drop=0, light=0)
    side = 1 - 2 * variant
    behind = "".join(canopy(chance, x * side, y, radius, radius * 0.66, DEEP_LEAF)
                     for x, y, radius in ((-8, -160, 54), (-58, -112, 46), (56, -118, 48)))
    before = ""
    for x, y, radius in ((26, -156, 38), (-38, -144, 42), (60, -110, 34), (-62, -100, 30), (4, -116, 40)):
        x *= side
        before += canopy(chance, x, y, radius, radius * 0.62, tint(LEAF, chance.uniform(0, 0.14) + 0.1 * variant))
        knot = x + chance.spread(12), y + 2
        before += "".join(leaf(*knot, angle, 17, 6.5, tint(LEAF, 0.3), 0.1) for angle in (-165, -125, -85, -45, -10))
    return contact_shadow(8, 2, 84, 22, 0.5) + behind + boughs + bole + before + undergrowth(chance, 22, 6)
