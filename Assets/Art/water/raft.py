"""The guardian's raft, centred under its feet."""

from kit.cloth import patch
from kit.colour import IVORY, RED, WOOD, shade, tint
from kit.geometry import arc, curve, ribbon
from kit.motifs import cowrie
from kit.ripples import FOAM
from kit.svg import contact_shadow, ellipse, stroke

BAMBOO = "#C8A45C"
POLES = 9


def draw(chance):
    drawing = (contact_shadow(2, 8, 108, 52, 0.45) + stroke(arc(0, 4, 108, 54), FOAM, 1.4, 0.4, "34 20"))
    for index in range(POLES):
        y = index * 9.4 - 38
        half = 88 - 1.1 * (index - POLES // 2) ** 2 + chance.spread(4)
        tone = tint(BAMBOO, chance.uniform(0, 0.25)) if index % 2 else shade(BAMBOO, chance.uniform(0, 0.14))
        joints = "".join(stroke([(x, y - 5), (x + 1, y), (x, y + 5)], shade(tone, 0.45), 1.2)
                         for x in range(chance.randint(-85, -60), 90, 34))
        drawing += (patch(ribbon(curve([(-half, y), (half, y)]), 9.6, lambda _: 1), tone, pattern=joints,
                          depth=5, drop=0.6)
                    + "".join(ellipse(x, y, 2.8, 4.7, tint(tone, 0.4)) + ellipse(x, y, 1.4, 2.8, WOOD)
                              for x in (-half, half)))
    for x in (-58, 58):
        batten = [(x * 0.94, -43), (x * 1.04, 43)]
        drawing += (stroke(batten, WOOD, 7) + stroke(batten, RED, 5) + stroke(batten, IVORY, 1.3, 1, "3 4")
                    + cowrie(*batten[1], 1.5))
    return drawing
