"""Randomness that repeats, so that the same source always bakes the same picture."""

import random


class Chance(random.Random):
    """A generator seeded by a few words or numbers: `Chance("palm", variant)`."""

    def __init__(self, *seed):
        super().__init__("/".join(map(str, seed)))

    def spread(self, reach):
        """A number within `reach` of zero."""
        return self.uniform(-reach, reach)

    def odds(self, probability):
        """True that often."""
        return self.random() < probability
