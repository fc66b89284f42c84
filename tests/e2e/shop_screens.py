"""Tells which economy screen each screenshot shows, by the colours where its buttons and marks
sit, and keeps every shot as OUT_DIR/shop_<screen>.png for eyes to judge.

Usage: shop_screens.py OUT_DIR NAME=SHOT.png ...
NAME is one of the screens below; exit 1 naming every shot that does not show its screen."""
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battle_screens import read_png  # noqa: E402

GREEN = (44, 140, 84)       # buy, unlock, try and fight buttons
GOLD = (255, 196, 64)       # titles, zeni badges, tab markers, the highlighted tile
QUIET = (70, 74, 92)        # the back button, undimmed
BLUE = (64, 84, 150)        # plain buttons


def near(pixel, colour, tolerance=18):
    return all(abs(a - b) <= tolerance for a, b in zip(pixel, colour))


def pixel(image, x, y):
    width, height, bpp, rows = image
    return tuple(rows[y][x * bpp:x * bpp + 3])


# Per screen: the points (x, y in pixels, top-left origin) and the colour each must show.
SCREENS = {
    'shop': [((130, 50), QUIET), ((78, 180), GOLD), ((956, 36), GOLD)],
    'shop_locked': [((130, 50), QUIET), ((1040, 640), GREEN), ((432, 248), GOLD)],
    'shop_bought': [((130, 50), QUIET), ((414, 180), GOLD), ((956, 36), GOLD)],
    'unlock_dialog': [((640, 528), GREEN), ((556, 316), GOLD), ((880, 528), QUIET)],
    'exchange': [((130, 50), QUIET), ((430, 570), GREEN), ((850, 570), GREEN), ((500, 173), GOLD)],
    'exchange_bought': [((570, 320), GOLD), ((640, 475), BLUE)],
    'exchange_short': [((640, 495), BLUE)],
    'boosters': [((130, 50), QUIET), ((260, 565), GREEN), ((640, 565), GREEN), ((780, 176), GOLD)],
    'booster_dialog': [((790, 560), GREEN), ((490, 560), QUIET)],
}
DIMMED = {'unlock_dialog', 'exchange_bought', 'exchange_short', 'booster_dialog'}


def main():
    out_dir, shots = sys.argv[1], sys.argv[2:]
    problems = []
    for entry in shots:
        name, _, path = entry.partition('=')
        if name not in SCREENS:
            problems.append(f'{name}: not a screen this checker knows')
            continue
        if not os.path.exists(path):
            problems.append(f'{name}: no screenshot was written')
            continue
        image = read_png(path)
        shutil.copy(path, os.path.join(out_dir, f'shop_{name}.png'))
        for (x, y), colour in SCREENS[name]:
            seen = pixel(image, x, y)
            if not near(seen, colour):
                problems.append(f'{name}: at ({x}, {y}) {seen} where {colour} belongs')
        # A dialog dims the screen behind it: the back button is far darker than its own colour.
        back = pixel(image, 130, 50)
        if name in DIMMED and sum(back) > sum(QUIET) * 0.6:
            problems.append(f'{name}: the screen behind the dialog is not dimmed ({back})')
    for problem in problems:
        print('FAIL: ' + problem, file=sys.stderr)
    if not problems:
        print(f'{len(shots)} economy screens checked and kept in {out_dir}')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
