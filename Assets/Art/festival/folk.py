"""What the people of the square are made of: faces, what they wear on their heads, arms and printed cloth."""

from figures.limbs import limb
from kit.cloth import cloth, patch
from kit.colour import DOORWAY, IVORY, RED, STRAW, YELLOW, shade, tint
from kit.geometry import arc, between, oval, polar, symmetric
from kit.household import basin
from kit.motifs import beads, diamond, star, triangles, zigzag
from kit.svg import dot, ellipse, fill, mirrored, place, stroke

SKINS = ("#8A5232", "#A2623C", "#74422A")
HAIR = "#1E1220"


def rings(ink):
    return dot(0, 0, 5.4, ink) + dot(0, 0, 3.4, DOORWAY, 0.55) + dot(0, 0, 1.7, YELLOW)


def lozenges(ink):
    return diamond(0, 0, 4.6, 6.6, ink) + diamond(0, 0, 1.8, 2.8, RED)


def suns(ink):
    return fill(star(0, 0, 6, 8, 0.5), ink) + dot(0, 0, 1.7, RED)


def stripes(ink):
    return stroke([(0, -20), (0, 20)], ink, 1.8)


def printed(shape, colour, motif, **options):
    """A garment cut from cloth that repeats the motif, a small drawing."""
    pattern = "".join(place(motif, x + row % 2 * 7.5, y) for row, y in enumerate(range(-120, 10, 14))
                      for x in range(-45, 46, 15))
    return cloth(shape, colour, **{"pattern": pattern, "stitch": 0, "depth": 6, **options})


# Headwear, drawn about the middle of the face.


def headtie(colour):
    folds = "".join(patch(f"M0 -6L{x - 9} {y}Q{x} {y - 9} {x + 9} {y}Z", mixed, depth=3)
                    for x, y, mixed in ((-15, -22, shade(colour, 0.15)), (16, -24, shade(colour, 0.15)),
                                        (-6, -29, colour), (7, -31, tint(colour, 0.15))))
    return folds + patch("M-14 -1Q-18 -19 0 -20Q18 -19 14 -1Q6 -10 0 -9Q-6 -9 -14 -1Z", colour,
                         pattern=stroke("M-15 -6Q0 -13 14 -17M-15 -12Q-4 -15 6 -20", tint(colour, 0.6), 1.2))


def soft_cap(colour):
    """Its crown is folded over to one side."""
    band = zigzag([(-14, -8), (14, -8)], 6, 4, IVORY, 1.2)
    return (patch("M-13 -5L-13 -21Q0 -27 12 -22L13 -5Q0 -9 -13 -5Z", colour, pattern=band)
            + patch("M-6 -24Q14 -30 21 -12Q10 -13 -6 -24Z", tint(colour, 0.15)))


def straw_hat(colour):
    return (patch(oval(0, -10, 25, 6), STRAW)
            + patch("M-12 -10Q-12 -26 0 -26Q12 -26 12 -10Q0 -7 -12 -10Z", tint(STRAW, 0.1),
                    pattern=stroke("M-13 -13Q0 -10 13 -13", colour, 4)))


def _hair(colour=HAIR):
    return fill("M-13 0Q-16 -17 0 -17Q16 -17 13 0Q11 -9 0 -9Q-11 -9 -13 0Z", colour)


def knots(colour):
    return "".join(dot(*polar((0, -2), angle, 19), 4.6, HAIR) + dot(*polar((0, -2), angle, 15), 2.4, colour)
                   for angle in range(-160, -19, 35)) + _hair()


def braids(colour):
    braid = stroke("M12 -6Q18 2 16 14", HAIR, 4.4) + beads([(16.5, 9), (15.5, 19)], 3, 2.2, (colour, IVORY))
    return mirrored(braid) + _hair() + stroke(arc(0, -2, 13, 11, 200, 340), colour, 2.4)


def grey_head(colour):
    beard = fill("M-11 5Q-9 20 0 20Q9 20 11 5Q7 13 0 12.5Q-7 13 -11 5Z", "#DAD4CC")
    return beard + patch("M-13 -5L-11 -20Q0 -23 11 -20L13 -5Q0 -9 -13 -5Z", colour,
                         pattern=triangles([(-13, -8), (13, -8)], 5, 7, (YELLOW,)))


def fruit_basin(colour):
    return _hair(colour) + basin(0, -15, IVORY, "#F0922E", 1.25)


def head(skin, headwear, singing, gaze=0):
    """About the middle of the face; `gaze` slides the features sideways."""
    if singing:
        eyes = mirrored(stroke("M2.8 -0.6Q5.2 -3.6 7.8 -0.6", DOORWAY, 1.3))
        mouth = fill("M-4.8 5.6L4.8 5.6Q4 12 0 12Q-4 12 -4.8 5.6Z", DOORWAY) + stroke("M-3.2 6.6L3.2 6.6", IVORY, 1.7)
    else:
        eyes = mirrored(ellipse(5.2, -1.4, 2.7, 1.7, IVORY) + dot(5, -1.4, 1.5, DOORWAY)
                        + stroke("M2.8 -4.8Q5.4 -6.2 8 -4.6", DOORWAY, 0.9))
        mouth = stroke("M-3.8 7.2Q0 10.2 3.8 7.2", shade(skin, 0.75), 1.4)
    nose = stroke("M-2 3.4Q0 4.8 2 3.4", shade(skin, 0.5), 1.1)
    return (stroke([(0, 10), (0, 20)], shade(skin, 0.2), 9) + mirrored(dot(12, 1, 2.8, skin))
            + patch(symmetric("M0 -15C17 -15 15 14 0 15"), skin, depth=2.5) + place(eyes + nose + mouth, gaze)
            + headwear)


def arm(joints, skin, sleeve):
    """Through the shoulder, the elbow and the hand."""
    shoulder, elbow, hand = joints
    cuff = [between(elbow, shoulder, 1.1), between(shoulder, elbow, 0.75)]
    return (limb(joints, 9, 6, skin) + patch(oval(*hand, 4.4), skin, depth=1)
            + dot(*shoulder, 5.6, sleeve) + limb(cuff, 11, 14, sleeve))
