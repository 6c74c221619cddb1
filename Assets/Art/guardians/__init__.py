"""The nine guardians, their fallen heaps, and the cloths that they wear."""

from kit.sprite import Sprite, series

from .brotherhood import BROTHERHOOD
from .cloths import CLOTHS
from .figure import heap, standing
from .turning import Turn

FRAMES = 12
PIXELS_PER_UNIT = 192
# The splash and the cards lay a cap over a body box for box, so both share this canvas: 3 by 4, the feet 14 % up.
CANVAS = (-93.75, -215, 93.75, 35)
HEAP_CANVAS = (-93.75, -54, 93.75, 46)


def sprites():
    for guardian in BROTHERHOOD:
        folder, sheet = f"guardian/{guardian.id}", f"guardian-{guardian.id}"
        frames = (standing(guardian, Turn.of_frame(frame, FRAMES)) for frame in range(FRAMES))
        yield from series(f"{folder}/spin", sheet, frames, CANVAS, PIXELS_PER_UNIT)
        yield Sprite(f"{folder}/pile", sheet, heap(guardian), HEAP_CANVAS, PIXELS_PER_UNIT)
    for name, draw in CLOTHS.items():
        yield Sprite(f"cap/{name}", f"cap-{name}", draw(), CANVAS, PIXELS_PER_UNIT)
