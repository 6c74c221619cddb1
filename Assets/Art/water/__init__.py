"""The lake, the sea and the river, and the raft that carries the guardian over the lagoon."""

from kit.chance import Chance
from kit.ripples import open_water
from kit.sprite import Sprite
from kit.svg import place
from kit.tiling import tile

from . import raft, shores

SURFACE = 800, 600

# The colour, how many swells fit across and down, the length of a ripple and their number, and the shore's recipe.
WATERS = {
    "Lake": ("#4A8896", (4, 9), 60, 50, shores.lake),
    "Sea": ("#40809E", (5, 12), 80, 80, shores.sea),
    "River": ("#628C86", (3, 14), 116, 80, shores.river),
}


def _strip(name, drawing, reach):
    """A band that reaches as far above y = 0 as below it."""
    return tile(name, place(drawing, 0, reach), (shores.WIDTH, 2 * reach), "x")


def sprites():
    for kind, (colour, swells, ripple_length, ripples, shore) in WATERS.items():
        surface = open_water(Chance(kind), SURFACE, colour, swells, ripple_length, ripples)
        yield tile(f"water/{kind}/surface", surface, SURFACE)
        yield _strip(f"water/{kind}/shore", shore(Chance(kind, "shore"), colour), shores.SHORE_REACH)
    yield _strip("water/wave", shores.wave(Chance("wave")), shores.WAVE_REACH)
    yield Sprite("prop/raft", "raft", raft.draw(Chance("raft")), (-112, -58, 112, 62))
