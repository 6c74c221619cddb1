"""Small pieces that are sewn on the sky and round the map of the country. Each is drawn about its centre."""

from kit.cloth import cloth, patch
from kit.colour import DOORWAY, IVORY, YELLOW, shade, tint
from kit.geometry import oval, spiral
from kit.motifs import star, zigzag
from kit.svg import dot, stroke

CANVAS = (-52, -52, 52, 52)


def moon():
    seas = "".join(patch(oval(x, y, radius), "#F2EADA", depth=0, rim="#E6DCCC", drop=0)
                   for x, y, radius in ((-15, -16, 11), (13, -21, 6), (17, 8, 13), (-17, 17, 7), (-2, 30, 4)))
    return cloth(oval(0, 0, 49), "#FFFCF0", pattern=seas, depth=4, light=0, stitch=5, thread="#C8B48C", drop=0)


def spark():
    return patch(star(0, 0, 48, 4, 0.3), "#E0C27C", depth=4) + patch(star(0, 0, 16, 4, 0.5), IVORY, drop=0)


def wave():
    crest = "M-50 18Q-26 14 -14 -8C-2 -30 30 -24 28 -4Q20 -14 12 -6C4 6 26 18 50 18Q0 27 -50 18Z"
    return (cloth(crest, "#2C6C9C", rim="#BCE4E4", light=2.4, depth=3, stitch=0)
            + stroke("M-28 16Q-14 10 -7 -3Q0 -16 12 -16", "#BCE4E4", 1.3, 0.8, "3 3.4")
            + stroke(spiral(0, 11, 6, 0, 1.2), "#BCE4E4", 1.2, 0.7))


def fish():
    colour = "#E8892E"
    fins = ("M-24 0L-49 -19Q-42 0 -49 19Z", "M-12 -12Q-8 -32 16 -16Z", "M-8 12Q-6 30 12 16Z")
    scales = "".join(zigzag([(x, -24), (x, 24)], 6, 4, tint(YELLOW, 0.4), 1.6) for x in (-14, -4, 6))
    return ("".join(patch(fin, "#C8322B") for fin in fins)
            + cloth("M-32 0Q12 -40 49 0Q12 40 -32 0Z", colour, pattern=scales, depth=3)
            + stroke("M22 -14Q15 0 22 14", shade(colour, 0.5), 1.6) + dot(32, -3, 4, IVORY) + dot(33, -3, 2, DOORWAY))
