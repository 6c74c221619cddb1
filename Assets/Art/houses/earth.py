"""Houses built of earth, from the southern plateaux to the Niger."""

from kit.cloth import cloth, patch
from kit.colour import (DOORWAY, GREEN, INDIGO, IVORY, LATERITE, RED, SHADOW, STRAW, TEAL, WALL, WOOD, YELLOW,
                        shade, tint)
from kit.geometry import arc, arch, box, oval, symmetric
from kit.household import TIMBER, basin, jar, mortar, paling, pole, potted_plant
from kit.motifs import diamond, star, triangles, zigzag
from kit.svg import dot, ellipse, fill, place, stroke

from .lamps import BRASS, LAMP_X, lantern
from .parts import EAVE_SHADE, bare_bricks, eave_shadow, lamp_door, ledge, plinth, steps, wall, yard
from .roofs import RUST, cone_roof, hip_thatch, tin_roof


def round_thatch(chance, variant):
    clay, straw, band, teeth = (("#CE9A58", STRAW, RED, (IVORY, YELLOW)), ("#BE7448", "#D4B670", IVORY, (WOOD, RED)),
                                ("#DDC08C", "#C0A068", INDIGO, (YELLOW, IVORY)))[variant]

    def girdle(y):
        return arc(0, y - 20, 78, 24, 180, 0)

    paint = (stroke(girdle(-3), shade(clay, 0.38), 13) + stroke(girdle(-18), band, 15)
             + triangles(girdle(-12), 13, 12, teeth) + ellipse(0, -108, 98, 36, EAVE_SHADE, 0.35))
    body = wall(chance, "M-72 -125L72 -125L76 -20C74 12 -74 12 -76 -20Z", clay, paint, depth=17)
    door = lamp_door(tint(clay, 0.5), (None, (INDIGO, IVORY), (RED, YELLOW))[variant], arched=True, foot=1, width=34)
    behind = paling(chance, 72, 108, -16) if variant else paling(chance, -106, -72, -18)
    before = (jar(66, 8) + jar(46, 15, 0.65, WALL), mortar(-80, 8) + jar(62, 12, 0.9, "#7A4A38"),
              basin(52, 17, TEAL, RED) + jar(-76, 8, 0.9))[variant]
    return (yard(chance) + behind + body + door + steps(-LAMP_X, 42, shade(clay, 0.15), 1)
            + cone_roof(chance, -196, -116, 95, straw, tie=band) + lantern((TEAL, RED, RED)[variant]) + before)


def square_thatch(chance, variant):
    clay, straw, trim = (("#D48450", STRAW, IVORY), ("#E8D6AC", "#C4A46C", TEAL))[variant]
    paint = (plinth(shade(LATERITE, 0.2), 18) + bare_bricks(54, -44, LATERITE) + eave_shadow(-92)
             + (triangles([(-80, -18), (80, -18)], 14, 11, (shade(LATERITE, 0.2),)) if variant
                else zigzag([(-80, -21), (80, -21)], 14, 7, IVORY, 1.8)))
    body = wall(chance, [(-75, -110), (75, -110), (79, 0), (-79, 0)], clay, paint)
    posts = "".join(pole((x, 9), (x * 0.98, -100), 6.5, bow=chance.spread(4)) for x in (-86, 86))
    before = (mortar(64, 14) + basin(30, 17, IVORY, YELLOW, 0.9), jar(58, 12) + potted_plant(-68, 13))[variant]
    return (yard(chance) + body + lamp_door(trim, ((INDIGO, IVORY), (YELLOW, RED))[variant]) + steps(-LAMP_X, 46)
            + posts + hip_thatch(chance, (-163, 50 - 12 * variant), (-93, 102), straw, (RED, IVORY)[variant])
            + lantern((TEAL, RED)[variant]) + before)


def turret(chance, x, y, radius, height, clay, straw):
    """One of a tata's round towers, furrowed like a field and capped by a granary's roof."""
    furrows = "".join(stroke(arc(0, -up, radius + 2, radius * 0.35, 0, 180), shade(clay, 0.4), 1, 0.7)
                      for up in range(10, 38, 4))
    paint = (furrows + zigzag(arc(0, -48, radius, radius * 0.35, 180, 0), 5, 6, IVORY, 1.7)
             + ellipse(0, 6 - height, radius * 1.4, radius * 0.8, EAVE_SHADE, 0.35))
    shape = symmetric(f"M0 {-height}L{radius * 0.86} {-height}Q{radius * 1.04} {-height * 0.4} {radius} -4"
                      f"Q{radius * 0.8} 6 0 6")
    slit = fill(arch(0, 38 - height, 7, 12), DOORWAY)
    roof = cone_roof(chance, -height - radius * 1.75, -height, radius * 1.3, straw, 3)
    return place(wall(chance, shape, clay, paint + slit, depth=radius * 0.45) + roof, x, y)


def tata(chance, variant):
    """The Otammari tower house: stores below, and a terrace between the granaries."""
    clay, straw = (("#D68C54", "#D8B66C"), ("#DAA670", "#C4A468"))[variant]
    rear = (((4, 31, 112),), ((-27, 25, 116), (29, 27, 102)))[variant]
    towers = "".join(turret(chance, x, -28, radius, height, shade(clay, 0.14), straw) for x, radius, height in rear)
    terrace = cloth(oval(0, -108, 66, 15), shade(clay, 0.35), stitch=0, light=3.5, rim=tint(clay, 0.2))
    furrows = "".join(stroke(f"M-66 {y}Q0 {y + 10} 66 {y}", shade(clay, 0.4), 1, 0.7)
                      for y in (-96, -92, -26, -22, -18, -14))
    front = wall(chance, "M-64 -108Q-54 -104 -47 -104L-43 -119L-37 -103L-29 -102L-23 -118L-19 -101Q30 -98 64 -108"
                 "L64 -4Q0 8 -64 -4Z", clay, furrows + "".join(diamond(x, -34, 3, 4, IVORY) for x in range(0, 60, 9)))
    altars = "".join(place(patch(symmetric(f"M0 {-high}Q8 {-high} 10 0Q5 3 0 3"), clay, depth=4,
                                 pattern=dot(0, -high, 6, IVORY, 0.85)), x, 14) for x, high in ((14, 24), (32, 16)))
    return (yard(chance) + towers + terrace + front + lamp_door(tint(clay, 0.35), arched=True, foot=1, width=32)
            + turret(chance, -78, -2, 23, 108 - 10 * variant, clay, straw)
            + turret(chance, 77, -2, 24, 98 + 8 * variant, clay, straw) + lantern(shade(BRASS)) + altars
            + jar(-66, 18, 0.7, WALL))


def beam_end(x, y):
    return (stroke([(x + 1, y + 2), (x + 6, y + 10)], SHADOW, 3.4, 0.25) + stroke([(x, y), (x - 1, y + 4)], WOOD, 4.4)
            + dot(x - 1, y + 4, 1.6, TIMBER))


def pinnacle(x, foot, height, width, clay):
    """A buttress that rises past the parapet into a rounded point."""
    half = width / 2
    shape = symmetric(f"M0 {-height}Q{half * 0.6} {2 - height} {half * 0.8} {22 - height}L{half * 1.1} 0L0 0")
    return place(cloth(shape, tint(clay, 0.08), depth=half * 0.7, stitch=0), x, foot)


def sahel_adobe(chance, variant):
    """A flat-roofed house of banco, bristling with the beams from which it is replastered."""
    clay, paint = (("#DDB276", TEAL), ("#D29A68", INDIGO))[variant]
    terrace = cloth([(-72, -140), (72, -140), (78, -108), (-78, -108)], shade(clay, 0.25), light=6, rim=tint(clay, 0.1),
                    depth=0, stitch=0, pattern=patch([(-52, -130), (-12, -130), (-10, -118), (-56, -118)], RED,
                                                     pattern=zigzag([(-56, -121), (-10, -121)], 6, 6, YELLOW)))
    side = 1 - 2 * variant
    room = (wall(chance, box(-28, -160, 56, 46), clay, depth=7) + fill(arch(0, -114, 15, 28), DOORWAY)
            + "".join(pinnacle(x, -114, 64, 13, clay) for x in (-27, 27)) + beam_end(-11, -152) + beam_end(11, -152))
    merlons = "".join(patch(arch(x, -106, 11, 17), clay, depth=3) for x in range(-60, 61, 15))
    frieze = (triangles([(-80, -22), (80, -22)], 14, 10, (IVORY, paint)) + plinth(shade(clay, 0.25), 22)
              + stroke([(-80, -22), (80, -22)], IVORY, 1.6))
    front = wall(chance, [(-76, -112), (76, -112), (81, 0), (-81, 0)], clay, frieze)
    buttresses = "".join(pinnacle(x, 2, high, wide, clay) for x, high, wide in ((-76, 142, 19), (76, 142, 19),
                                                                              (2, 132, 13)))
    beams = "".join(beam_end(x, -101) for x in (-56, -41, -26, -11, 18, 33, 48, 62))
    before = (jar(58, 14) + jar(36, 18, 0.7, "#7A4A38"), mortar(66, 16) + basin(28, 18, paint, STRAW))[variant]
    return (yard(chance) + terrace + place(room, 32 * side) + merlons + front + buttresses + beams
            + lamp_door(IVORY, (paint, IVORY), arched=bool(variant), width=34) + steps(-LAMP_X, 44, clay)
            + lantern(paint) + before)


def bas_relief(x, y, emblem):
    """A whitewashed niche with a king's emblem: the fish, the bird, the pierced jar or the sun."""
    figures = (
        fill("M-9 0Q-2 -8 5 -1L9 -5L9 5L5 1Q-2 7 -9 0ZM-2 -3L1 -8L3 -2Z", INDIGO) + dot(-5, -0.6, 0.9, IVORY),
        fill("M-9 -4L-5 -7Q-1 -7 -1 -2L9 -4Q6 5 -1 5Q-6 3 -6 -3Z", RED) + stroke("M-1 5L-2 8M2 4L3 8", WOOD, 1),
        fill(symmetric("M0 -8L4 -8L3 -5C10 -2 8 8 0 8"), GREEN)
        + "".join(dot(at, 1, 1, IVORY) for at in (-3.5, 0, 3.5)),
        fill(star(0, 0, 9, 8, 0.55), YELLOW) + dot(0, 0, 3.4, RED))
    return place(fill(box(-12, -12, 24, 24), shade(LATERITE, 0.55)) + fill(box(-10, -10, 21.5, 21.5), IVORY)
                 + place(figures[emblem % len(figures)], 0.7, 0.7), x, y, 0.92)


def royal_clay(chance, variant):
    """A hall of Abomey's red earth, its pillars set with bas-reliefs."""
    clay = ("#CC6A42", "#C87648")[variant]
    body = wall(chance, box(-84, -112, 168, 112), shade(clay, 0.1), plinth(shade(clay, 0.45)) + eave_shadow(-96))
    pillars = "".join(cloth(box(x - 15, -108, 30, 112), clay, depth=4, stitch=0, pattern=eave_shadow(-98)
                            + plinth(shade(clay, 0.4), 6))
                      + "".join(bas_relief(x, -21 - 27 * row, row + first + variant) for row in range(3))
                      for x, first in ((-73, 0), (73, 2)))
    panels = bas_relief(7, -22, 3 + variant) + bas_relief(38, -22, variant)
    if variant:
        roof = hip_thatch(chance, (-175, 48), (-97, 104), "#D2B06A", courses=5)
    else:
        valance = place(triangles([(-100, 0), (100, 0)], 20, 9, (IVORY, YELLOW, INDIGO)), 0, -97, (1, -1))
        roof = valance + tin_roof(chance, (-172, 52), (-99, 104), "#CC8064", (RUST, WALL, WOOD), stones=0)
        roof += "".join(stroke([(x, -176), (x, -187)], BRASS, 2) + diamond(x, -187, 4, 6, YELLOW) for x in (-50, 0, 50))
    return (yard(chance) + body + panels + lamp_door(YELLOW, (RED, IVORY), width=34) + pillars
            + ledge(94, 1, 7, shade(clay, 0.2)) + steps(-LAMP_X, 46, clay, 5) + roof + lantern(BRASS))
