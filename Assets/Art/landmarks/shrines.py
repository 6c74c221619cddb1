"""Places of the vodun, shown as a visitor sees them from outside."""

from figures.animals import python
from houses.parts import steps
from houses.roofs import cone_roof
from kit.cloth import cloth, grain, patch
from kit.colour import DOORWAY, INDIGO, IVORY, RED, STRAW, WOOD, YELLOW, shade, tint
from kit.foliage import canopy
from kit.geometry import arc, box, cos, curve, oval, polar, ribbon, sin, spindle, symmetric
from kit.household import TIMBER, basin, jar
from kit.motifs import cowrie, spaced, triangles
from kit.straw import strand
from kit.svg import dot, ellipse, fill, mirrored, place, stroke
from nature.trees import DEEP_LEAF, LEAF, bough

from .parts import archway, band, flag, forecourt, masonry, shrub, tree, weeds

BARK = "#BC9670"
PALM_OIL = "#E8742C"
WHITEWASH = "#F4EAD6"


def _palm_fringe(chance, line, length):
    """Young palm leaves, split and hung to mark a sacred threshold."""
    return "".join(strand([(x, y), (x + chance.spread(2), y + length * chance.uniform(0.7, 1.1))], 2.4,
                          chance.choice(("#D8DC84", "#B4C464", STRAW))) for x, y in spaced(line, 44))


def _wrapping(half_width, y, height):
    """The white cloth that dresses a trunk."""
    top, hem = arc(0, y - height, half_width - 2, 7, 180, 0), arc(0, y, half_width, 8, 0, 180)
    sash = arc(0, y - height * 0.6, half_width + 2, 7, 180, 0)
    shells = "".join(cowrie(*at, 0.9) for at in spaced(sash, 9))
    tails = patch("M0 0L-7 34L1 30L3 6L9 28L15 25L5 -2Z", RED) + patch(oval(2, 0, 4.5), RED)
    return (cloth(top + hem, WHITEWASH, pattern=stroke(sash, RED, 9) + shells, depth=9, thread=STRAW)
            + place(tails, half_width * 0.55, y - height * 0.6 + 6))


def python_temple(chance):
    """Ouidah's temple of Dangbé: the round house of the pythons, behind its painted wall."""
    paint = (ellipse(0, -124, 90, 34, DOORWAY, 0.35) + band(-22, 30, "#9C4C34")
             + triangles([(-70, -22), (70, -22)], 12, 10, (IVORY, YELLOW)))
    house = (masonry(chance, "M-64 -140L64 -140L67 -16C64 6 -64 6 -67 -16Z", "#DC8A58", paint, 15)
             + archway(0, 0, 36, 74, WHITEWASH, _palm_fringe(chance, [(-18, -72), (18, -72)], 22))
             + cone_roof(chance, -214, -134, 88, STRAW, tie=IVORY))
    mural = place(python(200), 102, -17, 0.46, flip=True)
    wall = masonry(chance, "M52 -62L140 -56L142 6L52 10Z", "#58A89C", band(-4, 20, WHITEWASH) + mural, 4)
    pier = (masonry(chance, box(40, -76, 18, 88), WHITEWASH, band(-4, 20, RED), 4)
            + patch(box(37, -81, 24, 7), RED) + patch(oval(49, -88, 7), YELLOW))
    coping = patch("M52 -67L143 -61L143 -54L52 -60Z", WHITEWASH)
    return (forecourt(158) + tree(chance, 106, -30, 1.35) + flag(-104, -40, 126, WHITEWASH, size=0.8)
            + shrub(chance, -116, -66, 26) + house + steps(0, 50) + mirrored(wall + coping + pier)
            + place(python(40), -84, 27, 0.5) + jar(84, 26, 0.9) + jar(106, 22, 0.65, WHITEWASH))


def sacred_tree(chance):
    """Allada's iroko, dressed in white, with offerings between its roots."""
    tips = ((-78, -216), (92, -212), (-48, -268), (58, -272), (4, -290))
    boughs = "".join(bough([(x * 0.08, -120), (x * 0.2, y * 0.8), (x * 0.8, y * 0.85), (x, y)], 28, BARK)
                     for x, y in tips)
    furrows = "".join(fill(ribbon(curve([(x * 0.5, -170), (x * 0.6, -50), (x * 0.8, -16), (x * 2.1, 14)]), 4, spindle),
                           shade(BARK, 0.4) if x > -20 else tint(BARK, 0.4)) for x in (-32, -18, -6, 8, 20, 32))
    bole = cloth("M-88 8Q-36 -10 -30 -56Q-23 -110 -25 -152L-12 -146L0 -172L11 -146L26 -154Q23 -110 31 -56Q38 -10 90 8"
                 "Q60 13 40 4Q44 16 50 21Q22 18 8 7Q-4 18 -34 22Q-28 12 -30 4Q-56 14 -88 8Z", BARK, light=0, stitch=0,
                 depth=0, drop=0, pattern=grain(chance, -60, -170, 120, 190, BARK, 130) + furrows
                 + fill("M26 -156Q10 -110 18 -56Q24 -10 56 24L96 24L96 -156Z", shade(BARK), 0.7))
    crown = "".join(canopy(chance, x, y, radius, radius * 0.62, DEEP_LEAF) for x, y, radius in (
        (4, -286, 62), (-66, -262, 62), (76, -258, 62), (-62, -218, 50), (88, -212, 52)))
    leaves = "".join(canopy(chance, x, y, radius, radius * 0.58, tint(LEAF, (-y - 200) / 600)) for x, y, radius in (
        (-28, -296, 36), (40, -290, 38), (-92, -266, 36), (98, -256, 36), (-40, -256, 40), (32, -248, 42),
        (-78, -212, 34), (104, -206, 34), (62, -212, 26)))
    ribbons = "".join(strand([(x, y), (x + 4, y + 16), (x - 1, y + 34)], 5, colour) for x, y, colour in (
        (-58, -194, IVORY), (-44, -186, RED), (50, -184, IVORY), (68, -192, YELLOW), (84, -196, IVORY)))
    return (forecourt(140) + crown + ribbons + boughs + bole + leaves + _wrapping(33, -56, 40)
            + _palm_fringe(chance, arc(0, -124, 26, 6, 180, 0), 20) + jar(-62, 22) + jar(-88, 20, 0.7, WHITEWASH)
            + basin(72, 24, STRAW, PALM_OIL) + jar(100, 16, 0.75) + cowrie(-8, 26, 1.2, 60) + cowrie(8, 29, 1.2, -30)
            + weeds(chance, (-108, 8), (116, 6), (40, 26)))


def _mound(chance, x, y, radius, height):
    """Earth that bristles with pegs, one for each vow, and is stained with palm oil and maize flour."""
    stains = "".join(stroke([(at * 0.4, -height), (at, -height * 0.6), (at * 1.15, -height * chance.uniform(0, 0.4))],
                            chance.choice((PALM_OIL, PALM_OIL, YELLOW, IVORY)), chance.uniform(3, 8), 0.8)
                     for at in (chance.spread(radius * 0.7) for _ in range(16)))
    drawing = masonry(chance, symmetric(f"M0 {-height}C{radius * 0.6} {-height} {radius * 0.75} {-height * 0.3} "
                                        f"{radius} 0Q{radius * 0.6} 14 0 14"), "#80503A", stains, 12)
    pegs = [(chance.uniform(-176, -4), chance.random() ** 0.5) for _ in range(round(radius * 0.95))]
    for angle, reach in sorted(pegs, key=lambda peg: -peg[1]):
        foot = radius * 0.8 * reach * cos(angle), 6 + height * 0.98 * reach * sin(angle)
        head = polar(foot, -90 + 50 * reach * cos(angle) + chance.spread(12), chance.uniform(12, 22))
        wood = tint(TIMBER, chance.uniform(0.15, 0.75))
        drawing += (stroke([foot, head], shade(WOOD, 0.5), 4.4, 0.7) + stroke([foot, head], wood, 2.8)
                    + dot(*head, 1.7, tint(wood, 0.5)))
    return place(drawing, x, y)


def dankoli(chance):
    """The shrine near Savalou, in the open air round an old trunk."""
    boughs = "".join(bough(controls, width, BARK) for controls, width in (
        ([(-6, -120), (-30, -160), (-54, -166), (-62, -210)], 22),
                                                                          ([(4, -120), (14, -170), (40, -176),
                                                                            (44, -216)], 22),
        ([(-40, -166), (-26, -186), (-24, -208)], 9), ([(22, -166), (56, -162), (72, -186)], 10)))
    leaves = "".join(shrub(chance, x, y, radius) for x, y, radius in (
        (-60, -198, 26), (-22, -204, 24), (36, -206, 28), (72, -182, 22), (-78, -176, 18)))
    trunk = masonry(chance, "M-28 -40Q-16 -90 -20 -140L-4 -132L17 -144Q15 -90 28 -40Z", BARK, stitch=0, drop=0)
    return (forecourt(154) + shrub(chance, -104, -30, 30) + shrub(chance, 100, -36, 28)
            + flag(-112, -6, 140, WHITEWASH) + flag(104, -6, 132, WHITEWASH) + boughs + trunk + leaves
            + _wrapping(22, -100, 28)
            + _mound(chance, 0, -4, 92, 76) + _mound(chance, 100, 12, 36, 28) + jar(-100, 18) + jar(-124, 12, 0.7, WOOD)
            + basin(-64, 30, STRAW, PALM_OIL) + basin(52, 32, INDIGO, IVORY, 0.85)
            + weeds(chance, (138, 14), (-138, 4)))
