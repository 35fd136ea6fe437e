#!/usr/bin/env python3
"""Unpacks the icon set into white SVG files, which sprite sheets then colour.

usage: icons.py ICONS_JSON OUTPUT_FOLDER
"""
import json
import sys
from pathlib import Path


def main(source, output):
    icon_set = json.loads(source.read_text())
    root = f'<svg xmlns="http://www.w3.org/2000/svg" width="{icon_set["width"]}" height="{icon_set["height"]}">'

    output.mkdir(parents=True, exist_ok=True)
    for name, icon in icon_set["icons"].items():
        shapes = icon["body"].replace("currentColor", "#fff")
        (output / f"{name}.svg").write_text(f"{root}{shapes}</svg>")


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))
