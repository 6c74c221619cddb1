"""Houses of the lagoon and of the beach."""

from kit.cloth import cloth, patch
from kit.colour import INDIGO, IVORY, RED, STRAW, TEAL, WOOD, YELLOW, shade, tint
from kit.geometry import arc, box, curve
from kit.household import TIMBER, basin, dugout, jar, paddle, pole, potted_plant
from kit.motifs import beads, triangles
from kit.svg import clip, contact_shadow, dot, fill, place, stroke

from .lamps import LAMP_X, lantern
from .parts import eave_shadow, lamp_door, ledge, shutter, steps, yard
from .roofs import RUST, ZINC, gable_thatch, hip_thatch, tin_roof

DECK = -28
FOAM = "#CDEFE8"


def _slats(chance, colour, width):
    """Upright bamboos or planks."""
    drawing = ""
    for x in range(-80, 80, width):
        joint = -chance.uniform(30, 90)
        tone = chance.choice((colour, tint(colour, 0.2), shade(colour, 0.14)))
        drawing += (fill(box(x, -120, width, 120), tone)
                    + stroke(f"M{x} -120L{x} 0M{x} {joint:.0f}L{x + width} {joint:.0f}", shade(colour, 0.6), 0.9))
    return drawing


def _plaited(colour):
    """Panels of plaited coconut leaves."""
    drawing = ""
    for column, x in enumerate(range(-80, 80, 10)):
        rise = 7 if column % 2 else -7
        for y in range(-120, 8, 6):
            tone = tint(colour, 0.3) if (y // 6 + column) % 3 == 0 else colour if column % 2 else shade(colour, 0.14)
            strip = [(x, y - rise / 2), (x + 10, y + rise / 2), (x + 10, y + rise / 2 + 6), (x, y - rise / 2 + 6)]
            drawing += fill(strip, tone) + stroke(strip[:2], shade(colour, 0.5), 0.8)
    return drawing


def net(left, right, y, colour):
    """A net hung to dry between two points, its floats along the sagging top."""
    middle = (left + right) / 2
    rope = curve([(left, y), (middle, y + 20), (right, y)])
    shape = rope + curve([(right + 1, y + 26), (middle + 6, y + 58), (middle - 4, y + 30), (left - 1, y + 40)])
    mesh = "".join(stroke([(left, down + lean), (right, down + right - left - lean)], colour, 0.9)
                   for down in range(y - right + left, y + 50, 6) for lean in (0, right - left))
    return fill(shape, shade(colour, 0.7), 0.55) + clip(shape, mesh) + beads(rope, 5, 2.8, (YELLOW, RED))


def stilt(chance, variant):
    """A Tofinu house, on piles, with its ladder down to the water."""
    walls, slat, paint = (("#D2A860", 5, RED), ("#62AEB4", 10, YELLOW), ("#DE9478", 8, TEAL))[variant]
    piles = contact_shadow(2, -8, 104, 28, 0.55)
    for x, y in ((-52, -10), (4, -12), (54, -10), (-78, 8), (-4, 10), (38, 9), (78, 8)):
        piles += (stroke(arc(x, y, 10, 3.4, -40, 220), FOAM, 1.1, 0.55)
                  + pole((x, y), (x + chance.spread(3), DECK), 7.5, TIMBER if y > 0 else WOOD))
    piles += stroke(f"M38 3L78 {DECK + 6}M78 3L38 {DECK + 6}", shade(TIMBER, 0.2), 2.6)
    body = cloth(box(-72, -112, 144, 112 + DECK), walls, depth=9, stitch=0,
                 pattern=_slats(chance, walls, slat) + stroke([(-72, -39), (72, -39)], paint, 6)
                 + stroke([(-72, -39), (72, -39)], IVORY, 1.1, 1, "3 4") + eave_shadow(-98))
    boards = "".join(stroke([(x, DECK - 4), (x * 1.08, DECK + 8)], WOOD, 0.9) for x in range(-80, 81, 8))
    deck = patch([(-82, DECK - 4), (82, DECK - 4), (90, DECK + 7), (-90, DECK + 7)], tint(TIMBER, 0.25), pattern=boards,
                 drop=0.5)
    ladder = "".join(stroke([(-45 - rung, DECK + 14 + 10 * rung), (-21, DECK + 14 + 10 * rung)], STRAW, 2.4)
                     for rung in range(3))
    ladder += "".join(pole((x - lean, 18), (x, DECK + 2), 3.8, STRAW) for x, lean in ((-44, 5), (-22, -1)))
    roof = (tin_roof(chance, (-160, 60), (-100, 96), ZINC, (RUST, RUST, RED), stones=1) if variant == 1
            else hip_thatch(chance, (-168, 44 + 7 * variant), (-98, 96), ("#D0B06A", None, "#BCA470")[variant], paint))
    boat = place(contact_shadow(2, 6, 96, 16, 0.4) + dugout((TIMBER, INDIGO, WOOD)[variant], (paint, IVORY)),
                 50, 24, 0.6)
    belongings = (jar(-74, DECK + 3, 0.7), potted_plant(-72, DECK + 3, 0.7),
                  basin(-72, DECK + 3, IVORY, RED, 0.7))[variant]
    return (piles + body + shutter(55, -82, 13, 28, paint) + lamp_door(paint, foot=DECK - 2, top=-88, width=34) + deck
            + ladder + belongings + roof + lantern() + boat)


def fish(x, y):
    return place(patch("M0 0Q7 10 1 19L5 25L-5 25L-1 19Q-7 10 0 0Z", "#B9CCD2") + dot(0, 5, 0.9, WOOD), x, y)


def fisherman_hut(chance, variant):
    """A Xwla hut of palm, hung with the tools of the catch."""
    palm, straw, paint = (("#CDAE6C", "#C0A874", TEAL), ("#B8A468", "#D4B878", RED))[variant]
    battens = "".join(stroke([(-78, y), (78, y)], TIMBER, 3) for y in (-8, -30))
    shape = [(-76, -90), (0, -156), (76, -90), (76, 0), (-76, 0)] if variant else box(-76, -110, 152, 110)
    frieze = triangles([(-76, -93), (76, -93)], 14, 10, (IVORY,))
    upper = fill(box(-80, -160, 160, 66), shade(palm, 0.45)) + ledge(76, -104, 12, paint, frieze)
    body = cloth(shape, palm, stitch=0, depth=9,
                 pattern=_plaited(palm) + battens + (upper if variant else eave_shadow(-94)))
    posts = "".join(pole((x, 4), (x, -98), 7.5) for x in (-76, 76))
    if variant:
        roof = "".join(fish(x, y) for x, y in ((-14, -132), (0, -136), (14, -132))) + gable_thatch(chance, straw)
        tools = paddle(-70, 12, -10) + paddle(-84, 10, 6, 0.9) + net(8, 76, -38, FOAM)
    else:
        roof = hip_thatch(chance, (-160, 66), (-94, 100), straw, paint, courses=3)
        tools = (pole((-107, 8), (-106, -66), 4) + net(-106, -60, -58, FOAM) + paddle(84, 12, -8) + fish(62, -82)
                 + basin(46, 17, RED, "#B9CCD2"))
    return (yard(chance) + body + posts + lamp_door(paint, (INDIGO, IVORY)) + steps(-LAMP_X, 42, TIMBER) + roof
            + lantern() + tools)
