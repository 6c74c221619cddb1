"""The stuff that spirits are cut from: dark cloth with a rim of moonlight, and eyes that shine."""

from dataclasses import dataclass

from kit.cloth import cloth
from kit.colour import mix
from kit.geometry import bezier, outline, sin
from kit.svg import fill, glow, place, stroke

PUPIL = "#140C28"


@dataclass(frozen=True)
class Gloom:
    dark: str
    pale: str
    rim: str

    def tone(self, amount):
        return mix(self.dark, self.pale, amount)

    def piece(self, shape, tone=0, **options):
        settings = {"depth": 4, "light": 1.7, "stitch": 0, "wobble": 0, "drop": 0.45,
                    "rim": mix(self.pale, self.rim, 0.6), "thread": self.rim, **options}
        return cloth(shape, self.tone(tone), **settings)

    def halo(self, shapes):
        """One bright edge round all the shapes together, to be drawn under them."""
        edges = [outline(shape) for shape in shapes]
        return "".join(place("".join(stroke(edge, self.rim, width, closed=True) for edge in edges), opacity=opacity)
                       for width, opacity in ((13, 0.1), (8.5, 0.2), (4.2, 1)))

    def figure(self, parts):
        """Pieces given from back to front as (shape, options), inside a common halo."""
        return (self.halo([shape for shape, _ in parts])
                + "".join(self.piece(shape, **options) for shape, options in parts))


def wafted(controls, phase, reach, steps=22):
    """A Bézier line with a wave that runs sideways down it and grows toward its free end."""
    points = [(step / steps, bezier(controls, step / steps)) for step in range(steps + 1)]
    return [(x + reach * along * sin(phase - 330 * along), y) for along, (x, y) in points]


def narrow_eye(x, y, scale, colour, angle=0, flip=False):
    """A slanted eye whose outer corner is on the right."""
    return glow(x, y, 17 * scale, 14 * scale, colour, 0.6) + place(
        fill("M-10.5 4.5Q-3 -5 11.5 -7Q9 9.5 -10.5 4.5Z", PUPIL) + fill("M-8 3.5Q-2 -3.5 9.5 -5Q7 7 -8 3.5Z", colour)
        + fill("M-4.5 2.5Q0 -1.8 6.5 -2.6Q4 4.4 -4.5 2.5Z", "#FFFDF0"), x, y, scale, angle, flip)
