"""Low plants, on land and afloat."""

from kit.cloth import patch
from kit.colour import IVORY, YELLOW, shade, tint
from kit.foliage import canopy, leaf
from kit.geometry import arc, lerp, oval
from kit.litter import blossom, grass
from kit.ripples import FOAM
from kit.svg import contact_shadow, place, stroke

GREENS = ("#3E6C48", "#5C8E50", "#86AE5C")


def undergrowth(chance, half_width, y=5):
    """The grass that hides where a trunk meets the ground."""
    return "".join(place(grass(chance, GREENS[2], 21), half_width * side, y + chance.uniform(0, 4))
                   for side in (-1, -0.5, 0.8))


def _fan(chance, colours, length):
    drawing = ""
    for colour, share, count in zip(colours, (1, 0.8, 0.52), (9, 8, 5)):
        drawing += "".join(leaf(chance.spread(7), 0, lerp(-170, -10, index / (count - 1)) + chance.spread(6),
                                length * share * chance.uniform(0.85, 1.05), 16, colour, 0.14)
                           for index in range(count))
    return drawing


def bush(chance, variant):
    """A hibiscus, a gardenia or a croton."""
    if variant == 0:
        plant = "".join(canopy(chance, x, y, radius, radius * 0.85, GREENS[tone], 9)
                        for x, y, radius, tone in ((4, -36, 36, 0), (-30, -15, 28, 1), (32, -14, 26, 1),
                                                   (0, -12, 27, 2)))
        plant += "".join(blossom(x, y, "#F0604A", 3.4)
                         for x, y in ((-34, -22), (-12, -46), (20, -48), (36, -18), (4, -18)))
    elif variant == 1:
        plant = _fan(chance, GREENS, 58)
        plant += "".join(blossom(x, y, IVORY, 2.8) for x, y in ((-24, -32), (6, -44), (26, -24)))
    else:
        plant = place(_fan(chance, GREENS, 36), 28, -4)
        plant += place(_fan(chance, (GREENS[0], "#B8583C", YELLOW), 48), -12, 2)
    return contact_shadow(4, 1, 64, 18) + plant + undergrowth(chance, 40)


def _hyacinth_plant(chance, in_flower):
    drawing = ""
    for x, y, tone in ((-8, -15, 0), (8, -16, 0), (-16, -7, 1), (16, -7, 1), (-7, -2, 2), (8, -1, 2)):
        blade = patch(oval(0, 0, 8, 6.6), tint(GREENS[tone], 0.08),
                      pattern=stroke([(0, 5), (0, -4)], shade(GREENS[tone]), 0.7))
        drawing += place(blade, x + chance.spread(2), y, angle=x * 2.5)
    if in_flower:
        drawing += "".join(blossom(x, y, "#E0B8F4", 2.6) for x, y in ((0, -29), (-4, -23), (4, -22), (0, -16)))
    return drawing


def hyacinth(chance, variant):
    plants = (((-20, -8), (18, -10), (-38, 8), (36, 6), (-2, 12)), ((-6, -8), (-30, 6), (26, 10)))[variant]
    rings = "".join(stroke(arc(0, 4, 66, 25, start, start + 70), FOAM, 1.3, 0.4) for start in (-10, 100))
    return contact_shadow(2, 4, 64, 24, 0.35) + rings + "".join(
        place(_hyacinth_plant(chance, index % 2 == 0), x, y) for index, (x, y) in enumerate(plants))
