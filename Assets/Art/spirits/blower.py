"""The blower: a scowling cloud that fills its cheeks and lets go."""

from kit.geometry import cos, oval, polar, ribbon, sin, spike, spindle, spiral, symmetric, trace
from kit.svg import ellipse, fade, fill, mirrored, place, stroke

from .gloom import PUPIL, Gloom, narrow_eye, wafted

CLOUD = Gloom("#2C3A94", "#9DB8F6", "#DCEBFF")
GUST = "#F2F8FF"


def _mane(phase):
    curls = []
    for angle, radius in ((-16, 16), (-164, 16), (-50, 19), (-130, 19), (-90, 22)):
        x, y = polar((0, -4), angle, 46 + 2 * sin(phase + angle * 2))
        way = 1 if x > 0 else -1
        coil = fill(ribbon(spiral(x, y, radius * 0.68, way * phase + angle, way * 1.5), 3.2, spindle), CLOUD.rim, 0.9)
        curls.append((oval(x * 1.08, y, radius), {"tone": 0.3, "pattern": place(coil, x * 0.08)}))
    return curls


def _streamers(phase):
    """Rags of cloud that stream out on both sides."""
    parts = []
    for way in (-1, 1):
        for y, length, width, lag in ((17, 78, 24, 90), (0, 94, 26, 0)):
            line = [(way * along, y * along / 50 + 4 + wave)
                    for wave, along in wafted([(0, 14), (0, length)], phase + lag, 9)]
            parts.append((ribbon(line, width * 1.4, spike), {"tone": 0.12, "stitch": 3}))
    return parts


def _breath(phase):
    """A cone of cold air, with curls that run down it one after another."""
    strength = 0.5 - 0.5 * cos(phase)
    drawing = fade("M-3 24L3 24L34 92Q0 108 -34 92Z", (0, 24), (0, 100),
                   ((0, GUST, 0.9), (0.5, CLOUD.pale, 0.3 + 0.25 * strength), (0.9, CLOUD.pale, 0)))
    for lag in (0, 0.5):
        share = (phase / 360 + lag) % 1
        curl = trace("M2 26Q5 46 14 58") + spiral(21.5, 52, 9.6, 140, -1.25, 26)
        puff = mirrored(fill(ribbon(curl, 4.6, spindle), GUST)) + fill(ribbon(trace("M0 36L0 70"), 4, spindle), GUST)
        drawing += place(puff, 0, 8 + 2 * share, 0.62 + 0.7 * share, opacity=min(1, 0.3 + 4 * share, 3.2 * (1 - share)))
    return drawing


def hovering(phase):
    fullness = 0.5 + 0.5 * cos(phase)
    face = symmetric("M0 -43C26 -43 42 -26 42 -2C42 24 22 40 0 40")
    brow_mark = stroke(spiral(0, -28, 6, 90, 1.4), CLOUD.rim, 1.5)
    radius = 16 + 5 * fullness
    x = 24 + 4 * fullness
    cheek = CLOUD.piece(oval(x, 16, radius, radius * 0.92), 0.95, rim=GUST,
                        pattern=fill(ribbon(spiral(x, 16, radius * 0.62, 200, 1.5), 2.6, spindle), CLOUD.tone(0.35)))
    brow = fill(ribbon(trace("M4 -12Q16 -24 35 -25"), 5, spindle), CLOUD.dark)
    opening = 6.5 - 2.5 * fullness
    return (CLOUD.figure([*_streamers(phase), *_mane(phase), (face, {"tone": 0.58, "stitch": 4, "pattern": brow_mark})])
            + mirrored(cheek + narrow_eye(18, -10, 1.25, "#8FF4FF") + brow)
            + CLOUD.piece(oval(0, 21, opening + 3, opening + 4), 0.25, depth=0, light=0)
            + ellipse(0, 21, opening, opening + 1, PUPIL) + _breath(phase))
