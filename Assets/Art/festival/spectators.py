"""The people of the twenty villages, in their best cloth. They face the viewer; the pivot is between their feet."""

from dataclasses import dataclass

from kit.cloth import patch
from kit.colour import INDIGO, IVORY, RED, YELLOW, shade
from kit.geometry import arc, box, oval, symmetric
from kit.motifs import beads, star, triangles
from kit.svg import contact_shadow, fill, mirrored, place, stroke

from . import folk
from .folk import SKINS

CANVAS = (-56, -184, 56, 12)

# The elbow and the hand of a right arm.
HANGING = ((24, -78), (22, -58))
ON_HIP = ((32, -82), (17, -68))
CLAPPING = ((25, -78), (3, -86))
RAISED = ((31, -116), (35, -141))
WAVING = ((35, -104), (44, -126))


@dataclass(frozen=True)
class Person:
    skin: str
    headwear: str
    colour: str
    motif: str
    wrapper: str = ""  # its colour; without one, a tunic over trousers
    at_rest: tuple = (HANGING, HANGING)
    cheering: tuple = (RAISED, RAISED)
    height: float = 1


PEOPLE = (
    Person(SKINS[0], folk.headtie(YELLOW), "#D8487E", folk.suns(YELLOW), "#7C42B0", (CLAPPING, CLAPPING)),
    Person(SKINS[2], folk.soft_cap(RED), "#3C78D0", folk.stripes(IVORY), cheering=(RAISED, ON_HIP), height=1.04),
    Person(SKINS[1], folk.knots(YELLOW), "#F0A030", folk.rings(IVORY), RED, cheering=(WAVING, WAVING), height=0.8),
    Person(SKINS[0], folk.grey_head(INDIGO), IVORY, folk.stripes("#8CA4D8"), at_rest=(CLAPPING, HANGING),
           cheering=(HANGING, WAVING)),
    Person(SKINS[2], folk.fruit_basin(RED), YELLOW, folk.lozenges(IVORY), "#2E9C6A", (ON_HIP, ON_HIP),
           (ON_HIP, WAVING)),
    Person(SKINS[1], folk.straw_hat(RED), "#3CA060", folk.lozenges(YELLOW), at_rest=(ON_HIP, HANGING)),
    Person(SKINS[1], folk.headtie("#38B8C0"), IVORY, folk.rings("#38B8C0"), "#3C50B0", (HANGING, ON_HIP),
           (WAVING, RAISED)),
    Person(SKINS[0], folk.braids(YELLOW), "#2EB0A0", folk.suns(IVORY), "#E0662E", (CLAPPING, CLAPPING), height=0.92),
    Person(SKINS[2], folk.soft_cap(YELLOW), "#D8402E", folk.rings(YELLOW), cheering=(WAVING, WAVING), height=0.96),
)


def _dress(person):
    hem = triangles([(-23, -7), (23, -7)], 6, 8, (IVORY, YELLOW))
    return (folk.printed(symmetric("M0 -74L16 -74Q27 -52 22 -7L0 -5"), person.wrapper, person.motif) + hem
            + patch(symmetric("M0 -100L7 -105L17 -102L15 -78L22 -64L0 -62"), person.colour, depth=4)
            + patch(box(-16, -78, 32, 7), person.wrapper) + beads(arc(0, -104, 10, 11, 170, 10), 8, 1.9, (RED, IVORY)))


def _tunic(person):
    yoke = fill(star(0, -92, 8, 8, 0.55), YELLOW) + stroke("M-8 -104Q0 -92 8 -104", YELLOW, 2.4)
    return (mirrored(patch(box(2, -44, 14, 39), shade(person.colour, 0.35)))
            + folk.printed(symmetric("M0 -100L7 -105L19 -102L25 -34L0 -31"), person.colour, person.motif) + yoke)


def spectator(person, cheering):
    left, right = (folk.arm([(17, -97), *pose], person.skin, person.colour)
                   for pose in (person.cheering if cheering else person.at_rest))
    feet = mirrored(patch(oval(10, -2, 7.5, 4), person.skin))
    head = place(folk.head(person.skin, person.headwear, cheering), 0, -120, angle=-5 if cheering else 0)
    figure = feet + head + (_dress if person.wrapper else _tunic)(person) + place(left, flip=True) + right
    return contact_shadow(0, 0, 32, 9, 0.4) + place(figure, scale=person.height)
