"""Writes a subject's sprites as SVG files, with the sprites.json that the baker reads."""

import argparse
import importlib
import json
import sys
from pathlib import Path


def subjects():
    """The names of the packages beside the kit."""
    return sorted({path.parent.name for path in Path(__file__).resolve().parent.glob("*/__init__.py")} - {"kit"})


def sprites_of(subject):
    return importlib.import_module(subject).sprites()


def export(sprites, folder):
    entries = {}
    for sprite in sprites:
        if sprite.name in entries:
            raise ValueError(f"two sprites are named {sprite.name}")
        file = f"{sprite.name}.svg"
        (folder / file).parent.mkdir(parents=True, exist_ok=True)
        (folder / file).write_text(sprite.svg(), encoding="utf-8")
        entries[sprite.name] = {"name": sprite.name, "sheet": sprite.sheet, "file": file,
                                "pixelsPerUnit": sprite.pixels_per_unit, "pivot": sprite.pivot, "tiles": sprite.tiles}
    (folder / "sprites.json").write_text(json.dumps(list(entries.values()), indent=2) + "\n", encoding="utf-8")


def write_depfile(depfile, target):
    """Tells the build which of the art's source files went into `target`."""
    art = Path(__file__).resolve().parent
    loaded = (Path(module.__file__).resolve() for module in sys.modules.values() if getattr(module, "__file__", None))
    sources = sorted({path for path in loaded if art in path.parents})
    names = [str(path).replace(" ", "\\ ") for path in [target, *sources]]
    depfile.write_text(f"{names[0]}: {' '.join(names[1:])}\n", encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("subject", choices=subjects())
    parser.add_argument("folder", type=Path)
    parser.add_argument("--depfile", type=Path, help="where to list the sources used, for the build")
    arguments = parser.parse_args()
    export(sprites_of(arguments.subject), arguments.folder)
    if arguments.depfile:
        write_depfile(arguments.depfile, arguments.folder / "sprites.json")


if __name__ == "__main__":
    main()
