"""The Egungun: an ancestor come back to dance, hidden whole under tiers of embroidered lappets."""

import math
from dataclasses import dataclass

from guardians.turning import near_side, project, sleeve
from kit.cloth import cloth, patch
from kit.colour import DOORWAY, INDIGO, IVORY, RED, YELLOW, shade, tint
from kit.geometry import box, cos, heading, lerp, oval, sin, symmetric
from kit.motifs import beads, cowrie, diamond, spaced, star, triangles, zigzag
from kit.svg import dot, fill, place, stroke

CANVAS = (-90, -182, 90, 22)
WHIRL_CANVAS = (-122, -182, 122, 24)
LAPPETS = 12  # in a tier

# From the lowest: the (radius, height) where a tier is sewn, that of its tips at rest, and in a full whirl.
TIERS = (((33, 62), (54, 10), (104, 40)), ((29, 92), (47, 44), (90, 76)), ((21, 120), (42, 78), (70, 110)))


@dataclass(frozen=True)
class Costume:
    lappets: tuple  # four colours, repeated round each tier
    velvet: str  # the hood, the apron and the robe beneath
    trim: str


COSTUMES = (
    Costume((RED, "#2E9C8A", "#E8892E", "#8A3C9C"), "#A81E42", YELLOW),
    Costume(("#3C62C8", "#9A7CD8", "#38A8C8", "#D8487E"), INDIGO, "#E6E2DA"),
    Costume(("#3C9A50", YELLOW, "#D8502E", "#6A3CA0"), "#1F7050", "#F6D068"),
)


def _lappet(length, width, colour, trim, motif):
    """A tongue of cloth that hangs from the origin, bound with a saw-toothed border."""
    def tongue(half, end):
        return symmetric(f"M0 0L{half * 0.6} 0L{half} {end - 9}Q{half} {end - 2} 0 {end}")

    middle = length * 0.66
    embroidery = (fill(star(0, middle, 6.5, 8, 0.5), trim) + dot(0, middle, 2, RED),
                  diamond(0, middle, 5, 8, IVORY) + diamond(0, middle, 2.4, 4, INDIGO),
                  "".join(zigzag([(-7, middle + y), (7, middle + y)], 3, 4, IVORY, 1.4) for y in (-3, 4)),
                  cowrie(-2.8, middle) + cowrie(2.8, middle) + cowrie(0, middle - 8))[motif]
    sequins = "".join(dot(0, length * share, 1.2, tint(trim, 0.5)) for share in (0.22, 0.32, 0.42))
    edge = tongue(width / 2, length)
    return (stroke(edge, trim, 3.4, 1, "0.1 3.6") + stroke(edge, trim, 1.6)
            + patch(edge, colour, pattern=embroidery + sequins, depth=3, drop=0.35))


def _tier(costume, level, turn, flare, phase):
    """Its lappets in two drawings: those behind the body and those before it."""
    root, hanging, flying = TIERS[level]
    sides = ["", ""]
    places = [(turn + (index + level / 2) * 360 / LAPPETS, index) for index in range(LAPPETS)]
    for bearing, index in sorted(places, key=lambda entry: sin(entry[0])):
        lift = flare + (0.05 + 0.04 * flare) * cos(bearing + phase + level * 50)
        start = project(*root, bearing)
        end = project(lerp(hanging[0], flying[0], lift), lerp(hanging[1], flying[1], lift), bearing + 16 * flare)
        colour = shade(costume.lappets[(index + level) % 4], 0.2 - 0.2 * sin(bearing))
        lappet = _lappet(max(24, math.dist(start, end)), 24 - 2.5 * level + 5 * flare, colour, costume.trim,
                         (index + 2 * level) % 4)
        sides[sin(bearing) > -0.1] += place(lappet, *start, (0.66 + 0.34 * abs(sin(bearing)), 1),
                                            heading(start, end) - 90)
    return sides


def _head(costume, swing):
    """A hood with a netted veil in place of a face, under a fringed crown."""
    hood = cloth(symmetric("M0 -152L18 -152Q19 -128 27 -114Q16 -103 0 -103"), costume.velvet, thread=costume.trim)
    mesh = "".join(stroke([(x, -146), (x + lean, -114)], IVORY, 0.8, 0.85)
                   for x in range(-30, 31, 5) for lean in (-20, 20))
    veil = (patch(box(-11, -143, 22, 24), DOORWAY, pattern=mesh, light=0)
            + stroke(box(-11, -143, 22, 24), costume.trim, 2.2, closed=True)
            + "".join(stroke([(x, -119), (x + swing, -106)], IVORY, 0.8) + cowrie(x + swing / 2, -114, 0.8)
                      + cowrie(x + swing, -107, 0.8) for x in (-10, -5, 0, 5, 10)))
    fringe = "".join(stroke([(x, y), (x * 1.06 + swing / 2, y + 7)], costume.trim, 1.6)
                     for x, y in spaced(near_side(29, 158), 19))
    crown = (patch(sleeve(((32, 166), (29, 157))), costume.lappets[1], depth=4,
                   pattern=triangles(near_side(29, 157), 9, 7, (IVORY, costume.trim)))
             + cloth(oval(0, -166, 32, 11), costume.velvet, thread=costume.trim, depth=3, wobble=0.2)
             + patch(symmetric("M0 -176Q11 -175 12 -165Q6 -161 0 -161"), costume.trim) + dot(0, -177, 2.8, IVORY))
    return hood + veil + place(fringe + crown, 0, -25, (1, 0.85))


def _apron(costume):
    rosette = (fill(star(0, 30, 12, 12, 0.62), costume.trim) + dot(0, 30, 6, costume.lappets[1]) + cowrie(0, 30)
               + "".join(diamond(x, 49, 3, 4.5, IVORY) for x in (-9, 0, 9))
               + triangles([(-19, 66), (19, 66)], 5, 9, (costume.trim,)))
    edge = symmetric("M0 0L12 0L18 63Q9 67 0 67")
    return (stroke(edge, costume.trim, 3) + cloth(edge, costume.velvet, pattern=rosette, stitch=0, depth=3, drop=0.5)
            + beads([(-17, 67), (0, 70), (17, 67)], 9, 2, (IVORY, costume.trim)))


def _robe(costume, turn, flare, phase):
    tiers = [_tier(costume, level, turn, flare, phase) for level in range(len(TIERS))]
    under = patch(sleeve(((20, 122), (34, 70), (36, 9))), shade(costume.velvet, 0.3), depth=9,
                  pattern=triangles(near_side(36, 11), 9, 10, (costume.trim, IVORY)))
    return "".join(behind for behind, _ in tiers) + under + "".join(before for _, before in tiers)


def dancing(costume, phase, flare=0.0):
    """A rocking step, facing the viewer. `phase` loops from 0 to 360; `flare`, up to 0.3, lifts the lappets."""
    sway = sin(phase)
    body = (_robe(costume, 14 * sway, flare + 0.05 * cos(2 * phase), phase)
            + place(_apron(costume), 0, -106, angle=6 * cos(phase)) + _head(costume, -3 * cos(phase)))
    return place(body, 0, -2 * abs(sway), 0.97, 3.5 * sway)


def whirling(costume, phase):
    """The lappets flung wide, on WHIRL_CANVAS. A loop of `phase` is a third of a turn, after which they repeat."""
    return place(_robe(costume, -phase / 3, 1, phase) + _head(costume, 5), scale=0.97)
