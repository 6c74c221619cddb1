"""A guardian of Porto-Novo's own brotherhood: smaller than the player's, and in colours that none of those wears."""

from guardians import crests
from guardians.figure import Guardian, standing
from guardians.raffia import Skirt, dyed
from guardians.turning import Turn
from kit.colour import IVORY, TEAL, YELLOW
from kit.svg import place

BLEACHED = "#F2E2B4"
JADE = "#3FB596"
CORAL = "#F08A62"

FELLOW = Guardian("fellow", (
    Skirt(((36, 56), (50, 26), (70, 10)), dyed(BLEACHED, BLEACHED, CORAL), 30, 5, tips=JADE),
    Skirt(((30, 84), (42, 58), (57, 42)), dyed(JADE, JADE, TEAL), 24, 4),
    Skirt(((23, 112), (36, 92), (47, 72)), dyed(BLEACHED, IVORY), 18, tips=CORAL),
    Skirt(((16, 138), (28, 126), (37, 102)), dyed(JADE, BLEACHED), 12, 1.5, lock_width=8),
), YELLOW, TEAL, crests.topknot)


def fellow_guardian(phase):
    return place(standing(FELLOW, Turn.of_frame(phase, 360)), scale=0.78)
