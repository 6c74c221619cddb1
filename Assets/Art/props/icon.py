"""The application's icon: the first guardian before a full moon."""

from guardians.brotherhood import WATCHMAN
from guardians.cloths import red
from guardians.figure import standing
from guardians.turning import Turn
from kit.cloth import cloth
from kit.colour import IVORY, LAMP, NIGHT, STRAW
from kit.geometry import arc, oval, symmetric
from kit.motifs import star
from kit.svg import clip, contact_shadow, fade, fill, glow, place, stroke

MOON = "#7FA2F0"
TILE = symmetric("M0 -124C108 -124 124 -108 124 0C124 108 108 124 0 124")


def icon():
    sky = fade(TILE, (0, -124), (0, 124), ((0, NIGHT, 1), (0.7, "#33308C", 1)))
    stars = "".join(fill(star(x, y, size), LAMP)
                    for x, y, size in ((-88, -78, 8), (90, -66, 6), (-100, 34, 5), (72, -96, 4), (101, 36, 4)))
    disc = arc(0, -14, 86, 86, steps=90)
    moon = glow(0, -14, 150, 150, MOON, 0.8) + cloth(disc, MOON, depth=0, stitch=6, thread=IVORY, wobble=0)
    ground = cloth(oval(0, 150, 180, 86), "#4A2440", stitch=6) + contact_shadow(0, 94, 96, 26, 0.7)
    guardian = place(standing(WATCHMAN, Turn(-30)) + red(), 0, 86, (1.14, 0.98), 4)
    return clip(TILE, sky + stars + moon + ground + guardian) + stroke(TILE, STRAW, 2.5, 0.8, closed=True)
