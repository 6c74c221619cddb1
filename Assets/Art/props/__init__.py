"""The small things round the guardian, the statuette, the flame and the application's icon."""

from kit.sprite import Sprite
from kit.svg import contact_shadow

from . import emblems
from .flame import flame
from .icon import icon
from .statuette import statuette


def sprites():
    yield Sprite("prop/statuette", "props", statuette(), (-36, -116, 36, 14), 192)
    yield Sprite("prop/shadow", "props", contact_shadow(0, 0, 64, 33, 0.62), (-64, -34, 64, 34))
    yield Sprite("prop/flame", "props", flame(), (-28, -84, 28, 0), 200)
    yield Sprite("prop/icon", "icon", icon(), (-128, -128, 128, 128), 200)
    for name, draw in (("cowries", emblems.cowries), ("thunder-axe", emblems.thunder_axe),
                       ("fa-tray", emblems.fa_tray), ("fireflies", emblems.fireflies)):
        yield Sprite(f"emblem/{name}", "emblems", draw(), (-100, -100, 100, 100), 200)
