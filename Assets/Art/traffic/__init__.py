"""The way the railway takes through a village."""

from kit.chance import Chance
from kit.tiling import tile

from . import tracks


def sprites():
    for name, draw in tracks.TRACKS.items():
        yield tile(f"track/{name}", draw(Chance(name)), tracks.SIZE, "x")
