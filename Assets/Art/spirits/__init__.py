"""The spirits of the night, and the thief's boat. They are drawn unlit, so each carries its own bright rim."""

from kit.sprite import series
from kit.svg import place

from . import blower, mother, owl, pirogue, thief


def _loop(name, draw, frames, scale, bounds, pixels_per_unit=192):
    """`draw` is given the phase of the loop in degrees."""
    drawings = (place(draw(360 * frame / frames), scale=scale) for frame in range(frames))
    return series(f"spirit/{name}", f"spirit-{name}", drawings, bounds, pixels_per_unit)


def sprites():
    yield from _loop("blower", blower.hovering, 8, 0.76, (-78, -64, 78, 78))
    yield from _loop("owl", owl.flying, 8, 0.72, (-80, -56, 80, 58))
    yield from _loop("mother", mother.looming, 8, 0.88, (-168, -158, 168, 155), 144)
    yield from _loop("thief", thief.prowling, 8, 0.94, (-85, -133, 82, 8))
    yield from _loop("thief-paddling", thief.paddling, 6, 0.94, (-66, -104, 78, 52))
    yield from series("pirogue", "pirogue", (pirogue.heading(15 * index) for index in range(7)), (-108, -88, 108, 62))
