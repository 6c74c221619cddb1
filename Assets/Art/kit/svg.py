"""Plain SVG elements. There are no filters here: they are slow to bake."""

import hashlib

from .colour import SHADOW


def path_data(shape, closed=True):
    """The `d` attribute of a shape."""
    if isinstance(shape, str):
        return shape
    return "M" + " ".join(f"{x:.1f},{y:.1f}" for x, y in shape) + ("Z" if closed else "")


def _identifier(content):
    # Named after what it holds, so that a drawing can be repeated or joined to any other.
    return "i" + hashlib.sha1(content.encode()).hexdigest()[:12]


def _opacity(attribute, opacity):
    return "" if opacity == 1 else f' {attribute}="{opacity:.3f}"'


def fill(shape, colour, opacity=1):
    return f'<path d="{path_data(shape)}" fill="{colour}"{_opacity("fill-opacity", opacity)}/>'


def stroke(line, colour, width=1, opacity=1, dashes="", closed=False):
    """A round-ended line; `dashes` is "on off"."""
    dashing = f' stroke-dasharray="{dashes}"' if dashes else ""
    return (f'<path d="{path_data(line, closed)}" fill="none" stroke="{colour}" stroke-width="{width:.2f}" '
            f'stroke-linecap="round" stroke-linejoin="round"{_opacity("stroke-opacity", opacity)}{dashing}/>')


def ellipse(x, y, radius_x, radius_y, colour, opacity=1):
    return (f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{radius_x:.2f}" ry="{radius_y:.2f}" fill="{colour}"'
            f'{_opacity("fill-opacity", opacity)}/>')


def dot(x, y, radius, colour, opacity=1):
    return ellipse(x, y, radius, radius, colour, opacity)


def place(drawing, x=0, y=0, scale=1, angle=0, flip=False, opacity=1):
    """The drawing mirrored, scaled (by a number, or by a pair), turned and then moved."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    return (f'<g transform="translate({x:.2f} {y:.2f}) rotate({angle:.2f}) '
            f'scale({-scale_x if flip else scale_x:.4f} {scale_y:.4f})"{_opacity("opacity", opacity)}>{drawing}</g>')


def mirrored(drawing):
    """The drawing and its reflection across the vertical axis."""
    return drawing + place(drawing, flip=True)


def clip(shape, drawing):
    """What of the drawing lies inside the shape."""
    data = path_data(shape)
    name = _identifier(data)
    return f'<clipPath id="{name}"><path d="{data}"/></clipPath><g clip-path="url(#{name})">{drawing}</g>'


def _gradient(element, attributes, stops):
    content = "".join(f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{opacity:.3f}"/>'
                      for offset, colour, opacity in stops)
    name = _identifier(attributes + content)
    return f'<{element} id="{name}"{attributes}>{content}</{element}>', f"url(#{name})"


def fade(shape, start, end, stops):
    """The shape filled with a gradient between two points; each stop is (offset, colour, opacity)."""
    axis = f' gradientUnits="userSpaceOnUse" x1="{start[0]}" y1="{start[1]}" x2="{end[0]}" y2="{end[1]}"'
    definition, paint = _gradient("linearGradient", axis, stops)
    return definition + fill(shape, paint)


def glow(x, y, radius_x, radius_y, colour, opacity=1, falloff=((0, 1), (0.25, 0.58), (0.55, 0.2), (1, 0))):
    """A soft patch of colour."""
    definition, paint = _gradient("radialGradient", "", [(at, colour, share * opacity) for at, share in falloff])
    return definition + ellipse(x, y, radius_x, radius_y, paint)


def contact_shadow(x, y, radius_x, radius_y, opacity=0.55):
    """The dark pool that sets a thing on the ground."""
    return glow(x, y, radius_x, radius_y, SHADOW, opacity, ((0, 1), (0.6, 0.88), (0.82, 0.35), (1, 0)))
