"""Reads the game's screenshots (PNG, standard library only) and tells which battle screen each
shows: the opening banner, the fight with its HUD, the knock-out, the result.

Usage: battle_screens.py OUT_DIR SHOT.png ...
The shots are a burst taken in frame order. The first shot of each screen, in the order the
screens come (ready, fight, knock-out, result), is kept as OUT_DIR/battle_<screen>.png; exit 1
naming what is missing or wrong."""
import shutil
import struct
import sys
import zlib


def read_png(path):
    data = open(path, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError(f'{path} is not a PNG')
    pos, idat = 8, b''
    width = height = ctype = 0
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            width, height, _depth, ctype = struct.unpack('>IIBB', body[:10])
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    bpp = {2: 3, 6: 4}[ctype]
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, bpp, rows


def share(image, box, test, step=2):
    width, height, bpp, rows = image
    x0, y0, x1, y1 = box
    hits = total = 0
    for y in range(y0, y1, step):
        for x in range(x0, x1, step):
            total += 1
            hits += test(*rows[y][x * bpp:x * bpp + 3])
    return hits / total


BANNER = (320, 250, 960, 400)   # the banners' band, pixels (top-left origin)
PANEL = (300, 200, 980, 520)    # where the result panel sits
HP_BAR = (130, 50, 480, 72)     # the player's HP bar
FOE_BAR = (800, 50, 1150, 72)   # the opponent's HP bar


def measure(image):
    return {
        'white': share(image, BANNER, lambda r, g, b: r > 230 and g > 230 and b > 230),
        'red': share(image, BANNER, lambda r, g, b: r > 200 and g < 110 and b < 90),
        'panel': share(image, PANEL, lambda r, g, b: (r, g, b) == (28, 34, 58)),
        'hp': share(image, HP_BAR, lambda r, g, b: g > 180 and r < 160 and b < 120),
        'foe': share(image, FOE_BAR, lambda r, g, b: g > 180 and r < 160 and b < 120),
        'colours': len({tuple(image[3][y][x * image[2]:x * image[2] + 3])
                        for y in range(0, image[1], 8) for x in range(0, image[0], 8)}),
    }


SCREENS = {
    'ready': lambda m: m['white'] > 0.1 and m['hp'] > 0.5,     # "READY?" over the fight
    # Both bars up, no banner, and the opponent already hurt: the fight is on.
    'fight': lambda m: m['hp'] > 0.2 and 0.1 < m['foe'] < 0.7 and m['white'] < 0.02 and m['red'] < 0.02
                       and m['panel'] < 0.05,
    'ko': lambda m: m['red'] > 0.05,                            # the red "K.O."
    'result': lambda m: m['panel'] > 0.5,                       # the result panel
}


def check(path):
    """The measurements of one shot, or an error line."""
    image = read_png(path)
    if image[0] != 1280 or image[1] != 720:
        return None, f'{path} is {image[0]}x{image[1]}, not 1280x720'
    m = measure(image)
    if m['colours'] < 50:
        return None, f'{path} is nearly blank ({m["colours"]} colours)'
    return m, None


def main(args):
    out_dir, shots = args[0], args[1:]
    order = ['ready', 'fight', 'ko', 'result']
    found = {}
    want = 0
    for path in shots:
        if want == len(order):
            break
        m, error = check(path)
        if error:
            print(f'FAIL: {error}')
            return 1
        screen = order[want]
        if SCREENS[screen](m):
            kept = f'{out_dir}/battle_{screen}.png'
            shutil.copyfile(path, kept)
            summary = ', '.join(f'{k} {v:.3f}' if isinstance(v, float) else f'{k} {v}' for k, v in m.items())
            print(f'{screen}: {path} -> {kept} ({summary})')
            found[screen] = path
            want += 1
    missing = [screen for screen in order if screen not in found]
    if missing:
        print(f'FAIL: no shot shows the {", ".join(missing)} screen (in that order)')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
