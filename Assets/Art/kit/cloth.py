"""The appliqué recipe: every solid shape in the game is a piece of cloth, cut by hand and sewn on."""

import math
from collections import defaultdict

from .colour import SHADOW, shade, tint
from .geometry import moved, outline
from .svg import clip, fill, path_data, stroke


def hand_cut(points, amount):
    """The outline, a little uneven. It depends on position alone, so a still piece does not shimmer between frames."""
    return [(x + amount * (math.sin(y * 0.12 + 1.3) + 0.5 * math.sin(y * 0.35 + x * 0.09)),
             y + amount * math.sin(x * 0.11 + y * 0.03 + 4.1)) for x, y in points]


def seam(points, inset, thread, opacity=0.7, width=0.9):
    """A running stitch inside an outline. It stops wherever the cloth is too narrow for it."""
    following = points[1:] + points[:1]
    inward = math.copysign(inset, sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(points, following)))
    cells = defaultdict(list)
    for point in points:
        cells[point[0] // inset, point[1] // inset].append(point)

    def has_room(place):
        column, row = place[0] // inset, place[1] // inset
        return all(math.dist(place, edge) > inset * 0.9
                   for dx in (-1, 0, 1) for dy in (-1, 0, 1) for edge in cells.get((column + dx, row + dy), ()))

    runs = [[]]
    for before, (x, y), after in zip(points[-1:] + points, points, following):
        reach = inward / (math.dist(before, after) or 1)
        place = x + (before[1] - after[1]) * reach, y + (after[0] - before[0]) * reach
        if has_room(place):
            runs[-1].append(place)
        else:
            runs.append([])
    data = "".join(path_data(run, closed=False) for run in runs if len(run) > 2)
    return stroke(data, thread, width, opacity, "2.8 3") if data else ""


def _crescent(points, x, y, colour, opacity):
    """Everything outside a shifted copy of the outline; clipped to the outline, a sliver along one side."""
    return (f'<path fill-rule="evenodd" fill="{colour}" fill-opacity="{opacity}" '
            f'd="M-3000-3000H3000V3000H-3000Z{path_data(moved(points, x, y))}"/>')


def cloth(shape, colour, *, pattern="", depth=5, light=1.6, stitch=3.4, thread=None, rim=None, wobble=0.5, drop=0.3):
    """One piece, sewn onto whatever was drawn before. Any of the numbers may be 0 to leave that effect out.

    pattern: a drawing printed on the piece and cut with it
    depth:   width of the shade on the lower right
    light:   width of the highlight on the upper left, of colour `rim`
    stitch:  how far inside the edge the seam runs, of colour `thread`
    wobble:  how far the scissors stray
    drop:    opacity of the shadow that the piece casts
    """
    points = hand_cut(outline(shape), wobble)
    printed = pattern
    if depth:
        printed += _crescent(points, -depth, -min(depth * 0.45, 6), shade(colour, 0.95), 0.3)
    if light:
        printed += _crescent(points, light, light, rim or tint(colour, 0.35), 1)
    return ((fill(moved(points, 0.8, 1.6), SHADOW, drop) if drop else "")
            + fill(points, colour)
            + (clip(points, printed) if printed else "")
            + (seam(points, stitch, thread or tint(colour, 0.65)) if stitch else ""))


def patch(shape, colour, **options):
    """A piece too small for a seam."""
    return cloth(shape, colour, **{"depth": 2, "light": 0.9, "stitch": 0, "wobble": 0.15, **options})


def grain(chance, left, top, width, height, colour, count=60):
    """Short flecks, lighter and darker than the colour: a pattern for earth, bark and sacking."""
    flecks = ""
    for _ in range(count):
        x, y = left + chance.uniform(0, width), top + chance.uniform(0, height)
        flecks += stroke([(x, y), (x + chance.uniform(1, 6), y + chance.spread(0.6))],
                         chance.choice((shade(colour, 0.35), tint(colour, 0.3))), chance.uniform(0.7, 1.5), 0.45)
    return flecks


def backed(drawing):
    """The drawing with a narrow dark halo round its solid parts, so that clay and leaves stand out from the ground.

    This takes a filter, which is cheap only on a small canvas: keep it off tiles and animations.
    """
    return ('<filter id="backing" color-interpolation-filters="sRGB">'
            '<feColorMatrix values="0 0 0 0 .05 0 0 0 0 .03 0 0 0 0 .1 0 0 0 8 -7"/>'
            '<feGaussianBlur stdDeviation="1.8"/><feOffset dx=".8" dy=".8"/>'
            '<feComponentTransfer><feFuncA type="table" tableValues="0 .45 .62 .7"/></feComponentTransfer>'
            '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
            f'<g filter="url(#backing)">{drawing}</g>')
