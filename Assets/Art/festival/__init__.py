"""The festival's stage and its people. They are shown unlit, so the torchlight is painted on them."""

from figures import egungun, gelede
from kit.sprite import Sprite, series
from kit.svg import place

from . import crowd, garlands, musicians, skies, spectators, square
from .fittings import flame, rooster, torch

SHEET = "festival"
MASK_SCALE = 1.08  # of the processions' figures, to stand up to the guardians
MASK_PIXELS_PER_UNIT = 176


def _mask(folder, draw, phases, canvas):
    frames = (place(draw(phase), scale=MASK_SCALE) for phase in phases)
    bounds = tuple(side * MASK_SCALE for side in canvas)
    return series(f"festival/{folder}", f"{SHEET}-masks", frames, bounds, MASK_PIXELS_PER_UNIT)


def _masks():
    steps = range(0, 360, 90)
    for index, costume in enumerate(egungun.COSTUMES):
        yield from _mask(f"egungun-{index}/calm", lambda phase: egungun.dancing(costume, phase, 0.08), steps,
                         egungun.CANVAS)
        yield from _mask(f"egungun-{index}/whirl", lambda phase: egungun.whirling(costume, phase), range(0, 360, 45),
                         egungun.WHIRL_CANVAS)
    for index, costume in enumerate(gelede.COSTUMES):
        yield from _mask(f"gelede-{index}", lambda phase: gelede.dancing(costume, phase + 60), steps, gelede.CANVAS)


def _people():
    sheet = f"{SHEET}-people"
    for index, person in enumerate(spectators.PEOPLE):
        frames = (spectators.spectator(person, cheering) for cheering in (False, True))
        yield from series(f"festival/spectator-{index}", sheet, frames, spectators.CANVAS, 144)
    for name, draw in musicians.BAND.items():
        yield from series(f"festival/{name}", sheet, map(draw, (False, True)), musicians.CANVAS, 176)
    yield from series("festival/crowd", sheet, map(crowd.row, crowd.ROWS), crowd.CANVAS, 100)


def _scenery():
    yield Sprite("festival/night-sky", SHEET, skies.night(), skies.CANVAS, 62.5)
    yield Sprite("festival/dawn-sky", SHEET, skies.dawn(), skies.CANVAS, 62.5)
    yield Sprite("festival/sand", SHEET, square.sand(), square.CANVAS, 94)
    yield Sprite("festival/garland/00", SHEET, garlands.pennants(), garlands.PENNANT_CANVAS, 100)
    yield Sprite("festival/garland/01", SHEET, garlands.lanterns(), garlands.LANTERN_CANVAS, 100)
    yield Sprite("festival/torch", SHEET, torch(), (-32, -200, 32, 6), 160)
    yield Sprite("festival/flame", SHEET, flame(), (-70, -150, 70, 24), 100)
    yield Sprite("festival/rooster", SHEET, place(rooster(), scale=1.2), (-94, -160, 64, 5))


def sprites():
    yield from _scenery()
    yield from _people()
    yield from _masks()
