"""The skirts of raffia that make a guardian's body, gathered in locks that keep their shape from frame to frame."""

from dataclasses import dataclass
from typing import Callable

from kit.chance import Chance
from kit.colour import mix, shade, tint
from kit.geometry import bezier, blade, cos, lerp, moved, ribbon, sin, spindle
from kit.straw import UNDER_STRAW
from kit.svg import fill, stroke

from .turning import SQUASH, project, sleeve

STEPS = 7  # along a fibre


def dyed(*colours):
    """Bands of colour that share each half of the way round equally."""
    return lambda share: colours[int(share * len(colours)) % len(colours)]


def _lit(colour, light):
    return tint(colour, 0.36 * light) if light > 0 else shade(colour, -0.5 * light)


def _leaf_profile(amount):
    return spindle(0.12 + 0.88 * amount ** 1.25)


@dataclass(frozen=True)
class Skirt:
    profile: tuple  # a Bézier curve of (radius, height), from the root to the tips
    dye: Callable  # the colour at a share, from 0 to 1, of half the way round
    sweep: float = 22  # degrees by which the tips trail
    ripple: float = 3  # how far the hem rises and falls
    ragged: float = 0.1
    lock_width: float = 10
    tips: str = ""  # a second dye, in which the ends were dipped
    roll: float = 40  # the bearing at which it is level in the first frame
    leafy: bool = False

    def layers(self, seed, turn):
        """The drawing in two parts: what hangs behind the body, and what hangs before it."""
        widest = max(bezier(self.profile, step / 4)[0] for step in range(5))
        count = round(widest * 3.6 / self.lock_width)
        locks = []
        for row in (0, 1):
            for index in range(2 * count):
                chance = Chance(seed, row, index % count)
                share = (index + row / 2 + chance.spread(0.25)) / count
                bearing = turn.angle + 180 * share
                lock = self._lock(chance, turn, bearing, self.dye(share % 1), row)
                locks.append((sin(bearing + self.sweep / 2), row, lock))
        behind = sorted((lock for lock in locks if lock[0] < -0.22), key=lambda lock: lock[0] + lock[1])
        before = sorted((lock for lock in locks if lock[0] >= -0.22), key=lambda lock: lock[0] + 0.45 * lock[1])
        return "".join(lock[2] for lock in behind), self._core() + "".join(lock[2] for lock in before)

    def _core(self):
        inner = [(radius * 0.9, height) for radius, height in (bezier(self.profile, at) for at in (0, 0.4, 0.72))]
        return fill(sleeve(inner), shade(self.dye(0), 0.62))

    def _lock(self, chance, turn, bearing, colour, row):
        reach = 1 - 0.13 * row + chance.uniform(-self.ragged, self.ragged / 2)
        lift = self.ripple * (sin(bearing - 2 * turn.angle + self.roll) + chance.spread(0.4))
        sweep = self.sweep * chance.uniform(0.85, 1.15)
        light = (0.3 * sin(bearing + sweep / 2) - 0.7 * cos(bearing + sweep / 2) + chance.spread(0.2)
                 + (0.08 if row else -0.3))
        spine = []
        for step in range(STEPS + 1):
            along = step / STEPS
            radius, height = bezier(self.profile, along * reach)
            spine.append((radius, height + lift * along ** 2, bearing + sweep * along ** 1.8))
        line = [project(*point) for point in spine]
        if self.leafy:
            return self._leaf(line, colour, light)
        width = self.lock_width * lerp(0.55, 1, abs(sin(bearing + sweep / 2)))
        mass = ribbon(line, width, _leaf_profile)
        drawing = fill(moved(mass, 0.8, 4.2), UNDER_STRAW, 0.3) + fill(mass, _lit(colour, light - 0.62))
        drawing += "".join(self._fibre(chance, spine, side, colour, light) for side in (-1, 1, -0.5, 0.5, 0))
        if row and self.ripple and chance.odds(0.6):
            drawing += self._wisp(chance, spine, _lit(self.tips or colour, light + 0.5))
        return drawing

    @staticmethod
    def _wisp(chance, spine, colour):
        """A fibre that has worked loose from its lock."""
        out, back = chance.uniform(3, 8), chance.spread(9)
        line = [project(radius + out * (step / 5) ** 2, height - step * 0.6, bearing + back * step / 5)
                for step, (radius, height, bearing) in enumerate(spine[2:])]
        return fill(ribbon(line, 1.1, spindle), colour)

    def _fibre(self, chance, spine, side, colour, light):
        stray, length = chance.spread(0.5), chance.uniform(0.86, 1.06)
        widest = max(radius for radius, _, _ in spine)
        line = []
        for step, (radius, height, bearing) in enumerate(spine):
            along = step / STEPS
            aside = (side * (1 - 0.5 * along ** 3) + stray * along ** 3) * self.lock_width * 0.42
            line.append(project(radius, height + aside * SQUASH * cos(bearing), bearing + 57 * aside / widest))
        line[-1] = bezier(line[-2:], 1 + (length - 1) * STEPS * 0.8)
        light += chance.spread(0.28) + 0.15 * (1 - abs(side))
        width = chance.uniform(1.6, 2.3)
        drawing = fill(ribbon(line, width, blade), _lit(colour, light))
        if self.tips:
            drawing += fill(ribbon(line[-4:], width * 1.05, spindle), _lit(self.tips, light + 0.1))
        return drawing

    def _leaf(self, line, colour, light):
        edge = ribbon(line, self.lock_width, _leaf_profile)
        tone = _lit(colour, light * 0.8)
        return (fill(moved(edge, 0.6, 3), UNDER_STRAW, 0.38) + fill(edge, tone)
                + fill(edge[:len(line)] + line[::-1], shade(tone, 0.22))
                + stroke(line[1:-1], mix(tone, self.tips or tint(tone, 1), 0.6), 0.8, 0.9, "2.6 2"))
