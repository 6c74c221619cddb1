"""Palaces, gates and strongholds of earth."""

from houses.earth import bas_relief, turret
from houses.parts import bare_bricks, opening, steps
from houses.roofs import RUST, ZINC, cone_roof, hip_thatch, tin_roof
from kit.cloth import cloth, patch
from kit.colour import DOORWAY, GREEN, INDIGO, IVORY, LATERITE, RED, STRAW, WALL, WOOD, YELLOW, shade, tint
from kit.geometry import arc, box, oval, symmetric
from kit.household import TIMBER, jar, mortar, pole
from kit.motifs import diamond, star, triangles, zigzag
from kit.svg import contact_shadow, dot, ellipse, fill, mirrored, place, stroke

from .horseman import horseman
from .parts import archway, band, drum, flag, forecourt, masonry, parasol, shrub, under_eave, weeds

RED_EARTH = "#D4704A"


def _cannon():
    barrel = patch("M-20 -26L26 -27L26 -19L-20 -13Q-28 -19 -20 -26Z", "#606878", pattern=stroke(
        "M-10 -28L-10 -12M8 -28L8 -12M23 -28L23 -12", "#A0A8B4", 1.6))
    spokes = fill(star(0, -10, 10, 6, 0.18), STRAW)
    return (contact_shadow(0, 0, 28, 6) + stroke([(0, -13), (-26, -1)], TIMBER, 5) + place(barrel, angle=-8)
            + dot(0, -10, 10, WOOD) + spokes + stroke(oval(0, -10, 10), tint(TIMBER), 2.6, closed=True))


def royal_palace(chance):
    """A gatehouse of Abomey's palaces, with the kings' emblems in its walls and a parasol of state."""
    ramparts = masonry(chance, box(-162, -88, 324, 84), shade(RED_EARTH, 0.08), band(-20, 20, shade(RED_EARTH, 0.4)))
    ramparts += hip_thatch(chance, (-104, 154), (-82, 168), "#D2B06A", courses=2)
    ramparts += "".join(bas_relief(side * x, -48, index + side) for side in (-1, 1)
                        for index, x in enumerate((120, 146)))
    hall = masonry(chance, box(-100, -112, 200, 114), shade(RED_EARTH, 0.3), under_eave(-100, 40))
    hanging = cloth(box(-20, -92, 40, 26), INDIGO, stitch=2.4, depth=0,
                    pattern=fill(star(0, -79, 9, 8, 0.5), YELLOW) + mirrored(diamond(13, -79, 2.6, 5, RED)))
    doors = (opening(box(-22, -92, 44, 94), -92, 0) + hanging + opening(box(50, -76, 18, 78), -76, 0)
             + opening(box(-68, -76, 18, 78), -76, 0))
    pillars = "".join(masonry(chance, box(x - 15, -110, 30, 116), RED_EARTH, under_eave(-102)
                              + band(-2, 10, shade(RED_EARTH, 0.4)), 4, stitch=0)
                      + "".join(bas_relief(x, -19 - 27 * row, row + first) for row in range(3))
                      for first, x in enumerate((-84, -37, 37, 84)))
    valance = place(triangles([(-116, 0), (116, 0)], 23, 10, (IVORY, YELLOW, INDIGO)), 0, -101, (1, -1))
    roof = (valance + tin_roof(chance, (-158, 72), (-103, 120), "#CC8064", (RUST, WALL), 0)
            + tin_roof(chance, (-190, 40), (-156, 84), "#D89070", (), 0)
            + "".join(stroke([(x, -193), (x, -202)], YELLOW, 2) + diamond(x, -204, 4, 7, YELLOW) for x in (-38, 0, 38)))
    return (forecourt(174) + ramparts + hall + doors + pillars + steps(0, 60, RED_EARTH, 5) + roof
            + parasol(-128, 22, 106, IVORY, RED) + place(_cannon(), 128, 24) + jar(-104, 26, 0.8))


def _carved_post(x):
    """A veranda post in the Yoruba manner: figures one above the other."""
    wood = "#B88050"
    figure = (patch(symmetric("M0 -20L7 -19L8 -9L5 -6L7 0L0 0"), wood) + stroke("M-6 -16L-2 -9L2 -9L6 -16", WOOD, 1.1)
              + patch(oval(0, -26, 6.5, 7.5), tint(wood, 0.15)) + mirrored(ellipse(2.8, -27, 1.7, 1, IVORY))
              + stroke("M-1.5 -22L1.5 -22", WOOD, 0.9) + patch(box(-8, -38, 16, 6), INDIGO))
    return place(pole((0, 0), (0, -116), 8, shade(wood)) + place(figure, 0, -8) + place(figure, 0, -48)
                 + patch(box(-9, -8, 18, 9), RED), x, 8)


def city_gate(chance):
    """Akaba Idéna, the gate in Kétou's ramparts, whose doors are said to close by themselves."""
    earth = "#CC8050"
    lifts = "".join(stroke(f"M-170 {y}Q-60 {y + 4} 0 {y}Q80 {y - 3} 170 {y + 2}", shade(earth, 0.4), 1.3, 0.6)
                    for y in (-66, -46, -26))
    ramparts = masonry(chance, "M-160 0L-154 -70Q-140 -74 -134 -86L-80 -96L80 -96L128 -88Q140 -72 153 -72L160 0Z",
                       earth,
                       lifts + bare_bricks(-140, -44, LATERITE) + bare_bricks(118, -62, LATERITE))
    paint = (under_eave(-104, 30) + band(-18, 30, shade(earth, 0.35))
             + triangles([(-96, -18), (96, -18)], 16, 11, (IVORY,)))
    house = masonry(chance, [(-88, -124), (88, -124), (96, 4), (-96, 4)], tint(earth, 0.12), paint, 10)
    panels = "".join(fill(box(10, y, 21, 18), shade(TIMBER, 0.4)) + diamond(20.5, y + 9, 8, 7.5, STRAW)
                     + diamond(20.5, y + 9, 3.5, 3.2, RED) for y in (-80, -59, -38, -17))
    doors = (cloth(box(-42, -94, 84, 98), WOOD, thread=STRAW) + opening(box(-35, -86, 70, 90), -86, 4)
             + mirrored(patch("M6 -83L35 -86L35 4L6 1Z", "#B88050", pattern=panels)))
    return (forecourt(166) + shrub(chance, -122, -98, 24) + shrub(chance, 122, -96, 28) + ramparts + house + doors
            + _carved_post(-58) + _carved_post(58) + _carved_post(-84) + _carved_post(84)
            + tin_roof(chance, (-186, 46), (-106, 114), ZINC, (RUST, RUST, WALL), 0)
            + steps(0, 76, earth, 5) + jar(118, 16) + jar(-120, 16, 0.8, IVORY) + weeds(chance, (-146, 6), (146, 8)))


def _trumpet(x, angle):
    """A kakaki, longer than its player is tall."""
    return place(patch("M-1.2 0L-1.6 -92Q-2 -104 -8 -110L8 -110Q2 -104 1.6 -92L1.2 0Z", YELLOW)
                 + dot(0, -40, 3, RED) + dot(0, -76, 3, RED), x, 10, angle=angle)


def parade_ground(chance):
    """The round hall before Nikki's palace on the day of the Gaani, with its drums, trumpets and riders."""
    earth = "#E0A868"
    wall = masonry(chance, box(-150, -78, 300, 58), shade(earth, 0.12), zigzag([(-150, -58), (150, -58)], 22, 8, IVORY))
    paint = (ellipse(0, -128, 90, 34, DOORWAY, 0.35) + band(-34, 14, INDIGO)
             + triangles([(-66, -21), (66, -21)], 12, 12, (IVORY, YELLOW)))
    hall = (masonry(chance, "M-62 -140L62 -140L66 -24C62 -2 -62 -2 -66 -24Z", earth, paint, 15)
            + archway(0, -8, 34, 72, IVORY) + cone_roof(chance, -210, -136, 84, STRAW) + dot(0, -226, 4.5, IVORY))
    carpet = cloth([(-18, -8), (18, -8), (28, 32), (-28, 32)], RED, thread=YELLOW, depth=0,
                   pattern=diamond(0, 12, 10, 9, YELLOW))
    riders = (place(contact_shadow(0, 0, 52, 10) + horseman(IVORY, RED, "#4C74D0"), -118, 20, 0.9)
              + place(contact_shadow(0, 0, 52, 10) + horseman("#B86C3C", "#2E9458", IVORY), 118, 20, 0.9, flip=True))
    return (forecourt(176) + wall + flag(-98, -70, 124, GREEN, size=0.8) + flag(92, -70, 124, RED, size=0.8) + hall
            + carpet + _trumpet(-36, -9) + _trumpet(36, 9) + drum(-48, 24, 32, 36, TIMBER, RED)
            + drum(48, 24, 32, 36, TIMBER, INDIGO) + riders)


def _altar(clay):
    """A cone of earth, whitened by libations of millet."""
    libation = stroke("M-2 -27L-6 -16M1 -27L1 -12M3 -27L7 -19", IVORY, 3)
    return contact_shadow(2, 1, 19, 6) + patch(symmetric("M0 -28L4 -27L16 0Q8 4 0 4"), clay, depth=5, pattern=libation)


def great_tata(chance):
    """A takienta of the Atacora: towers joined by a wall, horns over the door and the ancestors' altars before it."""
    clay, straw = "#DC9458", "#DCBA70"
    rear = "".join(turret(chance, x, -38, radius, height, shade(clay, 0.14), straw)
                   for x, radius, height in ((-62, 30, 122), (66, 28, 116), (2, 31, 130)))
    terrace = cloth(oval(0, -112, 108, 20), shade(clay, 0.35), stitch=0, light=4, rim=tint(clay, 0.2))
    furrows = "".join(stroke(f"M-110 {y}Q0 {y + 16} 110 {y}", shade(clay, 0.4), 1, 0.7)
                      for y in (*range(-100, -84, 4), *range(-40, -10, 4)))
    front = masonry(chance, "M-108 -112Q-60 -98 -22 -98L-15 -122L-7 -98L7 -98L15 -122L22 -98Q60 -98 108 -112L108 -8"
                    "Q0 12 -108 -8Z", clay, furrows + zigzag(arc(0, -68, 108, 9, 180, 0), 20, 8, IVORY, 1.8))
    horns = mirrored(patch("M0 -76Q16 -74 15 -92Q11 -81 0 -83Z", IVORY)) + patch(oval(0, -77, 4, 6), IVORY)
    ladder = (pole((84, 14), (70, -100), 7) + stroke("M63 -114L70 -98L74 -116", TIMBER, 4.5)
              + "".join(stroke([(81 - step * 1.7, -step * 14), (84 - step * 1.7, -step * 14)], WOOD, 2.4)
                        for step in range(7)))
    altars = "".join(place(_altar(clay), x, y, size)
                     for x, y, size in ((-62, 16, 1.2), (-38, 24, 0.8), (-86, 24, 0.75), (48, 22, 0.95)))
    return (forecourt(162) + rear + terrace + front + archway(0, 2, 32, 60, tint(clay, 0.35)) + horns + ladder
            + turret(chance, -116, -2, 30, 118, clay, straw) + turret(chance, 118, -2, 29, 108, clay, straw) + altars
            + mortar(108, 26) + jar(-116, 24, 0.8, WALL))
