"""Arms and legs."""

import math

from kit.cloth import patch
from kit.geometry import heading, lerp, polar, ribbon, smooth


def joint(root, end, bone, side):
    """Where the knee or elbow of two bones of one length falls; `side` 1 bends a hanging limb to the left."""
    bend = math.degrees(math.acos(min(1, math.dist(root, end) / (2 * bone))))
    return polar(root, heading(root, end) + side * bend, bone)


def limb(points, start_width, end_width, colour, **options):
    """A tapering piece of cloth through the joints."""
    shape = ribbon(smooth(points), 1, lambda along: lerp(start_width, end_width, along))
    return patch(shape, colour, **options)
