"""What is tied over the raffia. Like a skirt, each gives the part behind the body and the part before it."""

from dataclasses import dataclass

from kit.cloth import patch
from kit.colour import RED, SHADOW, YELLOW
from kit.geometry import bezier, lerp, moved, oval, ribbon, sin, spindle
from kit.motifs import cowrie, diamond, star
from kit.svg import dot, fill, stroke

from .turning import project, sewn_on, sleeve


def _cord(profile, start, end, colour, width):
    """A cord lying on a surface between two places given as (down, bearing); only what can be seen of it."""
    places = [(lerp(start[0], end[0], step / 10), lerp(start[1], end[1], step / 10)) for step in range(11)]
    line = [project(*bezier(profile, down), bearing) for down, bearing in places if sin(bearing) > -0.05]
    return stroke(moved(line, 0.4, 1), SHADOW, width * 1.3, 0.4) + stroke(line, colour, width) if len(line) > 1 else ""


@dataclass(frozen=True)
class Belt:
    profile: tuple
    colour: str
    motif: str
    count: int = 10

    def layers(self, _seed, turn):
        motifs = "".join(sewn_on(self.profile, 0.5, bearing, self.motif) for bearing in turn.bearings(self.count))
        return "", patch(sleeve(self.profile), self.colour, pattern=motifs, depth=6, drop=0.55)


@dataclass(frozen=True)
class Lacing:
    """Crossed cords with something hung where they meet the hem: a fishing net, or the laces of a drum."""

    profile: tuple
    colour: str
    pendant: str
    count: int
    meshes: float  # how many of its neighbours a cord passes on its way down
    width: float = 1

    def layers(self, _seed, turn):
        slant = self.meshes * 360 / self.count
        cords = "".join(_cord(self.profile, (0, bearing), (1, bearing + side * slant), self.colour, self.width)
                        for bearing in turn.bearings(self.count) for side in (-1, 1))
        return "", cords + "".join(sewn_on(self.profile, 1, bearing, self.pendant)
                                   for bearing in turn.bearings(self.count, slant))


@dataclass(frozen=True)
class CowrieSwags:
    profile: tuple
    colour: str

    def layers(self, _seed, turn):
        drawing = ""
        for bearing in turn.bearings(8, 22.5):
            places = [(0.5 + 0.45 * sin(step * 30), bearing + step * 7.5) for step in range(7)]
            drawing += "".join(_cord(self.profile, *pair, self.colour, 6) for pair in zip(places, places[1:]))
            drawing += "".join(sewn_on(self.profile, *spot, cowrie(0, 0, 1.15)) for spot in places)
        return "", drawing


@dataclass(frozen=True)
class Gusts:
    """Streaks of dusty wind that circle the body."""

    rings: tuple  # (radius, height) of each pair of streaks
    colour: str
    STEPS = 24

    def layers(self, _seed, turn):
        behind = before = ""
        for radius, height in self.rings:
            for head in turn.bearings(2, height * 2.3):
                bearings = [head + 5.5 * step for step in range(self.STEPS + 1)]
                line = [project(radius, height + (head - at) * 0.08, at) for at in bearings]
                edge = ribbon(line, 4.6, lambda amount: spindle(amount ** 0.55))
                near = [step for step, at in enumerate(bearings) if sin(at) > 0]
                behind += fill(edge, self.colour)
                if near:
                    before += fill([edge[step] for step in near] + [edge[-1 - step] for step in near[::-1]],
                                   self.colour)
        return behind, before


def _sun(colour):
    return fill(star(0, 0, 9.5, 8, 0.58), colour) + dot(0, 0, 3.4, RED)


def _fish(colour):
    return fill("M0 -10Q8 -2 1.5 5L5 10L0 8L-5 10L-1.5 5Q-8 -2 0 -10Z", colour) + dot(0, -4.5, 1.1, SHADOW)


@dataclass(frozen=True)
class Panels:
    """Six appliqué banners that fly out from the waist."""

    profile: tuple
    colours: tuple  # (cloth, emblem) for each of three banners
    HALF_WIDTH = 23
    SWEEP = 14

    def _on_banner(self, bearing, across, down):
        bearing = (bearing + 90) % 360 - 90 + across * self.HALF_WIDTH + self.SWEEP * down ** 2
        return project(*bezier(self.profile, down), min(194, max(-14, bearing)))

    def layers(self, _seed, turn):
        drawing = ""
        for bearing in turn.bearings(6, 23):
            if sin(bearing + self.SWEEP / 2) < -0.45:
                continue
            kind = round((bearing - turn.angle - 23) / 60) % 3
            colour, emblem = self.colours[kind]
            side = [step / 8 * 0.88 for step in range(9)]
            edge = [(-1, down) for down in side] + [(0, 1)] + [(1, down) for down in reversed(side)]
            border = [self._on_banner(bearing, *spot) for spot in ((-1, 0.82), (0, 0.94), (1, 0.82))]
            pattern = stroke(border, emblem, 2.6)
            for down, motif in ((0.6, (_sun, _fish, _sun)[kind](emblem)), (0.3, diamond(0, 0, 3.4, 5, emblem))):
                pattern += sewn_on(self.profile, down, bearing + self.SWEEP * down ** 2, motif)
            drawing += patch([self._on_banner(bearing, *spot) for spot in edge], colour, pattern=pattern,
                             stitch=2.2, depth=3, drop=0.55)
            drawing += sewn_on(self.profile, 1.03, bearing + self.SWEEP, patch(oval(0, 0, 2.6), YELLOW))
        return "", drawing
