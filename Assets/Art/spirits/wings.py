"""The wings of the owls, small and great."""

from kit.geometry import curve, lerp, polar, ribbon, spindle


def _vane(amount):
    return spindle(0.1 + 0.9 * amount ** 1.5) ** 0.8


def feathers(root, angles, lengths, count, width, curl):
    """A fan of (rib, outline) for a right wing, from the lowest feather to the leading one."""
    fan = []
    for index in range(count):
        share = index / (count - 1)
        angle, length = lerp(*angles, share), lerp(*lengths, share)
        rib = curve([root, polar(root, angle + curl, length * 0.6), polar(root, angle, length)], 24)
        fan.append((rib, ribbon(rib, width, _vane)))
    return fan


def both_sides(parts):
    """Parts given as (outline, options) with their reflections, as outlines alone: what a halo needs."""
    return [side for shape, _ in parts for side in (shape, [(-x, y) for x, y in shape])]
