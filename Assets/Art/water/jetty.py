"""The landing stage of Malanville, which runs from the bank toward the viewer."""

from kit.chance import Chance
from kit.cloth import grain, patch
from kit.colour import IVORY, LAMP, RED, SHADOW, STRAW, TEAL, YELLOW, shade, tint
from kit.geometry import box, curve, oval
from kit.household import basin, dugout, jar, pole
from kit.svg import fill, glow, place, stroke

PLANK = "#C8925C"
LENGTH = 690
HALF_WIDTH = 76
PILES = range(40, LENGTH + 1, 130)


def _deck(chance):
    drawing = ""
    for y in range(0, LENGTH, 23):
        colour = chance.choice((PLANK, PLANK, shade(PLANK, 0.14), tint(PLANK, 0.14), shade(PLANK, 0.24)))
        left, width = -HALF_WIDTH + chance.spread(5), 2 * HALF_WIDTH + chance.spread(5)
        plank = left, y, width, 20
        drawing += patch(box(*plank), colour, pattern=grain(chance, *plank, colour, 12), wobble=0.6)
    return drawing


def _rail(x):
    ripples = "".join(stroke(oval(x, y + 34, 17, 6), IVORY, 1.4, 0.4, closed=True) for y in PILES[1:])
    ropes = "".join(stroke(curve([(x, y - 24), (x * 1.14, y + 60), (x, y + PILES.step - 24)]), STRAW, 2.6)
                    for y in PILES[:-1])
    return ripples + "".join(pole((x, y + 34), (x, y - 32), 11) for y in PILES) + ropes


def jetty():
    lantern = (pole((56, 664), (56, 572), 6) + stroke("M56 578L30 578L30 588", shade(PLANK, 0.6), 3)
               + glow(30, 600, 40, 40, LAMP, 0.7) + patch(oval(30, 600, 10, 13), IVORY))
    moored = place(dugout(TEAL, YELLOW), -128, 400, 0.95, 78) + place(dugout(RED, IVORY), 130, 540, 0.95, 99)
    return (fill(box(-HALF_WIDTH + 4, 20, 2 * HALF_WIDTH + 14, LENGTH + 6), SHADOW, 0.45) + moored
            + _deck(Chance("jetty"))
            + _rail(-HALF_WIDTH) + _rail(HALF_WIDTH) + jar(-44, 626, 1.3) + basin(-26, 664, TEAL, YELLOW, 1.2)
            + jar(48, 300, 1.1) + lantern)
