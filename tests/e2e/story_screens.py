"""Checks the story screenshots (PNG, standard library only): the level map with the first level
open and marked, the opponent panel with its FIGHT button, and the story fight with its clock.
Each good shot is kept as OUT_DIR/story_<screen>.png for eyes to judge.

Usage: story_screens.py OUT_DIR MAP.png DIALOG.png FIGHT.png"""
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battle_screens import read_png, share  # noqa: E402


def near(colour, tolerance=40):
    return lambda r, g, b: abs(r - colour[0]) <= tolerance and abs(g - colour[1]) <= tolerance and abs(b - colour[2]) <= tolerance


def bright(r, g, b):
    return min(r, g, b) >= 200


CHECKS = {
    # The first level's open face (chapter orange) and the gold ring of the level being played.
    "map": [((70, 320, 170, 400), near((226, 128, 58)), 0.25, "the first level's open face"),
            ((40, 280, 200, 440), near((255, 196, 64)), 0.03, "the marker of the level being played"),
            ((120, 200, 840, 560), near((52, 56, 72), 12), 0.02, "the closed levels")],
    "dialog": [((810, 536, 1010, 584), near((210, 70, 50)), 0.5, "the FIGHT button"),
               ((640, 170, 940, 210), near((255, 196, 64)), 0.05, "the opponent's name")],
    "fight": [((560, 18, 720, 68), bright, 0.05, "the story clock's digits")],
}


def main():
    out_dir, shots = sys.argv[1], dict(zip(("map", "dialog", "fight"), sys.argv[2:5]))
    failed = False
    for screen, path in shots.items():
        image = read_png(path)
        for box, test, least, what in CHECKS[screen]:
            got = share(image, box, test)
            if got < least:
                print(f"FAIL: {screen} shot {path}: {what} covers {got:.1%} of its box, expected {least:.0%}",
                      file=sys.stderr)
                failed = True
        shutil.copy(path, os.path.join(out_dir, f"story_{screen}.png"))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
