"""The rows that the player stands behind: backs, headties and raised hands, dark against the torchlight."""

from dataclasses import dataclass

from figures.limbs import limb
from kit.chance import Chance
from kit.cloth import cloth
from kit.colour import INDIGO, RED, TEAL, YELLOW, mix
from kit.geometry import box, oval, polar, symmetric
from kit.svg import fade, fill, mirrored, place, stroke

from . import folk

CANVAS = (-500, -296, 500, 60)
DARK = "#140C22"
TORCHLIGHT = "#F0A050"
CLOTHS = (RED, TEAL, YELLOW, "#7C42B0", INDIGO, "#D8487E")

# Seen from behind, about the middle of the head.
HEADWEAR = (
    "M-23 -2Q-30 -18 -42 -34Q-28 -48 -18 -40Q-12 -60 4 -48Q22 -62 26 -40Q40 -44 42 -30Q28 -18 23 -2Q0 10 -23 -2Z",
    "M-22 -6L-22 -36Q4 -48 22 -38Q36 -30 38 -16L22 -21L22 -6Q0 0 -22 -6Z",
    "",
    "M-23 0Q-34 -30 -8 -36Q-26 -54 -6 -56L4 -40Q12 -60 28 -48L16 -34Q32 -24 23 0Q0 12 -23 0Z",
    "M-46 -10Q-38 -19 -22 -20Q-20 -42 0 -42Q20 -42 22 -20Q38 -19 46 -10Q0 4 -46 -10Z",
)


@dataclass(frozen=True)
class Row:
    count: int
    height: float  # of the heads
    gloom: float  # how little of its colours is left


ROWS = (Row(11, 172, 0.66), Row(9, 150, 0.85))


def _backlit(shape, colour, row, **options):
    rim = mix(TORCHLIGHT, DARK, row.gloom - 0.55)
    return (place(fill(shape, rim), 0, -2.6)
            + cloth(shape, mix(colour, DARK, row.gloom), **{"depth": 7, "light": 0, "stitch": 0, "drop": 0, **options}))


def _raised_arm(chance, row, skin):
    """The right one, hand open."""
    hand = chance.uniform(48, 66), chance.uniform(-62, -44)
    joints = [(32, 54), (chance.uniform(58, 68), 8), hand]

    def silhouette(colour):
        fingers = "".join(stroke([hand, polar(hand, angle, length)], colour, 5)
                          for angle, length in ((-165, 15), (-116, 21), (-96, 23), (-76, 22), (-56, 18)))
        return limb(joints, 24, 12, colour, light=0, drop=0, depth=0) + fingers + fill(oval(*hand, 9.5), colour)

    bangle = stroke([(hand[0] - 6, hand[1] + 16), (hand[0] + 8, hand[1] + 15)], mix(YELLOW, DARK, row.gloom - 0.3), 3.4)
    return (place(silhouette(mix(TORCHLIGHT, DARK, row.gloom - 0.55)), -1.4, -2)
            + silhouette(mix(skin, DARK, row.gloom + 0.08)) + bangle)


def _onlooker(chance, row, index):
    skin, colour = chance.choice(folk.SKINS), CLOTHS[index % len(CLOTHS)]
    arms = "".join(place(_raised_arm(chance, row, skin), flip=flip) for flip in (False, True) if chance.odds(0.42))
    motif = chance.choice((folk.rings, folk.lozenges, folk.suns))(YELLOW)
    prints = place("".join(place(motif, x + line % 2 * 14, y, 1.6) for line, y in enumerate(range(52, 250, 27))
                           for x in range(-56, 57, 28)), opacity=(1 - row.gloom) * 0.7)
    back = _backlit(symmetric("M0 38Q14 38 20 33Q46 38 49 62L54 260L0 260"), colour, row, pattern=prints)
    head = mirrored(_backlit(oval(22, 4, 4.5, 6), skin, row)) + _backlit(oval(0, 0, 22, 26), folk.HAIR, row)
    if shape := HEADWEAR[index % len(HEADWEAR)]:
        hat = CLOTHS[(index + 2) % len(CLOTHS)]
        head += _backlit(shape, hat, row, stitch=5, thread=mix(TORCHLIGHT, DARK, row.gloom - 0.3))
    neck = fill(box(-11, 14, 22, 30), mix(skin, DARK, row.gloom + 0.08))
    return arms + neck + back + place(head, angle=chance.spread(10))


def row(layout):
    chance = Chance("crowd", layout.count)
    people = [(chance.spread(16) - layout.height, -460 + 920 * index / (layout.count - 1) + chance.spread(12), index)
              for index in range(layout.count)]
    shadow = fade(box(-500, -110, 1000, 170), (0, -110), (0, 30), ((0, DARK, 0), (1, DARK, 0.9)))
    return shadow + "".join(place(_onlooker(chance, layout, index + layout.count), x, y, chance.uniform(0.92, 1.02))
                            for y, x, index in sorted(people)) + shadow
