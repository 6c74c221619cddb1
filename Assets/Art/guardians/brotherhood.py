"""The nine guardians, in the order of Guardians.json. Each has a silhouette of its own."""

from kit.cloth import patch
from kit.colour import INDIGO, IVORY, LATERITE, PLUM, RED, STRAW, TEAL, TRANCE, YELLOW
from kit.geometry import oval
from kit.motifs import cowrie

from . import crests
from .figure import Guardian
from .raffia import Skirt, dyed
from .trimmings import Belt, CowrieSwags, Gusts, Lacing, Panels

PALE = "#E9CF8E"
SILVER = "#D2CABC"
ASH = "#9C948F"
ORANGE = "#E57F32"
RUSSET = "#A8502C"
LAKE = "#4468C8"
SKY = "#74AEE8"
LEAF = "#5C9E4A"
MOSS = "#3C7A48"
SHOOT = "#A2C85A"
VIOLET = "#7C42B0"
ROSE = "#E4507E"
SAND = "#EAD6A8"
OCHRE = "#D08E42"
COAL = "#4E3444"
EMBER = "#E0452A"

SHOULDERS = ((16, 138), (27, 126), (36, 100))

# A plain cone in four tiers.
WATCHMAN = Guardian("veilleur-kutonu", (
    Skirt(((36, 58), (46, 24), (72, 11)), dyed(STRAW, STRAW, PLUM, STRAW, STRAW, STRAW, RED, STRAW), 32, 5),
    Skirt(((30, 86), (39, 58), (57, 43)), dyed(RED, RED, RED, YELLOW), 26, 4),
    Skirt(((23, 112), (34, 92), (46, 72)), dyed(STRAW, PALE), 20),
    Skirt(SHOULDERS, dyed(PALE, PALE, RED, PALE), 12, 1.5, lock_width=8),
), RED, INDIGO, crests.topknot)

# Pinched at the waist and laced, like a talking drum.
DRUMMER = Guardian("tambourinaire-adjarra", (
    Skirt(((28, 44), (50, 32), (71, 8)), dyed(RUSSET, RUSSET, YELLOW), 28, 4, tips=IVORY),
    Skirt(((21, 62), (34, 46), (55, 29)), dyed(ORANGE, ORANGE, PALE), 24),
    Skirt(((46, 106), (25, 84), (23, 56)), dyed(RUSSET), 0, 0, 0.02),
    Lacing(((47, 104), (29, 84), (25, 62)), IVORY, "", 8, 0.5, 1.8),
    Belt(((25, 66), (26, 54)), TEAL, cowrie(0, 0, 1.1), 8),
    Skirt(((26, 124), (48, 122), (60, 100)), dyed(ORANGE, ORANGE, RED), 18, 2, tips=IVORY),
    Skirt(((16, 138), (30, 132), (43, 114)), dyed(PALE, STRAW), 12, 1, lock_width=8),
), ORANGE, TEAL, crests.drum)

# A bell under a fishing net, its hem curling up like a wake.
FERRYMAN = Guardian("passeur-ganvie", (
    Skirt(((36, 50), (44, 4), (66, 4), (75, 22)), dyed(TEAL, TRANCE, TEAL, SKY), 34, 4, tips=IVORY),
    Skirt(((32, 98), (47, 70), (42, 44), (55, 27)), dyed(LAKE, LAKE, SKY), 16, 2),
    Skirt(((22, 126), (42, 108), (44, 62)), dyed(LAKE, INDIGO, LAKE), 8, 1),
    Lacing(((30, 118), (47, 96), (49, 48)), PALE, patch(oval(0, 3, 3.8, 5), ORANGE), 10, 2),
    Skirt(SHOULDERS, dyed(SKY, SKY, IVORY), 12, 1.5, lock_width=8),
), TEAL, INDIGO, crests.pirogue)

# A broad old haystack gone grey.
ELDER = Guardian("ancien-porto-novo", (
    Skirt(((58, 50), (68, 28), (75, 8)), dyed(ASH, SILVER, ASH), 14, 2, 0.06, tips=RUSSET),
    Skirt(((54, 78), (67, 58), (71, 34)), dyed(INDIGO, LAKE, INDIGO, RED), 12, 2),
    Skirt(((40, 108), (64, 92), (66, 56)), dyed(SILVER, SILVER, ASH), 10, 2, 0.14),
    Skirt(((20, 130), (50, 124), (57, 86)), dyed(SILVER, PALE), 8, 2),
    CowrieSwags(((36, 122), (58, 108), (63, 76)), RED),
    Skirt(((16, 138), (32, 134), (44, 110)), dyed(INDIGO, LAKE, INDIGO), 10, 1, lock_width=8),
), RUSSET, RED, crests.horns)

# A round bush on a short stem of straw.
LEAFY = Guardian("feuillu-allada", (
    Skirt(((30, 44), (36, 18), (58, 5)), dyed(STRAW, STRAW, RUSSET), 30),
    *(Skirt(profile, dye, 18, 2, lock_width=15, leafy=True) for profile, dye in (
        (((40, 62), (54, 46), (60, 26)), dyed(MOSS)),
        (((44, 84), (60, 66), (75, 50)), dyed(MOSS, LEAF, LEAF, ORANGE, LEAF)),
        (((38, 104), (58, 90), (77, 76)), dyed(LEAF, LEAF, SHOOT)),
        (((26, 122), (46, 110), (67, 102)), dyed(SHOOT, YELLOW, LEAF, LEAF, SHOOT)),
        (((14, 138), (30, 128), (49, 122)), dyed(SHOOT, LEAF)))),
), STRAW, LATERITE, crests.palm)

# A robe of banners under a parasol.
DIGNITARY = Guardian("dignitaire-abomey", (
    Skirt(((38, 54), (50, 24), (70, 7)), dyed(VIOLET, VIOLET, PLUM), 26, tips=YELLOW),
    Skirt(((28, 100), (40, 62), (54, 32)), dyed(VIOLET, PLUM), 16, 1),
    Panels(((32, 104), (46, 62), (72, 30)), ((YELLOW, PLUM), (TEAL, IVORY), (RED, YELLOW))),
    Skirt(((16, 138), (34, 130), (44, 99)), dyed(VIOLET), 12, 1, lock_width=8, tips=YELLOW),
), YELLOW, RED, crests.parasol)

# A spinning top: flat wheels of straw above a narrow foot.
WHIRLWIND = Guardian("tourbillon-dassa", (
    Skirt(((40, 52), (28, 24), (9, -6)), dyed(TEAL, TEAL, PALE), 60, 0),
    Skirt(((22, 48), (40, 42), (57, 36)), dyed(PLUM, ROSE), 40, 3, tips=YELLOW),
    Skirt(((22, 86), (50, 68), (83, 68)), dyed(ROSE, ROSE, IVORY, ROSE, ROSE, YELLOW), 40, 6),
    Skirt(((18, 114), (32, 96), (58, 97)), dyed(YELLOW, YELLOW, ORANGE), 36, 4),
    Skirt(((15, 138), (22, 120), (39, 116)), dyed(ROSE, IVORY), 28, 2, lock_width=8),
), ROSE, TEAL, crests.plumes)

# A slender corkscrew in a wind of its own making.
RUNNER = Guardian("coureur-djougou", (
    *(Skirt(((radius * 0.55, hem + 34), (radius * 0.62, hem + 8), (radius, hem)), dye, 62, 8, roll=hem * 5, ragged=0.16)
      for radius, hem, dye in ((62, 12, dyed(SAND, SAND, OCHRE)), (50, 36, dyed(RUSSET, OCHRE)),
                               (44, 60, dyed(SAND, SAND, LAKE)), (40, 84, dyed(OCHRE, RUSSET)))),
    Gusts(((74, 40), (64, 68), (54, 96)), "#BFE0F8"),
    Skirt(((15, 138), (22, 120), (36, 106)), dyed(SAND), 50, 2, lock_width=8),
), LAKE, RED, crests.antelope)

# A fire: every tier turns up in tongues.
ARDENT = Guardian("ardent-natitingou", (
    Skirt(((36, 46), (48, 20), (62, 4)), dyed(COAL, COAL, EMBER), 22),
    Skirt(((32, 64), (46, 18), (76, 22), (76, 62)), dyed(EMBER, EMBER, ORANGE), 26, 4, 0.14, 13, YELLOW),
    Skirt(((28, 90), (36, 70), (44, 54)), dyed(COAL), 14, 1),
    Skirt(((24, 104), (36, 68), (62, 72), (60, 108)), dyed(ORANGE, EMBER), 24, 3, 0.14, 12, YELLOW),
    Skirt(((20, 124), (28, 110), (33, 96)), dyed(COAL), 10, 1),
    Skirt(((16, 138), (26, 108), (45, 112), (44, 138)), dyed(YELLOW, ORANGE), 20, 2, 0.1, 10, IVORY),
), COAL, EMBER, crests.brazier)

BROTHERHOOD = (WATCHMAN, DRUMMER, FERRYMAN, ELDER, LEAFY, DIGNITARY, WHIRLWIND, RUNNER, ARDENT)
