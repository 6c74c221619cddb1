"""What rushes through a village, and the ways it takes. A vehicle's pivot is the middle of the ground it covers."""

from kit.chance import Chance
from kit.sprite import Sprite, series
from kit.tiling import tile

from . import horsemen, lorry, tracks, train

GALLOP_FRAMES = 6


def sprites():
    for name, draw in tracks.TRACKS.items():
        yield tile(f"track/{name}", draw(Chance(name)), tracks.SIZE, "x")
    yield from series("traffic/train", "train", [train.train()], (-310, -150, 460, 70))
    yield from series("traffic/lorry-away", "lorry", [lorry.leaving()], (-90, -330, 90, 160))
    yield from series("traffic/lorry-near", "lorry", [lorry.coming()], (-90, -200, 90, 300))
    strides = (horsemen.riders(360 * frame / GALLOP_FRAMES) for frame in range(GALLOP_FRAMES))
    yield from series("traffic/horsemen", "horsemen", strides, (-230, -205, 205, 62), 112)
