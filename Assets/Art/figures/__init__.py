"""The allies and the masks of the processions. The pivot is on the ground; those seen from the side face right."""

from kit.sprite import series

from . import egungun, gelede
from .amazon import amazon
from .animals import panther, python
from .fellow import fellow_guardian

PIXELS_PER_UNIT = 160  # the library shows some of them large

# The recipe, which draws a phase from 0 to 360, the number of its frames, and its canvas.
LOOPS = {
    "ally/python": (python, 8, (-90, -70, 98, 30)),
    "ally/amazon": (amazon, 8, (-50, -178, 62, 10)),
    "ally/panther": (panther, 8, (-106, -104, 96, 10)),
    "ally/guardian": (fellow_guardian, 12, (-72, -166, 72, 28)),
    "figure/egungun": (lambda phase: egungun.dancing(egungun.COSTUMES[0], phase, 0.25), 8, egungun.CANVAS),
    "figure/gelede": (lambda phase: gelede.dancing(gelede.COSTUMES[0], phase), 8, gelede.CANVAS),
}


def sprites():
    for folder, (draw, count, canvas) in LOOPS.items():
        frames = (draw(360 * frame / count) for frame in range(count))
        yield from series(folder, folder.replace("/", "-"), frames, canvas, PIXELS_PER_UNIT)
