"""One landmark for each town. Every recipe draws it standing on the origin.

In a night the pivot lies 110 behind the middle of the plaza, so the guardian there is always drawn in front. Whatever
rises from it may cover the lamps of the next row of houses, whose discs can come this close above the pivot:

    city grid   198, from x = -24 to 90             shore   119, from x = -16 to 82
    streets     148, left of -117 and right of 183  hills   235, from x = -19 to 85

To gain a little height under them, most landmarks are set forward of the pivot.
"""

from kit.chance import Chance
from kit.cloth import backed
from kit.sprite import Sprite
from kit.svg import place

from . import cities, courts, heights, markets, shores, shrines, travel

PIXELS_PER_UNIT = 176  # the library shows them large
FORECOURT_DEPTH = 44

# The recipe, its half width, its height, and how far forward of the pivot it stands.
LANDMARKS = {
    "RedStar": (cities.red_star, 168, 228, 28),
    "Mosque": (cities.mosque, 150, 276, 24),
    "Campus": (cities.campus, 168, 214, 24),
    "Roundabout": (cities.roundabout, 168, 226, 28),
    "PythonTemple": (shrines.python_temple, 170, 240, 24),
    "SacredTree": (shrines.sacred_tree, 150, 330, 0),
    "Fetish": (shrines.dankoli, 156, 236, 10),
    "RoyalPalace": (courts.royal_palace, 176, 214, 24),
    "CityGate": (courts.city_gate, 168, 214, 24),
    "ParadeGround": (courts.parade_ground, 180, 236, 24),
    "Tata": (courts.great_tata, 164, 246, 10),
    "DrumMarket": (markets.drum_market, 160, 200, 24),
    "KolaMarket": (markets.kola_market, 164, 264, 24),
    "Stilts": (shores.floating_market, 172, 236, 24),
    "Beach": (shores.beach, 184, 236, 28),
    "Lake": (shores.spring, 172, 176, 28),
    "Hills": (heights.granite_hills, 176, 232, 10),
    "TwinHills": (heights.twin_hills, 180, 232, 10),
    # Only the library shows these two: in a night the railway and the river are drawn in code.
    "Railway": (travel.station, 176, 200, 0),
    "River": (travel.bridge, 172, 170, 0),
}


def sprites():
    for kind, (draw, half_width, height, forward) in LANDMARKS.items():
        bounds = -half_width, forward - height, half_width, forward + FORECOURT_DEPTH
        drawing = place(backed(draw(Chance("landmark", kind))), 0, forward)
        yield Sprite(f"landmark/{kind}", f"landmark-{kind}", drawing, bounds, PIXELS_PER_UNIT)
