"""Raffia and thatch: many tapered strands over a dark core."""

from .colour import shade, tint
from .geometry import arc, between, blade, cos, curve, lerp, moved, polar, ribbon, sin
from .svg import fill

UNDER_STRAW = "#241014"


def strand(controls, width, colour, opacity=1, profile=blade):
    """One fibre along a Bézier curve."""
    return fill(ribbon(curve(controls, 6), width, profile), colour, opacity)


def lit(colour, light):
    """One of a fibre's three tones, for a light from -1 (turned away) to 1 (full)."""
    return tint(colour, 0.3) if light > 0.62 else colour if light > -0.2 else shade(colour, 0.3)


def _course(chance, fibres, width):
    """Two layers of (controls, colour, light): the under one darker, and casting a shadow on the course below."""
    shadows = under = over = ""
    for index, (controls, colour, light) in enumerate(fibres):
        tone = lit(colour, light + chance.spread(0.35))
        breadth = width * chance.uniform(0.7, 1.25)
        if index % 2:
            over += strand(controls, breadth, tone)
        else:
            shadows += strand(moved(controls, 0.6, 4), breadth * 1.6, UNDER_STRAW, 0.45)
            under += strand(moved(controls, 0, 1.5), breadth * 1.2, shade(tone, 0.2))
    return shadows + under + over


def round_course(chance, top, hem, colour, *, width=3.2, squash=0.45, ragged=0.12):
    """A ring of straw hanging from one circle to a lower one, each given as (y, radius) about the vertical axis."""
    def on_cone(amount, angle):
        radius = lerp(top[1], hem[1], amount)
        return radius * cos(angle), lerp(top[0], hem[0], amount) + radius * squash * sin(angle)

    count = round(hem[1] * 9 / width) + 12
    angles = sorted((lerp(-35, 215, (index + chance.random()) / count) for index in range(count)), key=sin)
    fibres = [([on_cone(0, angle), on_cone(1 + chance.uniform(-ragged, ragged / 2), angle + chance.spread(2))],
               colour, 0.3 * sin(angle) - 0.75 * cos(angle)) for angle in angles]
    core = arc(0, top[0], top[1], top[1] * squash, 180, 360) + [on_cone(0.85, angle) for angle in range(0, 181, 10)]
    return fill(core, shade(colour, 0.55)) + _course(chance, fibres, width)


def thatch_cone(chance, peak, eave, radius, colour, courses=4, squash=0.45):
    """A round roof about the vertical axis, from y = peak down to an eave centred on y = eave."""
    def ring(amount):
        return lerp(peak, eave, amount), 1 + radius * amount ** 0.88

    return "".join(round_course(chance, ring(max(0, 1 - (course + 1.35) / courses)), ring(1 - course / courses),
                                tint(colour, 0.05 * course), squash=squash) for course in range(courses))


def thatch_slope(chance, ridge, eave, colour, courses=4, width=3.4):
    """A flat roof between two lines, each a (left, right) pair of points."""
    def on_roof(across, down):
        return between(between(*ridge, across), between(*eave, across), down)

    drawing = fill([ridge[0], ridge[1], on_roof(1, 0.94), on_roof(0, 0.94)], shade(colour, 0.55))
    count = round(abs(eave[1][0] - eave[0][0]) * 3 / width)
    for course in range(courses):
        start, end = max(0, 1 - (course + 1.35) / courses), 1 - course / courses
        places = [(index + chance.random()) / count for index in range(count)]
        fibres = [([on_roof(at, start), on_roof(at + chance.spread(0.01), end + chance.spread(0.14) / courses)],
                   tint(colour, 0.05 * course), 0.75 - 1.1 * at) for at in places]
        drawing += _course(chance, fibres, width)
    return drawing


def tuft(chance, x, y, length, colours, *, count=9, fan=40, angle=-90, width=2.8):
    """Fibres that spring from one point: grass, a topknot, a tassel."""
    drawing = ""
    for index in chance.sample(range(count), count):
        side = lerp(-1, 1, (index + chance.random()) / count)
        root = polar((x, y), angle + 90, side * width)
        reach = length * chance.uniform(0.75, 1.05) * (1 - 0.2 * abs(side))
        drawing += strand([root, polar(root, angle + side * fan * 0.35, reach * 0.55),
                           polar(root, angle + side * fan, reach)], width, chance.choice(colours))
    return drawing
