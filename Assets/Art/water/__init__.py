"""The lake, the sea and the river, and the raft that carries the guardian over the lagoon."""

from kit.chance import Chance
from kit.ripples import open_water
from kit.sprite import Sprite

from . import raft, shores

SURFACE = 800, 600
PIXELS_PER_UNIT = 90

# The colour, how many swells fit across and down, the length of a ripple and their number, and the shore's recipe.
WATERS = {
    "Lake": ("#4A8896", (4, 9), 60, 50, shores.lake),
    "Sea": ("#40809E", (5, 12), 80, 80, shores.sea),
    "River": ("#628C86", (3, 14), 116, 80, shores.river),
}


def sprites():
    for kind, (colour, swells, ripple_length, ripples, shore) in WATERS.items():
        surface = open_water(Chance(kind), SURFACE, colour, swells, ripple_length, ripples)
        yield Sprite(f"water/{kind}/surface", f"water-{kind}-surface", surface, (0, 0, *SURFACE), PIXELS_PER_UNIT, "xy")
        yield Sprite(f"water/{kind}/shore", f"water-{kind}-shore", shore(Chance(kind, "shore"), colour),
                     (0, -shores.REACH, shores.WIDTH, shores.REACH), PIXELS_PER_UNIT, "x")
    yield Sprite("water/wave", "water-wave", shores.wave(Chance("wave")), (0, -70, shores.WIDTH, 70),
                 PIXELS_PER_UNIT, "x")
    yield Sprite("prop/raft", "raft", raft.draw(Chance("raft")), (-112, -58, 112, 62))
