"""The monuments of the large towns."""

from houses.parts import STONE, ledge, steps, window
from houses.roofs import tile_roof
from houses.town import motorcycle
from kit.cloth import cloth, patch
from kit.colour import DOORWAY, GREEN, INDIGO, IVORY, RED, TEAL, WOOD, YELLOW, shade, tint
from kit.geometry import arc, box, moved, oval, polar, spiral, symmetric
from kit.household import potted_plant
from kit.litter import blossom
from kit.motifs import diamond, star, triangles
from kit.svg import contact_shadow, dot, ellipse, fill, mirrored, place, stroke

from .horseman import horseman
from .parts import archway, band, crescent, forecourt, masonry, national_flag, shrub, tree, under_eave

CONCRETE = "#E6DCC8"
BRONZE = "#C89A52"
SCARLET = "#F0483A"


def _traffic_island(lawn):
    """A ring of road round a lawn with a painted kerb."""
    kerb = oval(0, -31, 132, 48)
    return (cloth(oval(0, -28, 162, 66), "#80747C", depth=0, stitch=0, drop=0.2)
            + stroke(oval(0, -28, 148, 58), IVORY, 1.8, 0.8, "9 10", True) + fill(moved(kerb, 0, 4), shade(STONE, 0.5))
            + cloth(kerb, lawn, stitch=7) + stroke(kerb, IVORY, 4, closed=True) + stroke(kerb, RED, 4, 1, "9 17", True))


def _star_terrace(y, radius, height):
    """A five-pointed platform, with one point toward the viewer."""
    top = [(x, y - down * 0.42) for x, down in star(0, 0, radius, 5, 0.45)]
    sides = "".join(fill([start, end, (end[0], end[1] + height), (start[0], start[1] + height)],
                         shade(SCARLET, 0.55 if end[1] > start[1] else 0.35))
                    for start, end in zip(top, top[1:] + top[:1]))
    facets = "".join(fill([(0, y), top[index], top[index + 1]], RED, 0.6) for index in range(0, 10, 2))
    return sides + cloth(top, SCARLET, pattern=facets, depth=0, thread=IVORY, drop=0, wobble=0.2)


def _worker():
    """The man on the column: a hoe in his hand, firewood on his arm and a rifle at his shoulder."""
    return (stroke("M-4 0L-3 -16M5 0L3 -16", BRONZE, 4.6) + stroke("M-10 -40L-3 -16", shade(BRONZE), 2)
            + patch("M-7 -31L7 -31L5 -21L7 -13L-7 -13L-5 -21Z", BRONZE) + patch(oval(0, -36, 4, 4.6), BRONZE)
            + stroke("M6 -29L12 -32L14 -39M-6 -29L-11 -22", BRONZE, 3.4)
            + stroke("M13 -30L16 -46L22 -42", tint(BRONZE), 2)
            + "".join(stroke([(-18, y), (-5, y - 4)], shade(BRONZE, 0.2), 1.8) for y in (-21, -18.6, -16.2)))


def red_star(chance):
    """Cotonou's Place de l'Étoile Rouge, and the zémidjans that circle it."""
    flutes = "".join(stroke([(x * 1.5, -44), (x, -176)], shade(CONCRETE, 0.3), 1.2) for x in (-4, 4))
    fins = mirrored(patch("M10 -112Q15 -70 34 -50L12 -46Z", shade(CONCRETE, 0.1), depth=3))
    column = masonry(chance, symmetric("M0 -172L9 -172L16 -48L0 -43"), CONCRETE, flutes, 6, stitch=0)
    return (_traffic_island("#6C9C58") + tree(chance, -78, -62, 0.72) + tree(chance, 80, -62, 0.66)
            + _star_terrace(-38, 134, 8) + _star_terrace(-50, 76, 9) + contact_shadow(10, -46, 34, 10) + fins + column
            + ledge(15, -177, 7, CONCRETE) + patch(star(0, -146, 19, 5, 0.42), SCARLET, drop=0.5)
            + place(_worker(), 0, -177) + place(motorcycle(0, 0, TEAL), -92, 26, 0.8, 10)
            + place(motorcycle(0, 0, INDIGO), 96, 25, 0.8, -10))


def _rosette(x, y, radius, colour):
    return (patch(oval(x, y, radius), IVORY) + fill(star(x, y, radius * 0.85, 8, 0.5), colour)
            + dot(x, y, radius * 0.25, YELLOW))


def _pilaster(x, foot, height, colour):
    return (patch(box(x - 3.5, foot - height, 7, height), IVORY, pattern=stroke([(x, foot - 8), (x, foot - height + 9)],
                                                                                colour, 2))
            + patch(box(x - 5.5, foot - height, 11, 5), IVORY))


def _minaret(chance):
    """Square and three storeys high, like a belfry of Bahia."""
    drawing = ""
    for foot, height, half, colour, paint in ((2, 76, 25, "#E8927A", TEAL), (-74, 62, 23, "#F0C060", RED),
                                              (-136, 56, 20, "#78BCA4", INDIGO)):
        drawing += (masonry(chance, box(-half, foot - height, 2 * half, height), colour, stitch=0)
                    + window(0, foot - 16, 15, 29, None, arched=True, inside=band(foot - 27, 12, paint))
                    + mirrored(_pilaster(half - 3, foot, height, paint)) + ledge(half + 4, foot - height - 2, 6, IVORY))
    ribs = "".join(stroke(f"M0 -226Q{x} -214 {x} -192", IVORY, 1, 0.7) for x in (-11, 0, 11))
    return (patch(symmetric("M0 -228C6 -216 22 -216 18 -192L0 -192"), TEAL, pattern=ribs, depth=5) + drawing
            + mirrored(patch(oval(20, -199, 3.2, 5), IVORY)) + crescent(0, -227))


def mosque(chance):
    """Porto-Novo's Great Mosque, built in Brazilian baroque by families come home from Bahia."""
    pediment = symmetric("M0 -204Q16 -204 20 -186Q38 -188 40 -166Q60 -168 66 -140L0 -140")
    scrolls = mirrored(stroke(spiral(46, -151, 8, 20, -1.4), IVORY, 2)
                       + stroke(spiral(24, -172, 6, 20, -1.3), IVORY, 1.6))
    gable = (masonry(chance, pediment, "#E8927A", scrolls, 4, stitch=0) + stroke(pediment, IVORY, 4, closed=True)
             + _rosette(0, -171, 14, TEAL) + crescent(0, -205))
    frieze = band(-86, 12, TEAL) + "".join(diamond(x, -80, 3.4, 4.4, IVORY) for x in range(-63, 64, 9))
    front = masonry(chance, box(-68, -140, 136, 140), "#F0C060", frieze + band(-14, 20, "#B8643C"), stitch=0)
    for x in (-42, 0, 42):
        fanlight = "".join(stroke([(x, -38), polar((x, -38), turn, 22)], YELLOW, 1.2) for turn in range(-180, 1, 30))
        doors = fill(box(x - 14, -38, 28, 38), GREEN) + stroke([(x, -38), (x, 0)], DOORWAY, 1.4)
        front += (archway(x, 0, 23, 54 if x else 60, IVORY, doors + fanlight)
                  + window(x, -96, 15, 31, TEAL if x else RED, arched=True))
    front += mirrored(_pilaster(21, 0, 138, RED)) + ledge(70, -143, 7, IVORY) + ledge(68, -74, 4, IVORY)
    return (forecourt(148) + tile_roof(chance, (-168, 66), (-140, 80), "#B04C32") + gable + front
            + place(_minaret(chance), -86) + place(_minaret(chance), 86) + steps(0, 116, y=1)
            + potted_plant(-124, 10, 1.1) + potted_plant(124, 10, 1.1))


def _faculty(chance, x):
    """Three storeys behind concrete sun-breakers."""
    storeys = ""
    for y in (-112, -78, -44):
        storeys += (fill(box(-44, y, 88, 20), "#34506C") + fill(box(-44, y, 88, 6), DOORWAY, 0.6)
                    + "".join(patch(box(at, y - 1, 3.4, 22), IVORY, depth=1) for at in range(-45, 46, 11))
                    + ledge(50, y + 20, 6, "#D8784C"))
    return place(masonry(chance, box(-51, -124, 102, 118), "#EED6A0") + storeys + ledge(55, -129, 8, IVORY), x)


def campus(chance):
    """The gate of the university of Abomey-Calavi, under an open book."""
    clock = patch(oval(0, -156, 12), IVORY) + stroke("M0 -164L0 -156L6 -153", DOORWAY, 1.6)
    tower = (masonry(chance, box(-40, -176, 80, 166), "#D8784C", under_eave(-176, 12)) + clock
             + place(tile_roof(chance, (-200, 22), (-174, 52), "#3E8C7C")) + archway(0, -10, 34, 52, IVORY))
    piers = mirrored(masonry(chance, [(46, -92), (66, -92), (74, 8), (52, 8)], CONCRETE, band(-12, 24, TEAL)
                             + triangles([(48, -12), (76, -12)], 3, 9, (TEAL,)), 5))
    letters = stroke("M-31 -104L-31 -94Q-31 -88 -24 -88Q-17 -88 -17 -94L-17 -104M-8 -88L0 -104L8 -88M-5 -93L5 -93"
                     "M31 -101C15 -112 11 -81 31 -90", IVORY, 3.2)
    lintel = cloth("M-84 -116Q0 -108 84 -116L76 -82Q0 -78 -76 -82Z", TEAL,
                   pattern=letters + mirrored(diamond(50, -97, 5, 8, YELLOW) + diamond(63, -98, 3, 5, YELLOW)))
    print_lines = "".join(stroke(f"M5 {y}Q14 {y - 5} 25 {y - 3}", INDIGO, 0.9) for y in (-129, -124, -119))
    book = mirrored(patch("M0 -110L33 -112L33 -134L0 -130Z", RED)
                    + patch("M0 -113Q12 -119 30 -116L30 -139Q12 -142 0 -134Z", IVORY, pattern=print_lines))
    flamboyant = "".join(blossom(-132 + chance.spread(22), -38 + chance.spread(16), SCARLET) for _ in range(13))
    return (forecourt(166) + national_flag(-118, -120, 76) + _faculty(chance, -92) + _faculty(chance, 92) + tower
            + piers + lintel + book + tree(chance, -132, 12, 0.72) + flamboyant + shrub(chance, 140, 0, 18)
            + place(motorcycle(0, 0, RED), 104, 22, 0.85))


def _cotton_bale(x, y):
    fluff = "".join(patch(oval(at, -24 - lift, 7), "#FFFAF0") for at, lift in ((-9, 0), (9, 0), (0, 4)))
    ropes = "".join(stroke([(at, -26), (at * 1.15, -10), (at, 3)], WOOD, 1.2) for at in (-7, 7))
    return place(contact_shadow(2, 0, 21, 6) + fluff
                 + cloth("M-16 -23Q0 -19 16 -23Q20 -10 16 0Q0 4 -16 0Q-20 -10 -16 -23Z", "#D8BC88", pattern=ropes), x,
                 y)


def roundabout(chance):
    """Parakou's crossroads, with Bio Guéra on horseback and the Borgou's cotton."""
    beds = "".join(shrub(chance, x, y, 13) + blossom(x - 3, y - 4, RED) + blossom(x + 6, y - 1, IVORY)
                   for x, y in arc(0, -33, 106, 33, -50, 230, 9))
    plaque = patch(box(-18, -68, 36, 19), BRONZE, pattern=stroke("M-12 -62L12 -62M-9 -56L9 -56", WOOD, 1.4))
    base = (patch(oval(0, -27, 74, 23), shade(CONCRETE, 0.35)) + cloth(oval(0, -33, 74, 23), CONCRETE, thread=RED)
            + ellipse(6, -30, 58, 13, DOORWAY, 0.25)
            + masonry(chance, [(-44, -82), (44, -82), (50, -26), (-50, -26)], "#D8784C",
                      triangles([(-50, -26), (50, -26)], 9, 11, (IVORY,))) + plaque + ledge(52, -86, 8, CONCRETE))
    statue = place(horseman(BRONZE, RED, IVORY, BRONZE), 2, -85, 0.89)
    return (_traffic_island("#94AC5C") + beds + base + statue + _cotton_bale(-112, 18) + _cotton_bale(-82, 28)
            + _cotton_bale(104, 22))
