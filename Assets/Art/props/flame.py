"""The flame of the opening's lamp."""

from kit.colour import LAMP
from kit.svg import ellipse, fade, fill, glow


def flame():
    outer = "M0 -1C-22 -1 -27 -24 -17 -42Q-15 -34 -11 -32C-14 -52 2 -62 3 -82C18 -66 14 -54 19 -42C28 -22 22 -1 0 -1Z"
    return (glow(0, -30, 28, 30, LAMP, 0.5)
            + fade(outer, (0, 0), (0, -82), ((0, "#FF9A36", 1), (1, "#EE5228", 1)))
            + fill("M0 -2C-17 -2 -17 -20 -7 -30Q0 -40 3 -58C8 -42 15 -32 15 -20Q14 -2 0 -2Z", LAMP)
            + fill("M0 -4C-11 -4 -8 -18 1 -32C8 -20 11 -4 0 -4Z", "#FFFBE6") + ellipse(0, -3, 4, 2.6, "#6C7CE0", 0.7))
