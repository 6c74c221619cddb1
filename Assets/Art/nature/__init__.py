"""The ground, and what grows, stands or floats on it. A standing thing's pivot is its foot."""

from kit.chance import Chance
from kit.cloth import backed
from kit.sprite import Sprite, series
from kit.tiling import tile

from . import ground, palms, shrubs, things, trees

# The recipe, the number of its variants, its canvas and its pixels per unit.
DECOR = {
    "OilPalm": (palms.oil_palm, 2, (-104, -238, 110, 20), 160),
    "Coconut": (palms.coconut, 2, (-116, -262, 126, 20), 160),
    "Banana": (palms.banana, 2, (-92, -172, 92, 20), 128),
    "Baobab": (trees.baobab, 2, (-130, -250, 130, 28), 128),
    "Shea": (trees.shea, 2, (-108, -200, 108, 26), 128),
    "Granary": (things.granary, 2, (-62, -158, 66, 22), 128),
    "Pirogue": (things.pirogue, 3, (-106, -62, 106, 28), 128),
    "Bush": (shrubs.bush, 3, (-70, -76, 72, 20), 128),
    "Hyacinth": (shrubs.hyacinth, 2, (-70, -54, 70, 32), 128),
}


def sprites():
    for biome, draw in ground.BIOMES.items():
        yield tile(f"ground/{biome}", draw(Chance(biome)), ground.SIZE)
    for kind, (draw, count, bounds, pixels_per_unit) in DECOR.items():
        drawings = (backed(draw(Chance(kind, variant), variant)) for variant in range(count))
        yield from series(f"decor/{kind}", f"decor-{kind}", drawings, bounds, pixels_per_unit)
    yield Sprite("prop/rock", "rock", backed(things.rock(Chance("rock"))), (-98, -90, 102, 52))
