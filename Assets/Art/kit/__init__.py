"""The recipes that all the art shares: hand-cut cloth, raffia, leaves and a few motifs.

A drawing is a string of SVG elements; drawings are joined with `+`, the later on top. Coordinates are hundredths of a
world unit, x to the right and y DOWN, around the sprite's pivot. Angles are degrees, clockwise from the right. A shape
is a list of points or an SVG path of absolute M, L, Q, C and Z commands. Light comes from the upper left.
"""
