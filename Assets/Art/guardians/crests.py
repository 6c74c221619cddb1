"""What each guardian carries on its head, about the top of the head. A cap covers everything below that point."""

from kit.chance import Chance
from kit.cloth import patch
from kit.colour import GREEN, IVORY, LAMP, LATERITE, RED, STRAW, TEAL, TRANCE, WOOD, YELLOW, shade, tint
from kit.geometry import bezier, box, cos, curve, even, oval, ribbon, sin, spike, spindle
from kit.motifs import diamond, zigzag
from kit.svg import dot, ellipse, fill, glow, place, stroke

from .turning import SQUASH, near_side, project, sewn_on, sleeve

CARVED = "#9A6236"


def _rib(profile, bearing, sweep=0, steps=12):
    """A line that leaves the axis along a Bézier profile of (radius, height)."""
    return [project(*bezier(profile, step / steps), bearing + sweep * step / steps) for step in range(steps + 1)]


def _socket(colour, height=7):
    return patch(box(-4.5, -height, 9, height + 4), colour,
                 pattern=stroke([(-5, 2.5 - height), (5, 2.5 - height)], IVORY, 1.2))


def topknot(turn):
    drawing = ""
    for row, (spread, height) in enumerate(((9, 38), (19, 32), (27, 20))):
        for bearing in turn.bearings(14, row * 9):
            reach = Chance("topknot", row, round(bearing - turn.angle) % 180).uniform(0.85, 1.05)
            tone = tint(STRAW, 0.4 * max(0, -cos(bearing))) if sin(bearing) > -0.2 else shade(STRAW, 0.3)
            drawing += fill(ribbon(_rib(((2, 4), (3, height * reach), (spread, height * reach)), bearing, 25), 2.8),
                            RED if row == 0 and sin(bearing) > 0 else tone)
    return drawing + _socket(RED, 9)


def drum(turn):
    shell = ((14, 36), (1, 20), (11, 4))
    laces = "".join(stroke([project(14, 35, bearing), project(8.5, 20, bearing), project(11, 5, bearing)], IVORY, 1)
                    for bearing in turn.bearings(10) if sin(bearing) > -0.1)
    sticks = [stroke(line, STRAW, 2.4) + dot(*line[-1], 3.4, RED)
              for line in (_rib(((4, 6), (26, 10), (27, 30)), bearing) for bearing in turn.pair())]
    return (sticks[0] + _socket(WOOD) + patch(sleeve(shell), CARVED, depth=4) + laces
            + stroke(near_side(8.5, 20), RED, 3) + patch(oval(0, -36, 15, 6), IVORY)
            + stroke(oval(0, -36, 14.5, 5.8), RED, 1.8, closed=True) + ellipse(0, -36, 4.5, 1.8, STRAW) + sticks[1])


def pirogue(turn):
    far, near = (_rib(((0, 12), (26, 11), (35, 30)), bearing) for bearing in turn.pair())
    keel = far[::-1] + near[1:]
    hull = patch(ribbon(keel, 13, spindle), IVORY, pattern=stroke(keel, TEAL, 3, dashes="3 4.5"), depth=3)
    return (_socket(TEAL) + stroke([(0, -12), (0, -30)], STRAW, 2) + glow(0, -35, 15, 15, TRANCE, 0.6)
            + patch(oval(0, -35, 6), TRANCE) + dot(-1.5, -36.5, 2, IVORY) + hull)


def horns(turn):
    def horn(bearing):
        line = _rib(((2, 3), (44, 2), (42, 30), (22, 43)), bearing, steps=20)
        rings = "".join(fill(ribbon(line[at:at + 2], 14, even), colour)
                        for at, colour in ((3, RED), (5, YELLOW), (6, RED)))
        return patch(ribbon(line, 11.5, lambda amount: 1 - amount ** 1.7), IVORY, pattern=rings, depth=3)

    far, near = turn.pair()
    return horn(far) + patch(oval(0, -5, 8, 9), YELLOW) + horn(near)


def palm(turn):
    drawing = ""
    for count, profile, colour in ((4, ((1, 2), (4, 36), (17, 44)), "#A9CF62"),
                                   (6, ((1, 2), (14, 40), (38, 19)), "#6FAE4E")):
        for bearing in turn.bearings(count, 15):
            line = _rib(profile, bearing, 14)
            tone = colour if sin(bearing) > -0.2 else shade(colour, 0.3)
            leaf = patch(ribbon(line, 9.5, spindle), tone) + stroke(line[2:-2], tint(tone, 0.6), 0.7, dashes="2 2")
            drawing = drawing + leaf if sin(bearing) > -0.2 else leaf + drawing
    return drawing + _socket(GREEN) + "".join(patch(oval(*project(6, 7, bearing), 3.2), "#E8602E")
                                              for bearing in turn.bearings(6)[2:])


def parasol(turn):
    canopy, valance = ((0, 41), (22, 42), (35, 29)), ((35, 29), (36, 21))
    gores = "".join(fill([*_rib(canopy, bearing), project(38, 29, bearing + 22), *_rib(canopy, bearing + 45)[::-1]],
                         RED) for bearing in turn.bearings(4))
    studs = "".join(sewn_on(valance, 0.5, bearing, diamond(0, 0, 2.6, 3, IVORY)) for bearing in turn.bearings(10))
    fringe = "".join(dot(*project(36, 19.5, bearing), 1.8, YELLOW) for bearing in turn.bearings(30)[14:])
    from_above = oval(0, -29, 35, 35 * SQUASH)
    drawing = (fringe + patch(sleeve(valance), "#5B2A86", pattern=studs)
               + patch(from_above, YELLOW, pattern=gores, depth=6) + patch(oval(0, -42, 3, 4), IVORY))
    return stroke([(0, 4), (0, -24)], YELLOW, 3.2) + place(drawing, 0, -4)


def plumes(turn):
    drawing = ""
    for bearing in turn.bearings(6, 30):
        colour = (IVORY, "#F0628A", YELLOW)[round((bearing - turn.angle - 30) / 60) % 3]
        line = _rib(((1, 2), (6, 30), (28, 38)), bearing, 30)
        drawing += patch(ribbon(line, 11, lambda amount: spindle(amount ** 1.6)), colour)
        drawing += stroke(line[:-2], shade(colour, 0.4), 0.7)
    return drawing + _socket(TEAL)


def antelope(turn):
    def horn(bearing):
        line = _rib(((3, 0), (30, 10), (6, 30), (28, 44)), bearing, steps=20)
        ridges = "".join(fill(ribbon(line[at:at + 2], 12, even), CARVED) for at in range(3, 17, 2))
        return patch(ribbon(line, 11, spike), tint(STRAW, 0.5), pattern=ridges)

    return "".join(map(horn, turn.pair())) + _socket(RED, 6)


def brazier(turn):
    fire = glow(0, -26, 30, 26, LAMP, 0.5)
    for colour, size in (("#F0602A", 1), ("#FFA83A", 0.74), ("#FFF0B8", 0.42)):
        for x, height, lag in ((-8, 25, 0), (8, 28, 130), (0, 37, 250)):
            sway = 5 * turn.wave(lag)
            tongue = curve([(x * size, -11), (x * 1.7 * size - sway, -13 - height * size * 0.5),
                            (x * size + sway, -13 - height * size)])
            fire += fill(ribbon(tongue, 15 * size, lambda amount: spindle(0.3 + 0.7 * amount) ** 1.5), colour)
    bowl = "M-17 -17Q0 -9 17 -17Q15 -1 0 0Q-15 -1 -17 -17Z"
    return (ellipse(0, -17, 17, 4.5, shade(LATERITE, 0.4)) + fire + _socket(WOOD, 3)
            + patch(bowl, LATERITE, pattern=zigzag(near_side(15, 11), 6, 3, IVORY, 1), depth=4))
