"""The palette, and how a colour turns in the shade and in the light."""

from functools import lru_cache

NIGHT = "#121430"
SHADOW = "#0A0C1E"
DOORWAY = "#24121A"
GROUND = "#5C4A32"
WALL = "#A8763E"
LATERITE = "#A9552F"
WOOD = "#5A3822"
STRAW = "#D9B46A"
THATCH = "#B8924E"
RED = "#C8322B"
YELLOW = "#E9B23A"
GREEN = "#4F7A48"
TEAL = "#2F7F7C"
INDIGO = "#33408C"
PLUM = "#6A2246"
IVORY = "#F3E9D2"
LAMP = "#FFC857"
TRANCE = "#5FE0D4"
MOONLIGHT = "#546EC4"  # what the night multiplies lit sprites by


def channels(colour):
    """Red, green and blue, from 0 to 255."""
    return tuple(int(colour[start:start + 2], 16) for start in (1, 3, 5))


@lru_cache(maxsize=None)
def mix(first, second, amount):
    """The colour that lies `amount` of the way from the first to the second."""
    amount = min(1, max(0, amount))
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in zip(channels(first), channels(second)))


def shade(colour, amount=0.3):
    """Darker: warm colours sink toward plum and cool ones toward navy, so that no shadow is grey."""
    red, _, blue = channels(colour)
    return mix(colour, "#2A1020" if red > blue else "#0C1428", amount)


def tint(colour, amount=0.25):
    """Lighter, toward cream."""
    return mix(colour, "#FFF0C4", amount)
