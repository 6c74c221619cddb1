"""Open water, as layers of blue cloth embroidered with ripples."""

from .colour import SHADOW, mix, shade
from .geometry import box, curve, ribbon, spindle
from .svg import fill, place, stroke
from .tiling import Relief, scatter

FOAM = "#E4F8F2"


def ripple(chance, length, colour, opacity):
    """One long stitch with a swell in it, and often a shorter one below."""
    def wavelet(x, y, half):
        lift = min(9, half * 0.4)
        line = curve([(x - half, y), (x - half / 3, y - lift), (x + half / 3, y + lift), (x + half, y)], 10)
        return fill(ribbon(line, 3.6, spindle), colour, opacity)

    half = length * chance.uniform(0.25, 0.5)
    return wavelet(0, 0, half) + (wavelet(chance.spread(half / 2), 8, half * 0.55) if chance.odds(0.6) else "")


def open_water(chance, size, colour, swells, ripple_length, ripples):
    """A seamless tile. `swells` is how many fit across it and down it."""
    relief = Relief(chance, size, *swells)
    drawing = fill(box(-5, -5, size[0] + 10, size[1] + 10), shade(colour, 0.14))
    for level, tone in ((-0.9, shade(colour, 0.06)), (0.1, colour), (1.05, mix(colour, FOAM, 0.07))):
        layer = relief.above(level)
        drawing += place(fill(layer, SHADOW, 0.07), 0, 3) + fill(layer, tone)
    drawing += stroke(relief.above(0.32), FOAM, 1.7, 0.34, "7 8")
    return (drawing + scatter(chance, size, ripples, lambda: ripple(chance, ripple_length, shade(colour, 0.5), 0.25))
            + scatter(chance, size, ripples, lambda: ripple(chance, ripple_length, FOAM, chance.uniform(0.22, 0.55)),
                      lambda x, y: relief.at(x, y) > -0.2))
