"""Draws a contact sheet of a subject: each sprite by day, with its canvas and pivot, and beside it by night."""

import argparse
import base64
import re
import subprocess
from pathlib import Path

from export import sprites_of, subjects
from kit.colour import GROUND, IVORY, MOONLIGHT, TRANCE
from kit.geometry import box
from kit.svg import dot, fill, stroke

PANEL_WIDTH = 1010
GAP = 10
CAPTION = 12


def rasterise(document):
    return subprocess.run(["rsvg-convert"], input=document.encode(), stdout=subprocess.PIPE, check=True).stdout


def arrange(sprites, zoom):
    """Rows of (sprite, left, top, width, height), and the height that they fill."""
    cells, left, top, bottom = [], GAP, GAP, GAP
    for sprite in sprites:
        width, height = (side * zoom for side in sprite.size)
        if left + width > PANEL_WIDTH and left > GAP:
            left, top = GAP, bottom
        cells.append((sprite, left, top, width, height))
        left, bottom = left + width + GAP, max(bottom, top + height + CAPTION + GAP)
    return cells, round(bottom)


def contact_sheet(sprites, zoom):
    cells, sheet_height = arrange(sprites, zoom)
    pictures = guides = ""
    for sprite, left, top, width, height in cells:
        picture = base64.b64encode(rasterise(sprite.svg())).decode()
        pictures += (f'<image x="{left}" y="{top}" width="{width}" height="{height}" '
                     f'href="data:image/png;base64,{picture}"/>')
        guides += (stroke(box(left, top, width, height), IVORY, 1, 0.2, closed=True)
                   + dot(left + sprite.pivot[0] * width, top + (1 - sprite.pivot[1]) * height, 2, TRANCE)
                   + f'<text x="{left}" y="{top + height + CAPTION}" font-size="10" font-family="sans-serif" '
                     f'fill="{IVORY}">{sprite.name.partition("/")[2]}</text>')
    panel = box(0, 0, PANEL_WIDTH, sheet_height)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{2 * PANEL_WIDTH}" height="{sheet_height}">'
            f'<g id="day">{fill(panel, GROUND)}{pictures}</g>{guides}'
            f'<g transform="translate({PANEL_WIDTH})"><use href="#day"/>'
            f'<g style="mix-blend-mode:multiply">{fill(panel, MOONLIGHT)}</g></g></svg>')


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("subject", choices=subjects())
    parser.add_argument("picture", type=Path, help="the PNG file to write")
    parser.add_argument("prefix", nargs="?", default="", help="how the names to show begin (a regular expression)")
    parser.add_argument("--zoom", type=float, default=1)
    arguments = parser.parse_args()
    sprites = [sprite for sprite in sprites_of(arguments.subject) if re.match(arguments.prefix, sprite.name)]
    if not sprites:
        parser.error(f"no sprite's name begins with {arguments.prefix}")
    arguments.picture.write_bytes(rasterise(contact_sheet(sprites, arguments.zoom)))


if __name__ == "__main__":
    main()
