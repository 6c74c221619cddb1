"""Points, curves and the outlines made from them."""

import math
import re

STEP = 2.5  # the distance between the points of a flattened outline


def lerp(start, end, amount):
    """The number `amount` of the way from start to end."""
    return start + (end - start) * amount


def between(start, end, amount):
    """The point `amount` of the way from start to end."""
    return start[0] + (end[0] - start[0]) * amount, start[1] + (end[1] - start[1]) * amount


def sin(degrees):
    return math.sin(math.radians(degrees))


def cos(degrees):
    return math.cos(math.radians(degrees))


def polar(origin, angle, distance):
    """The point at that angle and distance from the origin."""
    return origin[0] + distance * cos(angle), origin[1] + distance * sin(angle)


def heading(start, end):
    """The angle of the line from start to end."""
    return math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))


def bezier(controls, amount):
    """A point on the Bézier curve of any degree."""
    while len(controls) > 1:
        controls = [between(a, b, amount) for a, b in zip(controls, controls[1:])]
    return controls[0]


def curve(controls, steps=16):
    """The Bézier curve as a line of points."""
    return [bezier(controls, step / steps) for step in range(steps + 1)]


def smooth(points, closed=False, steps=8):
    """A soft line through every one of the points."""
    padded = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    line = []
    for before, start, end, after in zip(padded, padded[1:], padded[2:], padded[3:]):
        leaving = start[0] + (end[0] - before[0]) / 6, start[1] + (end[1] - before[1]) / 6
        arriving = end[0] - (after[0] - start[0]) / 6, end[1] - (after[1] - start[1]) / 6
        line += curve([start, leaving, arriving, end], steps)[:-1]
    return line if closed else line + [points[-1]]


def _fine_curve(controls):
    length = sum(map(math.dist, controls, controls[1:]))
    return curve(controls, max(1, round(length / STEP)))[1:]


def trace(path):
    """The points along a path of one stroke."""
    points = []
    for command, arguments in re.findall(r"([A-Za-z])([^A-Za-z]*)", re.sub(r"\de-\d+", "0", path)):
        numbers = [float(number) for number in re.findall(r"-?\d*\.?\d+", arguments)]
        pairs = list(zip(numbers[::2], numbers[1::2]))
        if command == "M":
            points.append(pairs.pop(0))
        if command != "Z":
            degree = {"M": 1, "L": 1, "Q": 2, "C": 3}[command]
            for start in range(0, len(pairs), degree):
                points += _fine_curve([points[-1], *pairs[start:start + degree]])
    return points


def outline(shape):
    """A closed shape as closely spaced points."""
    corners = trace(shape) if isinstance(shape, str) else list(shape)
    points = []
    for start, end in zip(corners, corners[1:] + corners[:1]):
        if math.dist(start, end) > 1e-6:
            points += _fine_curve([start, end])
    return points


def arc(x, y, radius_x, radius_y, start=0, end=360, steps=36):
    """Points along an ellipse; 0 to 180 is its lower, nearer half."""
    angles = (lerp(start, end, step / steps) for step in range(steps + 1))
    return [(x + radius_x * cos(angle), y + radius_y * sin(angle)) for angle in angles]


def oval(x, y, radius_x, radius_y=None):
    """A whole ellipse, or a circle."""
    return arc(x, y, radius_x, radius_y or radius_x)[:-1]


def box(left, top, width, height):
    return [(left, top), (left + width, top), (left + width, top + height), (left, top + height)]


def arch(x, foot, width, height):
    """A round-headed opening that stands on (x, foot)."""
    half = width / 2
    return [(x - half, foot), *arc(x, foot - height + half, half, half, 180, 360, 14), (x + half, foot)]


def spiral(x, y, radius, start, turns, steps=40):
    """A line that winds inward from the angle `start`; clockwise when `turns` is positive."""
    amounts = (step / steps for step in range(steps + 1))
    return [polar((x, y), start + 360 * turns * amount, radius * (1 - 0.85 * amount)) for amount in amounts]


def moved(points, x=0, y=0, scale=1, angle=0):
    """The points scaled and turned about the origin, then shifted."""
    along, across = scale * cos(angle), scale * sin(angle)
    return [(x + px * along - py * across, y + px * across + py * along) for px, py in points]


def symmetric(half):
    """A whole outline from its right half, which starts and ends on the vertical axis."""
    points = trace(half) if isinstance(half, str) else half
    return points + [(-x, y) for x, y in reversed(points)]


def even(_amount):
    """A ribbon's profile: the same width throughout."""
    return 1


def blade(amount):
    """A ribbon's profile: full for most of its length, then pointed."""
    return 1 - amount ** 3


def spindle(amount):
    """A ribbon's profile: pointed at both ends."""
    return max(0, math.sin(math.pi * amount)) ** 0.8


def trunk(amount):
    """A ribbon's profile: narrowing to about half."""
    return 1 - 0.45 * amount


def spike(amount):
    """A ribbon's profile: narrowing evenly to a point."""
    return 1 - 0.97 * amount


def ribbon(line, width, profile=blade):
    """The outline of a strip along a line; `profile` gives the share of the width from its start (0) to its end (1)."""
    last = len(line) - 1
    left, right = [], []
    for index, (x, y) in enumerate(line):
        before, after = line[max(0, index - 1)], line[min(last, index + 1)]
        reach = width / 2 * profile(index / last) / (math.dist(before, after) or 1)
        out_x, out_y = (before[1] - after[1]) * reach, (after[0] - before[0]) * reach
        left.append((x + out_x, y + out_y))
        right.append((x - out_x, y - out_y))
    return left + right[::-1]
