"""Small things that shine in the dark. Each carries its own halo."""

from kit.svg import dot, ellipse, glow, mirrored, place

WHITE_HOT = "#FFFDF0"
HALO = (0, 1), (0.2, 0.62), (0.4, 0.22), (0.7, 0.05), (1, 0)


def firefly():
    """Its lantern is one unit across, as the plain disc it stands for."""
    wing = place(ellipse(0, -48, 20, 44, "#E4FFD8", 0.5), 0, -22, angle=52)
    return (glow(0, 0, 210, 210, "#B4F050", 0.7, HALO) + mirrored(wing) + ellipse(0, -44, 17, 22, "#38502C")
            + dot(0, 0, 38, "#E4FF84") + dot(0, 0, 24, WHITE_HOT))
