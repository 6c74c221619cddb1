"""The ten styles of house. The pivot is the middle of the front wall's foot; the walls are about 150 wide."""

from kit.chance import Chance
from kit.cloth import backed
from kit.sprite import series

from . import earth, town, waterside

PIXELS_PER_UNIT = 160  # the festival shows them larger than the night does
HALF_WIDTH = 116
YARD_DEPTH = 36

# The recipe, the number of its variants, and its height.
STYLES = {
    "RoundThatch": (earth.round_thatch, 3, 214),
    "SquareThatch": (earth.square_thatch, 2, 184),
    "TinRoof": (town.tin_roof_house, 3, 176),
    "Urban": (town.urban, 3, 214),
    "AfroBrazilian": (town.afro_brazilian, 3, 212),
    "Stilt": (waterside.stilt, 3, 190),
    "FishermanHut": (waterside.fisherman_hut, 2, 186),
    "Tata": (earth.tata, 2, 212),
    "SahelAdobe": (earth.sahel_adobe, 2, 184),
    "RoyalClay": (earth.royal_clay, 2, 196),
}


def sprites():
    for style, (draw, count, height) in STYLES.items():
        drawings = (backed(draw(Chance(style, variant), variant)) for variant in range(count))
        bounds = -HALF_WIDTH, -height, HALF_WIDTH, YARD_DEPTH
        yield from series(f"house/{style}", f"house-{style}", drawings, bounds, PIXELS_PER_UNIT)
