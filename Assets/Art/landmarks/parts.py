"""What several landmarks share: ground, masonry, greenery and finery."""

from houses.parts import EAVE_SHADE, opening
from kit.cloth import cloth, grain, patch
from kit.colour import GREEN, INDIGO, IVORY, RED, SHADOW, STRAW, TEAL, YELLOW, shade, tint
from kit.foliage import canopy
from kit.geometry import arc, arch, box, curve, outline, oval, symmetric
from kit.household import TIMBER, pole
from kit.litter import grass
from kit.motifs import spaced, triangles
from kit.ripples import FOAM, ripple
from kit.svg import contact_shadow, dot, ellipse, fade, fill, glow, place, stroke
from nature.trees import DEEP_LEAF, LEAF, bough

FESTIVE = (RED, YELLOW, TEAL, IVORY, INDIGO)
WATER = "#4A9CC0"


def forecourt(half_width):
    """Trodden ground, sheer enough for any region's soil to show through."""
    return (glow(0, 4, half_width, 38, "#FFE2B0", 0.3, ((0, 1), (0.75, 0.8), (1, 0)))
            + stroke(arc(0, 2, half_width - 8, 36, 0, 180), IVORY, 1.2, 0.3, "4 5")
            + contact_shadow(6, -10, half_width - 8, 32, 0.6))


def masonry(chance, shape, colour, pattern="", depth=8, **options):
    """Weathered plaster or stone, of any size."""
    xs, ys = zip(*outline(shape))
    left, top, width, height = min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)
    stains = "".join(glow(left + chance.uniform(0, width), top + chance.uniform(0, height), 30, 20, tone, 0.4)
                     for tone in (shade(colour, 0.25), tint(colour, 0.3)) * round(1 + width * height / 5000))
    flecks = grain(chance, left, top, width, height, colour, round(width * height / 190))
    return cloth(shape, colour, pattern=stains + flecks + pattern, depth=depth, light=2, **options)


def band(top, height, colour):
    """A stripe of paint across a whole wall."""
    return fill(box(-200, top, 400, height), colour)


def under_eave(y, depth=24):
    return fade(box(-200, y - 60, 400, depth + 60), (0, y), (0, y + depth), ((0, EAVE_SHADE, 0.6), (1, EAVE_SHADE, 0)))


def archway(x, foot, width, height, frame, inside=""):
    return (patch(arch(x, foot, width + 9, height + 4.5), frame, depth=1.4)
            + opening(arch(x, foot, width, height), foot - height, foot, inside))


def crescent(x, y):
    return (stroke([(x, y), (x, y - 10)], YELLOW, 2) + dot(x, y - 3, 3, YELLOW)
            + place(fill("M2 -14C-10 -14 -10 2 1 1Q6 0 7 -4C-2 1 -6 -10 2 -14Z", YELLOW), x, y - 10))


def tree(chance, x, y, scale=1):
    """A small shade tree, 100 high."""
    crown = "".join(canopy(chance, across, up, radius, radius * 0.72, colour, 9) for across, up, radius, colour in (
        (0, -72, 38, DEEP_LEAF), (-20, -58, 25, LEAF), (20, -60, 24, LEAF), (-2, -80, 25, tint(LEAF, 0.12))))
    return place(contact_shadow(3, 0, 26, 8) + bough([(0, 2), (-3, -40), (3, -90)], 12, TIMBER) + crown, x, y, scale)


def shrub(chance, x, y, radius, colour=LEAF):
    return (canopy(chance, x + radius * 0.3, y - radius * 0.2, radius, radius * 0.75, DEEP_LEAF, 7)
            + canopy(chance, x - radius * 0.2, y, radius * 0.85, radius * 0.62, colour, 7))


def weeds(chance, *places):
    return "".join(place(grass(chance, "#9AB05C", 22), x, y) for x, y in places)


def flag(x, foot, height, colour, pattern="", size=1):
    """A flag on a pole. Its pattern is drawn over the 34 by 24 that lie right of and below the origin."""
    cloth_shape = "M0 0Q9 -4 17 0Q26 4 34 1L33 22Q25 26 17 22Q8 18 0 22Z"
    folds = fill(box(12, -5, 9, 34), SHADOW, 0.14)
    return (pole((x, foot), (x, foot - height), 3.4, tint(TIMBER, 0.3)) + dot(x, foot - height, 2.6, YELLOW)
            + place(patch(cloth_shape, colour, pattern=pattern + folds, light=0), x + 1, foot - height + 4, size))


def national_flag(x, foot, height, size=1):
    return flag(x, foot, height, RED, fill("M0 -5L36 -5L36 12Q25 15 13 10Z", YELLOW)
                + fill(box(-1, -5, 14, 32), "#2E9458"), size)


def bunting(start, end, count, sag=10):
    line = curve([end, ((start[0] + end[0]) / 2, (start[1] + end[1]) / 2 + 2 * sag), start])
    return triangles(line, count, 11, FESTIVE) + stroke(line, STRAW, 1.1)


def parasol(x, foot, height, colour, trim, size=1):
    """A broad one with a valance, as is held over a king or a market stall."""
    ribs = "".join(fill(f"M0 -20L{at} 8L{at + 13} 8Z", trim) for at in (-46, -19, 7, 33))
    rim = arc(0, -2, 38, 6, 180, 0)
    valance = "".join(patch(oval(across, down + 4, 4.4, 7), (trim, colour)[index % 2], depth=1)
                      for index, (across, down) in enumerate(spaced(arc(0, -2, 34, 6, 180, 0), 9)))
    top = (valance + patch([*arc(0, -2, 38, 17, 180, 360), *rim[::-1]], colour, pattern=ribs, depth=6)
           + stroke(rim, IVORY, 1.4) + dot(0, -21, 3, YELLOW))
    return pole((x, foot), (x, foot - height), 3.6) + place(top, x, foot - height, size)


def drum(x, y, width, height, colour, paint):
    """A footed drum, its skin laced to a ring of pegs."""
    half, pegs = width / 2, -height * 0.68
    shell = symmetric(f"M0 {-height}L{half * 0.86} {-height}C{half * 1.3} {-height * 0.6} {half * 0.9} {-height * 0.3} "
                      f"{half * 0.52} {-height * 0.15}L{half * 0.78} -1Q{half * 0.4} 4 0 4")
    girdle = arc(0, -height * 0.4, half * 1.1, half * 0.25, 180, 0)
    carving = (stroke(girdle, paint, height * 0.17)
               + place(triangles(girdle, 5, height * 0.13, (IVORY,)), 0, height * 0.065)
               + stroke(arc(0, -height * 0.16, half, half * 0.2, 180, 0), shade(colour, 0.5), 2))
    lacing = "".join(stroke([((at - 0.2) * half * 0.8, 3 - height), (at * half, pegs),
                             ((at + 0.2) * half * 0.8, 3 - height)], IVORY, 1)
                     + stroke([(at * half, pegs + 2), (at * half * 1.25, pegs - 3)], STRAW, 2.8)
                     for at in (-0.88, -0.32, 0.32, 0.88))
    skin = (ellipse(0, 2 - height, half * 0.94, half * 0.36, shade(STRAW))
            + ellipse(0, -height, half * 0.88, half * 0.32, IVORY) + ellipse(0, -height, half * 0.3, half * 0.1, STRAW))
    return place(contact_shadow(3, 1, half * 1.3, half * 0.4)
                 + patch(shell, colour, pattern=carving, depth=half * 0.35, light=1.4) + lacing + skin, x, y)


def basket(chance, x, y, colours, scale=1):
    """A wide one, heaped with nuts or fruit."""
    heap = ""
    for row in range(4):
        for index in range(row + 3):
            colour = chance.choice(colours)
            at = (index - row / 2 - 1) * 6.4 + chance.spread(0.8), -31 + row * 4.4 + chance.spread(0.8)
            heap += dot(*at, 4, shade(colour, 0.4)) + dot(at[0] - 0.5, at[1] - 0.6, 3.2, colour)
    weave = "".join(stroke(f"M{-24 - row % 2 * 3} {row * 4 - 15}Q0 {row * 4 - 7} 24 {row * 4 - 15}", shade(STRAW, 0.4),
                           1.8, 1, "3 4") for row in range(4))
    lining = ellipse(0, -17, 25, 7, GREEN)
    return place(contact_shadow(2, 0, 25, 7) + lining + heap
                 + patch("M-23 -17Q0 -9 23 -17L16 0Q0 5 -16 0Z", STRAW, pattern=weave, depth=4), x, y, scale)


def pool(chance, x, y, radius_x, radius_y):
    ripples = "".join(place(ripple(chance, 30, FOAM, 0.6), x + chance.spread(radius_x), y + chance.spread(radius_y))
                      for _ in range(round(radius_x * radius_y / 230)))
    return cloth(oval(x, y, radius_x, radius_y), WATER, pattern=ripples, depth=0, thread=FOAM, drop=0)
