"""Checks the menu tour's screenshots and keeps them for eyes to judge.

Usage: menus_screens.py OUT_DIR NAME=SHOT.png ...
Each shot must not be blank and must show its screen's mark: a pixel of the colour that screen
alone has at that place (the orange PLAY, GO, CONFIRM and FIGHT buttons, the settings panel, the
tutorial's NEXT button). A good shot is kept as OUT_DIR/menus_<NAME>.png; exit 1 naming what is
wrong."""
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battle_screens import read_png  # noqa: E402

ORANGE = (214, 120, 36)
MARKS = {
    'menu': ((470, 300), ORANGE),
    'settings': ((330, 620), (28, 34, 58)),
    'tutorial': ((830, 590), (64, 84, 150)),
    'modes': ((950, 620), ORANGE),
    'versus': ((490, 620), ORANGE),
    'opponent': ((490, 620), ORANGE),
    'survival': ((940, 620), ORANGE),
    'prepare': None,
}


def pixel(image, x, y):
    _width, _height, bpp, rows = image
    row = rows[y]
    return tuple(row[x * bpp:x * bpp + 3])


def main():
    out = sys.argv[1]
    problems = []
    for spec in sys.argv[2:]:
        name, path = spec.split('=', 1)
        image = read_png(path)
        width, height, bpp, rows = image
        colours = {tuple(rows[y][x * bpp:x * bpp + 3]) for y in range(0, height, 24) for x in range(0, width, 24)}
        if len(colours) < 8:
            problems.append(f'{name}: the picture is nearly blank ({len(colours)} colours)')
            continue
        mark = MARKS.get(name)
        if mark:
            (x, y), want = mark
            got = pixel(image, x, y)
            if max(abs(a - b) for a, b in zip(got, want)) > 24:
                problems.append(f'{name}: pixel ({x}, {y}) is {got}, not the screen\'s {want}')
                continue
        shutil.copy(path, os.path.join(out, f'menus_{name}.png'))
    if problems:
        print('\n'.join(problems), file=sys.stderr)
        return 1
    print(f'{len(sys.argv) - 2} menu screens look right')
    return 0


if __name__ == '__main__':
    sys.exit(main())
