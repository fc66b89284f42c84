"""Checks the reward screens' screenshots by their colours and keeps them for eyes to judge.

Usage: economy_screens.py OUT_DIR ladder.png quests.png wheel.png gift.png
Each shot must show its screen's own colours where they belong; they are copied to
OUT_DIR/economy_<name>.png. Exit 1 naming what is wrong."""
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battle_screens import read_png, share  # noqa: E402


def near(color, tolerance=24):
    return lambda r, g, b: all(abs(v - c) <= tolerance for v, c in zip((r, g, b), color))


GOLD = near((255, 196, 64), 40)
CLAIM = near((56, 150, 86))
ROW = near((38, 46, 78), 12)
WARM = near((214, 72, 64))
COOL = near((46, 88, 170))

# name: [(what, box (left, top, right, bottom) in pixels, colour test, least share)]
CHECKS = {
    "ladder": [("the gold title", (440, 95, 840, 150), GOLD, 0.10),
               ("the claim button", (400, 540, 620, 600), CLAIM, 0.6),
               ("the day-7 portrait card", (990, 200, 1200, 460), lambda r, g, b: r + g + b > 60, 0.9)],
    "quests": [("the quest rows", (160, 140, 620, 590), ROW, 0.5),
               ("the gold title", (540, 60, 740, 110), GOLD, 0.10)],
    "wheel": [("the wheel's warm segments", (130, 130, 650, 650), WARM, 0.15),
              ("the wheel's cool segments", (130, 130, 650, 650), COOL, 0.15)],
    "gift": [("the claim button", (400, 440, 620, 500), CLAIM, 0.6),
             ("the gold title", (480, 200, 800, 250), GOLD, 0.10)],
}


def main(args):
    out, shots = args[0], args[1:]
    problems = []
    for name, path in zip(CHECKS, shots):
        image = read_png(path)
        for what, box, test, least in CHECKS[name]:
            got = share(image, box, test)
            if got < least:
                problems.append(f"{name}: {what} covers {got:.0%} of its place, expected at least {least:.0%}")
        shutil.copyfile(path, os.path.join(out, f"economy_{name}.png"))
    for p in problems:
        print(f"FAIL: {p}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
