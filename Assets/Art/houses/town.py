"""Houses of the towns: under sheet iron, in concrete, and in the manner brought back from Bahia."""

from kit.cloth import cloth, patch
from kit.colour import DOORWAY, INDIGO, IVORY, LATERITE, PLUM, RED, TEAL, WOOD, YELLOW, shade, tint
from kit.geometry import arch, box, oval, ribbon, spindle, symmetric
from kit.household import TIMBER, basin, jar, paling, pole, potted_plant
from kit.motifs import diamond, star, zigzag
from kit.svg import contact_shadow, dot, ellipse, fill, place, stroke

from .lamps import BRASS, IRON, LAMP_X, LAMP_Y, hanging_lamp, lantern
from .parts import bare_bricks, eave_shadow, lamp_door, ledge, plinth, shutter, steps, wall, window, yard
from .roofs import RUST, ZINC, tile_roof, tin_roof

CONCRETE = "#CFC6B4"


def _bench(x, y):
    legs = "".join(stroke([(x + side, y - 11), (x + side * 1.15, y)], WOOD, 3) for side in (-15, 15))
    return contact_shadow(x + 2, y, 27, 6) + legs + patch(box(x - 22, y - 16, 44, 6), tint(TIMBER, 0.2), light=1.6)


def tin_roof_house(chance, variant):
    plaster, foot, metal, paint, drape = (("#D08048", shade(LATERITE), ZINC, TEAL, (YELLOW, RED)),
                                          ("#7CBDB0", "#3C6E78", "#B8704A", YELLOW, (RED, IVORY)),
                                          ("#ECCB7C", "#A8503A", "#7FA0B8", INDIGO, (TEAL, IVORY)))[variant]
    pattern = (plinth(foot, 20) + zigzag([(-82, -23), (82, -23)], 15, 6, IVORY, 1.7) + eave_shadow(-94)
               + bare_bricks((-80, -80, 56)[variant], (-44, -70, -40)[variant], LATERITE))
    body = wall(chance, box(-80, -108, 160, 108), plaster, pattern)
    side_window = patch(box(55, -80, 20, 33), IVORY) + shutter(57.5, -77.5, 15, 28, paint)
    roof = tin_roof(chance, (-156, (62, 84, 46)[variant]), (-96, 100), metal,
                    (ZINC if variant == 1 else RUST, paint, IVORY))
    behind = paling(chance, -108, -78, -8) if variant == 1 else ""
    before = (jar(74, 13, 1.05) + basin(42, 17, INDIGO, RED, 0.9), _bench(40, 14) + potted_plant(80, 12),
              potted_plant(-72, 12) + _bench(52, 14) + basin(54, 0, RED, YELLOW, 0.7))[variant]
    return (yard(chance) + behind + body + side_window + lamp_door(IVORY, drape) + ledge(85, -1, 6, CONCRETE)
            + steps(-LAMP_X, 46, CONCRETE, 2) + roof + lantern(TEAL if variant == 0 else RED) + before)


def motorcycle(x, y, colour):
    """A zémidjan, with its rider's yellow shirt left over the saddle."""
    wheels = "".join(dot(at, -10, 10.5, "#26202A") + dot(at, -10, 6.5, ZINC) + dot(at, -10, 4.8, IRON)
                     + dot(at, -10, 1.8, IVORY) for at in (-22, 23))
    frame = stroke("M23 -10L14 -37L7 -39M-22 -10L2 -9", CONCRETE, 2.4) + patch(box(-7, -20, 15, 11), "#6E7482")
    body = patch("M-32 -24L-4 -26Q6 -35 15 -28L12 -20L-14 -17Z", colour) + stroke("M15 -21Q24 -26 32 -19", colour, 2.8)
    saddle = stroke([(-28, -28), (-4, -28)], "#26202A", 5) + patch("M-22 -31L-10 -31L-9 -17L-21 -18Z", YELLOW)
    return place(contact_shadow(2, 0, 38, 7) + wheels + frame + body + saddle + dot(19, -31, 3.4, IVORY), x, y)


def _washing(left, right, y, colours):
    """A line of cloths drying on a terrace whose floor is at `y`."""
    gap = (right - left - 8) / len(colours)
    drawing = pole((left, y), (left, y - 36), 3) + pole((right, y), (right, y - 36), 3)
    drawing += stroke(f"M{left} {y - 34}Q{(left + right) / 2} {y - 29} {right} {y - 34}", IVORY, 0.9)
    for index, colour in enumerate(colours):
        x = left + 5 + gap * index
        prints = "".join(diamond(x + gap / 2 - 1, y - 26 + 7 * row, 3.4, 3, IVORY) for row in range(2))
        drawing += patch(box(x, y - 32, gap - 2.5, 19 + index % 2 * 4), colour, pattern=prints)
    return drawing


def _water_tank(x, y):
    ribs = "".join(stroke(f"M-16 {up}Q0 {up + 5} 16 {up}", "#6C86B4", 1.2) for up in (-22, -15, -8))
    return place(patch(symmetric("M0 -35L5 -35L5 -32Q15 -31 15 -25L15 -1Q8 3 0 3"), "#34507E", pattern=ribs, depth=5),
                 x, y)


def _dish(x, y):
    bowl = patch(oval(0, 0, 10, 14), IVORY, depth=4) + stroke([(1, 10), (-12, -2), (0, -2)], IRON, 1.1)
    return stroke([(x, y), (x, y - 20)], IRON, 2.4) + place(bowl, x, y - 24, angle=24)


def urban(chance, variant):
    """Two storeys of painted concrete: a shop below, a balcony above, and life on the roof."""
    plaster, accent, awning = (("#EAD7A8", TEAL, RED), ("#E39A84", INDIGO, TEAL), ("#9CC4D4", RED, YELLOW))[variant]
    terrace = cloth([(-70, -182), (70, -182), (77, -160), (-77, -160)], shade(CONCRETE, 0.3), light=4, rim=CONCRETE,
                    depth=0, stitch=0)
    on_roof = (_water_tank(48, -171) + _washing(-62, 14, -168, (RED, YELLOW, INDIGO, TEAL)),
               _dish(-50, -168) + _water_tank(-12, -171) + potted_plant(46, -166, 0.9),
               _washing(2, 62, -168, (PLUM, YELLOW, TEAL)) + _dish(-46, -168))[variant]
    body = wall(chance, box(-76, -162, 152, 162), plaster, plinth(shade(accent, 0.1), 22)
                + bare_bricks(52, -40, "#A09890") + stroke([(-76, -25), (76, -25)], IVORY, 1.6))
    upstairs = window(-40, -122, 22, 27, accent) + window(14, -104, 20, 45, accent)
    upstairs += "".join(diamond(x, y, 3.4, 4, DOORWAY) for x in (50, 59) for y in (-147, -138, -129))
    screen = "".join(fill(star(x, -112, 6, 4, 0.5), shade(plaster, 0.65)) for x in range(-72, 73, 12))
    balcony = ledge(82, -121, 18, tint(plaster, 0.45), screen) + ledge(85, -104, 5, CONCRETE)
    stripes = "".join(patch(f"M{x * 0.94} -99L{(x + 14) * 0.94} -99L{x + 14} -88Q{x + 7} -80 {x} -88Z",
                            IVORY if index % 2 else awning, depth=0) for index, x in enumerate(range(-84, 84, 14)))
    before = (motorcycle(54, 20, RED), basin(30, 16, TEAL, RED) + basin(64, 14, IVORY, YELLOW) + potted_plant(-74, 12),
              motorcycle(58, 20, INDIGO) + jar(-76, 12, 0.85))[variant]
    return (yard(chance) + terrace + on_roof + body + ledge(81, -165, 7, accent) + upstairs
            + lamp_door(accent, (awning, IVORY), top=-80) + balcony + stripes + steps(-LAMP_X, 48, CONCRETE)
            + lantern() + before)


def balustrade(half_width, y):
    posts = "".join(fill(ribbon([(x, y - 2.5 * step) for step in range(7)], 4.2, spindle), IVORY)
                    for x in range(3 - half_width, half_width, 6))
    return posts + ledge(half_width + 1, y - 17, 3, IVORY)


def _gable(shape, accent, finials):
    """A stucco gable with a rosette, on a foot at the origin."""
    rosette = "".join(place(ellipse(0, -6, 2.2, 4.2, accent), 0, -16, angle=turn) for turn in range(0, 360, 45))
    return (cloth(symmetric(shape), IVORY, depth=3, stitch=3, thread=accent, drop=0.5) + rosette
            + dot(0, -16, 3, YELLOW) + "".join(patch(oval(x, y, 3.8, 4.4), IVORY) for x, y in finials))


def afro_brazilian(chance, variant):
    """A sobrado of Porto-Novo. The second has a bare ridge 188 high, where the festival's rooster stands."""
    plaster, paint, tiles = (("#E8AC50", TEAL, "#B04C32"), ("#E08E7C", "#3E7A56", "#9A5238"),
                             ("#86B4C4", "#A8402E", "#BC6238"))[variant]
    body = wall(chance, box(-80, -156, 160, 156), plaster, plinth(shade(plaster, 0.42), 20) + eave_shadow(-150, 14),
                stitch=0)
    quoins = "".join(patch(box(side * 81 - (wide if side > 0 else 0), -11 - 10.6 * row, wide, 10), IVORY, drop=0.2)
                     for side in (-1, 1) for row in range(14) for wide in ((13, 8)[row % 2],))
    upstairs = "".join(window(x, -106, 16, 33, paint, arched=True) for x in (-46, 46))
    upstairs += window(0, -95, 18, 46, paint, arched=True) + balustrade((24, 69, 24)[variant], -94)
    fanlight = "".join(place(stroke([(0, 0), (0, -12)], IVORY, 1), 0, -58, angle=turn) for turn in (-55, -20, 20, 55))
    door = (patch(arch(0, 0, 30, 75), IVORY) + fill(arch(0, 0, 23, 71), DOORWAY) + fanlight
            + shutter(-11.5, -57, 11.3, 57, paint) + shutter(0.2, -57, 11.3, 57, paint))
    bays = (window(-LAMP_X - 2, LAMP_Y + 24, 30, 46, None, arched=True, inside=hanging_lamp())
            + stroke(f"M{LAMP_X - 9} -87Q{LAMP_X} -92 {LAMP_X + 9} -87", IRON, 1.6)
            + "".join(diamond(side * 60, -60, 4, 7, IVORY) for side in (-1, 1)))
    gable = (_gable("M0 -42Q12 -42 16 -30C28 -30 22 -14 38 -13L38 0L0 0", RED, ((0, -46), (-35, -17), (35, -17))), "",
             _gable("M0 -38L44 -7L44 0L0 0", paint, ((0, -42), (-42, -12), (42, -12))))[variant]
    floor = ledge(84, -95, 6, IVORY, stroke([(-82, -92), (82, -92)], paint, 1.5, 1, "2 5"))
    return (yard(chance) + body + quoins + floor + upstairs + door + bays + steps(0, 38, CONCRETE)
            + tile_roof(chance, (-186, 58), (-153, 93), tiles)
            + ledge(90, -154, 6, IVORY) + place(gable, 0, -150) + lantern(BRASS)
            + potted_plant(-46, 12, 0.85, (RED, IVORY, YELLOW)[variant]) + potted_plant(62, 12, 0.85))
