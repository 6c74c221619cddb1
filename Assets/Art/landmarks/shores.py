"""The lakes and the ocean."""

from houses.parts import STONE, ledge, window
from houses.roofs import hip_thatch
from kit.cloth import cloth, patch
from kit.colour import DOORWAY, GREEN, INDIGO, IVORY, RED, STRAW, TEAL, WOOD, YELLOW, shade, tint
from kit.geometry import arc, box, curve, oval, symmetric
from kit.household import TIMBER, basin, dugout, jar, paddle, pole
from kit.litter import shell
from kit.motifs import beads, diamond, star, triangles, zigzag
from kit.ripples import FOAM
from kit.svg import contact_shadow, dot, ellipse, fill, place, stroke
from nature.palms import banana, coconut

from .parts import WATER, archway, band, basket, bunting, flag, forecourt, masonry, national_flag, pool, under_eave


def _trader(x, colour):
    """A market woman in her pirogue, under the wide straw hat of the lake."""
    return place(patch("M-13 -10Q-12 -36 0 -38Q12 -36 13 -10Z", colour,
                       pattern=zigzag([(-13, -22), (13, -22)], 4, 5, IVORY))
                 + patch(oval(0, -43, 6.5, 7.5), "#8A5236")
                 + patch("M-22 -45Q-10 -51 -7 -57Q0 -61 7 -57Q10 -51 22 -45Q0 -41 -22 -45Z", STRAW), x, -4)


def floating_market(chance):
    """Ganvié's great hall on piles, and the pirogues that trade before it."""
    piles = "".join(stroke(arc(x, y, 10, 3.4), FOAM, 1.1, 0.6) + pole((x, y), (x, -52), 6.5, shade(TIMBER, dim))
                    for y, dim, start in ((-18, 0.4, -84), (-4, 0, -102)) for x in range(start, 104, 34))
    braces = "".join(stroke([(x, -44), (x + 34, -14)], TIMBER, 2.4) for x in (-102, -68, 34, 68))
    slats = "".join(stroke([(x, -130), (x, -50)], shade(TEAL, 0.3), 1, 0.7) for x in range(-84, 86, 7))
    hall = (masonry(chance, box(-84, -128, 168, 78), "#6CBCB8", slats + under_eave(-116))
            + archway(0, -50, 30, 54, YELLOW)
            + window(-50, -80, 20, 22, RED) + window(50, -80, 20, 22, RED))
    rail = "".join(stroke([(side * 24, -70), (side * 108, -70)], IVORY, 2.6)
                   + zigzag([(side * 66 - 42, -53), (side * 66 + 42, -53)], 6, 16, IVORY) for side in (-1, 1))
    ladder = "".join(stroke([(x, -50), (x * 1.2, 4)], STRAW, 3) for x in (-11, 11))
    ladder += "".join(stroke([(-12, y), (12, y)], STRAW, 2.4) for y in range(-40, 0, 11))
    roofs = (hip_thatch(chance, (-162, 54), (-116, 110), STRAW, courses=3) + patch(box(-38, -182, 76, 22), RED,
             pattern=triangles([(-38, -161), (38, -161)], 8, 9, (IVORY,)))
             + hip_thatch(chance, (-212, 22), (-176, 60), STRAW, TEAL, 3))
    boats = (place(dugout(RED, (IVORY, YELLOW), _trader(-40, YELLOW) + basin(-4, -14, IVORY, RED)
                          + basket(chance, 38, -10, (YELLOW, GREEN), 0.9)), -94, 22, 0.8)
             + place(dugout(INDIGO, (YELLOW, IVORY), _trader(-38, RED) + jar(0, -10) + basin(36, -14, TEAL, YELLOW)),
                     96, 26, 0.78, flip=True))
    wakes = "".join(stroke(arc(x, 24, 70, 13, 10, 170), FOAM, 1.3, 0.5, "24 9") for x in (-94, 96))
    return (contact_shadow(4, -10, 130, 28) + piles + braces + hall + ledge(114, -53, 8, tint(TIMBER, 0.25)) + rail
            + ladder + roofs + wakes + boats)


def beach(chance):
    """A painted sea pirogue hauled up under Grand-Popo's coconut palms, with its seine."""
    sand = cloth(oval(0, -2, 158, 38), "#EED8A8", depth=3, drop=0.1)
    palms = place(coconut(chance, 1), -96, -16, 0.88) + place(coconut(chance, 0), 112, -10, 0.54)
    sheer = "M-146 -74C-90 -36 80 -34 150 -84"
    strake = curve([(-140, -48), (-86, -14), (76, -12), (142, -56)], 30)
    paint = (stroke(sheer, RED, 22) + stroke(strake, INDIGO, 17)
             + place(triangles(strake, 22, 13, (YELLOW, IVORY)), 0, 7)
             + band(-8, 30, TEAL) + "".join(fill(star(x, y, 5, 5, 0.45), IVORY)
                                            for x, y in curve([(-146, -68), (-90, -30), (80, -28), (150, -78)], 12)))
    hold = patch("M-146 -74C-80 -70 80 -72 150 -84C80 -30 -90 -30 -146 -74Z", shade(TIMBER, 0.45), light=3, rim=STRAW)
    thwarts = "".join(stroke([(x + 4, -71), (x, -44)], tint(TIMBER), 6) for x in (-84, -42, 0, 44, 86))
    hull = cloth(sheer + "C124 -30 100 6 0 6C-96 6 -122 -26 -146 -74Z", IVORY, pattern=paint, stitch=0, depth=6)
    rollers = "".join(pole((x - 14, 14), (x + 12, -2), 10) + dot(x - 14, 14, 5, STRAW) for x in (-56, 58))
    rigging = (national_flag(-62, -50, 92) + flag(-14, -48, 84, IVORY, fill(star(16, 11, 7, 5, 0.45), INDIGO), 0.8)
               + paddle(34, -46, 26) + paddle(52, -46, 40) + bunting((-62, -112), (-142, -76), 7, 4))
    mesh = "".join(stroke([(x, -24), (x + lean, 12)], FOAM, 0.8, 0.7) for x in range(-70, 70, 6) for lean in (-26, 26))
    seine = (patch("M-40 6Q-34 -14 -14 -14Q0 -26 16 -13Q36 -12 42 6Q0 16 -40 6Z", TEAL, pattern=mesh, depth=5)
             + beads(curve([(-36, 2), (-10, -16), (8, 14), (38, 0)]), 8, 3, ("#F08A3C", IVORY)))
    return (sand + palms + contact_shadow(6, 4, 124, 16) + rollers + hold + thwarts + rigging + hull
            + stroke(sheer, YELLOW, 3) + place(seine, -98, 18) + basin(104, 24, RED, "#C8DCE4")
            + place(shell(chance), 20, 25) + place(shell(chance), -26, 27))


def _cast_net():
    """An épervier hung by its crown to dry, weighted all round its hem."""
    hem = arc(0, 0, 34, 9, 180, 0, 12)
    cords = "".join(stroke([(0, -104), (x * 0.4, -50), (x, y)], IVORY, 0.9) for x, y in hem)
    rows = "".join(stroke(arc(0, -up, half, half / 4, 180, 0), IVORY, 0.8)
                   for up, half in ((10, 30), (20, 26), (30, 22), (40, 18), (52, 13), (66, 9)))
    return (pole((34, 4), (22, -122), 5) + pole((28, -114), (-6, -106), 3.6)
            + fill([(0, -104), (-14, -50), *hem, (14, -50)], FOAM, 0.4) + cords + rows + beads(hem, 11, 2.2, (STONE,)))


def spring(chance):
    """The warm spring of Possotomè, where jars are filled, and a fisherman's gear from Lake Ahémé."""
    tiles = band(-74, 13, TEAL) + "".join(diamond(x, -67.5, 4, 5, IVORY) for x in range(-70, 71, 10))
    outline = symmetric("M0 -132Q26 -132 32 -110Q56 -112 60 -92L72 -90L72 -20L0 -20")
    drop = patch(symmetric("M0 -120Q16 -98 9 -90Q5 -85 0 -85"), WATER, light=2)
    wall = masonry(chance, outline, "#F0DCB4", tiles + drop) + stroke(outline, "#C86A44", 4, closed=True)
    rim = patch("M-92 -18L-92 0C-84 34 84 34 92 0L92 -18Z", "#C86A44", depth=8,
                pattern=zigzag(arc(0, -2, 92, 24, 180, 0), 18, 7, IVORY))
    water = patch(oval(0, -18, 92, 25), "#F0DCB4") + pool(chance, 0, -18, 83, 19)
    jets = "".join(stroke([(x, -50), (x * 1.1, -16)], tint(WATER, 0.4), 6) + stroke([(x - 1, -50), (x * 1.1 - 1, -16)],
                                                                                 FOAM, 1.6, 1, "7 4")
                   + patch(oval(x, -52, 5.5), YELLOW) + dot(x, -51, 2.4, DOORWAY)
                   + stroke(arc(x * 1.1, -15, 12, 4), FOAM, 1.4) + ellipse(x * 1.1, -16, 6, 3, FOAM)
                   for x in (-44, 0, 44))
    return (forecourt(166) + place(banana(chance, 0), -98, -22, 0.82) + wall + rim + water + jets
            + place(_cast_net(), 122, 4) + jar(-108, 16, 1.1) + jar(-134, 10, 0.85, WOOD) + jar(-80, 32, 0.8, TEAL)
            + basin(92, 32, INDIGO, "#C8DCE4") + paddle(150, 14, 6))
