"""The two skies, 14 units by 16 about their centre. Each ends in the colour that the camera shows above it."""

from kit.chance import Chance
from kit.cloth import cloth
from kit.colour import IVORY, mix
from kit.geometry import arc, box, oval, polar, sin
from kit.motifs import star
from kit.svg import dot, fade, fill, glow, place, stroke

CANVAS = (-700, -800, 700, 800)
SUN = (-110, 470)  # where it ends its rise

# Where each cloud's underside is, and its length. They are the same by night and by day, so dawn only colours them.
CLOUDS = ((330, 395, 330), (-400, 350, 270), (-560, 470, 260), (585, 300, 230), (-130, -250, 260),
          (-470, -420, 330), (330, -350, 300), (60, -560, 240))


def _wash(*stops):
    """From the top down; each stop is (offset, colour)."""
    return fade(box(-700, -800, 1400, 1600), (0, -800), (0, 800), [(offset, colour, 1) for offset, colour in stops])


def _cloud(length, colour, rim):
    """Two scalloped pieces, flat underneath."""
    chance = Chance("cloud", length)

    def piece(left, width, lobes):
        edge = []
        for lobe in range(lobes):
            rise = width * 0.13 * sin(180 * (lobe + 0.5) / lobes) * chance.uniform(0.7, 1.15)
            edge += arc(left + width * (lobe + 0.5) / lobes, -rise * 0.6, width / lobes * 0.55, 7 + rise * 0.55,
                        195, 345, 10)
        return [(left - 26, 0), *edge, (left + width + 26, 0)]

    options = {"depth": 0, "light": 2.6, "rim": rim, "stitch": 7, "thread": rim, "drop": 0.12}
    return (cloth(piece(-length / 2, length * 0.85, 5), mix(colour, rim, 0.15), **options)
            + place(cloth(piece(-length * 0.1, length * 0.6, 4), colour, **options), 0, 16))


def _clouds(low, high, opacity):
    """`low` and `high` are each a colour and its rim: near the horizon, and far above it."""
    drawing = ""
    for x, y, length in CLOUDS:
        colour, rim = (mix(near, far, (420 - y) / 480) for near, far in zip(low, high))
        drawing += place(_cloud(length, colour, rim), x, y, flip=x < 0, opacity=opacity)
    return drawing


def _bush(colour):
    """The far trees, seen between the houses."""
    chance = Chance("far trees")
    return fill(box(-700, 670, 1400, 130), colour) + "".join(
        fill(oval(x, chance.uniform(640, 675), chance.uniform(36, 60), chance.uniform(30, 50)), colour)
        for x in range(-700, 701, 45))


def _milky_way():
    chance = Chance("milky way")
    haze = "".join(glow(x, chance.spread(80), chance.uniform(130, 230), chance.uniform(120, 210),
                        chance.choice(("#4A56B8", "#8A4CA0")), 0.17) for x in range(-560, 561, 70))
    dust = "".join(dot(chance.spread(720), chance.gauss(0, 70), chance.uniform(0.8, 1.7), IVORY,
                       chance.uniform(0.2, 0.7)) for _ in range(520))
    return place(haze + dust, 60, -60, angle=-52)


def _sewn_stars():
    chance = Chance("sewn stars")
    drawing = ""
    for row, y in enumerate(range(-700, 420, 140)):
        for x in range(-640 + row % 2 * 90, 700, 190):
            at, radius = (x + chance.spread(70), y + chance.spread(55)), chance.uniform(4, 10)
            drawing += (glow(*at, radius * 2.4, radius * 2.4, "#B8B0FF", 0.25)
                        + fill(star(*at, radius), chance.choice((IVORY, "#F6D68A", "#BCC8FF")), 0.8))
    return drawing


def night():
    return (_wash((0, "#070818"), (0.3, "#0D1030"), (0.55, "#191C50"), (0.72, "#33276A"), (0.84, "#6A3070"),
                  (0.93, "#B4505C"))
            + _milky_way() + _sewn_stars() + glow(0, 690, 620, 330, "#F08A48", 0.45)
            + _clouds(("#55307A", "#B0648A"), ("#20245C", "#4A509C"), 0.85) + _bush("#24183C"))


def _rays():
    drawing = ""
    for index, angle in enumerate(range(172, 372, 15)):
        reach = 620 if index % 2 else 860
        tip = polar(SUN, angle, reach)
        start, end = (tuple(map(round, point)) for point in (SUN, tip))
        drawing += fade([SUN, polar(SUN, angle - 4, reach), polar(SUN, angle + 4, reach)], start, end,
                        ((0, "#FFD070", 0.75), (0.24, "#FF9C70", 0.17), (1, "#FF9C70", 0)))
    return drawing + stroke(oval(*SUN, 140), "#FFF0C4", 2.6, 0.6, "9 10", closed=True)


def dawn():
    return (_wash((0, "#27346E"), (0.35, "#2C3878"), (0.55, "#443C84"), (0.66, "#70447E"), (0.73, "#C8606C"),
                  (0.79, "#F89C58"), (0.87, "#FFD888"))
            + _rays() + _clouds(("#F29A84", "#FFE6B4"), ("#8A6CB0", "#F0A8B0"), 0.95) + _bush("#8A5068"))
