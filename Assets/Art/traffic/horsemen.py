"""The king's riders of Nikki at a gallop, heading right, on horses dressed for the Gaani."""

from kit.cloth import cloth, patch
from kit.colour import DOORWAY, INDIGO, IVORY, RED, STRAW, TEAL, WOOD, YELLOW, shade, tint
from kit.geometry import cos, curve, oval, polar, ribbon, sin, smooth, trunk
from kit.motifs import beads, diamond, spaced, triangles
from kit.svg import contact_shadow, dot, fill, glow, place, stroke

SKIN = "#7B4B2D"
HAIR = "#34202A"

# Where each rides, then the colours of his horse, its trappings, his robe and his turban.
RIDERS = ((-2, -14, "#9A5430", TEAL, YELLOW, IVORY), (-112, 22, "#5E4444", YELLOW, tint(INDIGO, 0.2), IVORY),
          (96, 36, "#E8DECC", RED, IVORY, TEAL))


def _leg(x, phase, hind, coat):
    """The upper bone swings, and the lower one folds under it on the way forward."""
    swing = (104 if hind else 72) + 40 * cos(phase)
    knee = polar((x, -54), swing, 28)
    hoof = polar(knee, swing + (-1 if hind else 1.5) * (22 + 26 * sin(phase)), 27)
    return (patch(ribbon(smooth([(x, -64), knee, hoof]), 1, lambda along: 5.5 + 15 * (1 - along) ** 2), coat, drop=0)
            + dot(*hoof, 4.2, HAIR))


def _locks(roots, length, phase):
    """Hair that streams behind."""
    drawing = ""
    for index, (x, y) in enumerate(roots):
        sag = 0.08 * index % 0.4 + 0.15 * sin(phase + 50 * index)
        lock = curve([(x, y), (x - length * 0.4, y - length * 0.3), (x - length, y + length * sag)])
        drawing += fill(ribbon(lock, 8), tint(HAIR, index % 2 * 0.12))
    return drawing


def _horse(coat, trappings, phase):
    body = cloth("M-48 -66Q-46 -86 -22 -83Q0 -78 18 -85Q28 -108 48 -117Q58 -118 64 -108L80 -88Q80 -78 70 -80L53 -92"
                 "Q48 -78 46 -64Q42 -44 20 -45L-24 -47Q-48 -46 -48 -66Z", coat, stitch=0, depth=4)
    head = (patch("M45 -114L46 -128L54 -116Z", coat) + dot(60, -104, 2, DOORWAY)
            + stroke("M50 -115L55 -93M73 -96L65 -85M54 -99L69 -91", trappings, 3.2) + dot(54, -99, 2.6, YELLOW))
    hem = [(-40, -46), (-10, -42), (22, -46)]
    quilt = triangles(hem, 7, 10, [IVORY, INDIGO]) + "".join(diamond(x, -68, 5, 7, IVORY) for x in (-32, -20, 16))
    return (_locks([(-44, -76)] * 5, 42, phase) + _locks(spaced([(48, -116), (32, -104), (22, -88)], 7), 20, phase)
            + body + head + cloth("M-38 -84Q-8 -78 20 -86L23 -46Q-10 -39 -42 -46Z", trappings, pattern=quilt)
            + stroke("M24 -90Q34 -74 47 -70", trappings, 7)
            + beads(smooth([(24, -84), (34, -71), (46, -64)]), 5, 2.6, [YELLOW])
            + beads(smooth(hem), 9, 2.4, [YELLOW, RED]))


def _rider(robe, turban, trappings, phase):
    flutter = 4 * sin(2 * phase)
    lance = (stroke("M-22 -84L52 -168", tint(WOOD, 0.3), 2.6) + patch("M48 -168L62 -180L54 -162Z", IVORY)
             + patch(f"M46 -162Q32 -168 14 {-160 + flutter}Q28 -154 37 -151Z", trappings))
    gown = cloth(f"M-4 -128L10 -126Q14 -104 10 -92L17 -66L0 -62Q-14 -80 -36 {-84 + flutter}Q-18 -100 -4 -128Z", robe,
                 pattern=stroke("M7 -124Q0 -112 10 -102", shade(trappings, 0.1), 3))
    head = (patch(f"M-2 -140Q-16 -142 -28 {-132 - flutter}Q-12 -130 -1 -133Z", turban)
            + patch(oval(6, -135, 7.5, 9), SKIN)
            + patch("M-5 -134Q-9 -154 5 -154Q18 -153 15 -140Q4 -141 -5 -134Z", turban,
                    pattern=stroke("M-6 -140Q4 -148 16 -146", shade(turban), 1.2)) + dot(10, -136, 1.1, DOORWAY))
    return (patch("M4 -68L14 -68L14 -56L22 -52L5 -51Z", shade(RED, 0.2)) + gown + head + lance
            + stroke("M16 -112Q40 -92 66 -88", STRAW, 1.3)
            + patch(ribbon(smooth([(0, -121), (0, -108), (11, -116)]), 13, trunk), tint(robe, 0.15))
            + dot(11, -120, 4, SKIN))


def _horseman(coat, trappings, robe, turban, phase):
    far = shade(coat, 0.35)
    figure = (_leg(-32, phase + 140, True, far) + _leg(30, phase - 45, False, far) + _leg(-34, phase + 180, True, coat)
              + _leg(31, phase, False, coat) + _horse(coat, trappings, phase) + _rider(robe, turban, trappings, phase))
    dust = "".join(glow(-48 - 20 * puff, -10 - 5 * puff + 3 * sin(phase + 90 * puff), 26, 15, STRAW, 0.32 - 0.08 * puff)
                   for puff in range(3))
    return contact_shadow(0, 0, 66, 15) + dust + place(figure, 0, -3 + 3 * cos(phase), angle=3.5 * sin(phase))


def riders(phase):
    return "".join(place(_horseman(*colours, phase + 130 * index), x, y)
                   for index, (x, y, *colours) in enumerate(RIDERS))
