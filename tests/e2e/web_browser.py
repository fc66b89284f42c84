"""Plays the browser build in headless Chromium: serves the build on 127.0.0.1, gives the page a
profile that has had the first-fight help, opens a versus quick fight scripted by the packed
fight script, takes screenshots of the page all through it and checks that they show the fight,
the on-screen controls once the arena is touched, and then the result screen; then reloads the page and checks that the saves came back from the
browser's storage as they were left. Prints the frame times the page measured.

Usage: web_browser.py WEB_OUT_DIR SOURCE_DIR SHOTS_DIR
Exit 0 on success, 1 naming what failed. Standard library only: the browser is driven over its
DevTools protocol with a small WebSocket client of our own."""
import base64
import json
import os
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import time
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import battle_screens  # noqa: E402  (the same screen checks as the desktop's windowed fight)

WIDTH, HEIGHT = 1280, 720
FIGHT_QUERY = 'quick-fight=VERSUS,0,1,EASY&seed=7&script=battle_fight'
FIRST_SHOT_FRAME = 60  # the boot and the scene's fade-in come before: as in the desktop's shots
DAMAGED_PREFS = '{"version":1,"ints":{"ISGAMESTART":0,'
PREFS = '{"version": 1, "ints": {"STARTPLAY": 0}, "floats": {}, "strings": {}}\n'


class Failure(Exception):
    pass


class DevTools:
    """One WebSocket to a page target; send() waits for the answer to its own call."""

    def __init__(self, url):
        assert url.startswith('ws://')
        host_port, path = url[5:].split('/', 1)
        host, port = host_port.split(':')
        self.sock = socket.create_connection((host, int(port)), timeout=60)
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall((f'GET /{path} HTTP/1.1\r\nHost: {host_port}\r\nUpgrade: websocket\r\n'
                           f'Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\n'
                           'Sec-WebSocket-Version: 13\r\n\r\n').encode())
        reply = b''
        while b'\r\n\r\n' not in reply:
            chunk = self.sock.recv(4096)
            if not chunk:
                raise Failure('the browser closed the DevTools connection while opening it')
            reply += chunk
        if b' 101 ' not in reply.split(b'\r\n', 1)[0]:
            raise Failure(f'the browser refused the DevTools connection: {reply[:80]!r}')
        self.buffer = reply.split(b'\r\n\r\n', 1)[1]
        self.next_id = 0
        self.console = []  # what the page printed, for the failure report

    def _read(self, n):
        while len(self.buffer) < n:
            chunk = self.sock.recv(1 << 16)
            if not chunk:
                raise Failure('the browser closed the DevTools connection')
            self.buffer += chunk
        data, self.buffer = self.buffer[:n], self.buffer[n:]
        return data

    def _message(self):
        parts = b''
        while True:
            head = self._read(2)
            fin, length = head[0] & 0x80, head[1] & 0x7F
            if length == 126:
                length = struct.unpack('>H', self._read(2))[0]
            elif length == 127:
                length = struct.unpack('>Q', self._read(8))[0]
            parts += self._read(length)
            if fin:
                return json.loads(parts)

    def send(self, method, **params):
        self.next_id += 1
        body = json.dumps({'id': self.next_id, 'method': method, 'params': params}).encode()
        mask = os.urandom(4)
        if len(body) < 126:
            head = struct.pack('>BB', 0x81, 0x80 | len(body))
        elif len(body) < 65536:
            head = struct.pack('>BBH', 0x81, 0x80 | 126, len(body))
        else:
            head = struct.pack('>BBQ', 0x81, 0x80 | 127, len(body))
        self.sock.sendall(head + mask + bytes(b ^ mask[i % 4] for i, b in enumerate(body)))
        while True:
            message = self._message()
            if message.get('method') == 'Runtime.consoleAPICalled':
                text = ' '.join(str(a.get('value', a.get('description', ''))) for a in message['params']['args'])
                self.console = (self.console + [text])[-20:]
            elif message.get('method') == 'Runtime.exceptionThrown':
                self.console = (self.console + [str(message['params']['exceptionDetails'])[:300]])[-20:]
            if message.get('id') == self.next_id:
                if 'error' in message:
                    raise Failure(f'{method} failed: {message["error"]}')
                return message['result']

    def evaluate(self, expression):
        result = self.send('Runtime.evaluate', expression=expression, returnByValue=True, awaitPromise=True)
        if 'exceptionDetails' in result:
            raise Failure(f'the page could not evaluate {expression!r}: {result["exceptionDetails"]}')
        return result['result'].get('value')

    def screenshot(self, path):
        data = self.send('Page.captureScreenshot', format='png')['data']
        with open(path, 'wb') as f:
            f.write(base64.b64decode(data))


def wait_for(what, test, timeout):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = test()
        if value:
            return value
        time.sleep(0.1)
    raise Failure(f'timed out waiting for {what}')


def probe(page, expression, otherwise=None):
    try:
        return page.evaluate(expression)
    except Failure:
        return otherwise  # between two documents while the page loads


def state(page):
    return probe(page, "typeof Module === 'undefined' ? 'none' : String(Module.auraState)", 'none')


def wait_running(page, what):
    wait_for(what, lambda: state(page) in ('running', 'crashed') or state(page).startswith('quit'), 60)
    if state(page) != 'running':
        raise Failure(f'{what}: the game is {state(page)}')


def persisted(page):
    return page.evaluate('Module.auraStats.persisted')


def freeze(page):
    """Holds the game at the end of its next step, for good: from then on its own saves cannot
    overwrite what the test puts into its folder (a step may be inside a write right now)."""
    page.evaluate('Module.auraWaitFrame = () => { Module.auraFrozen = true; return new Promise(() => {}); }')
    wait_for('the game to stop at the end of a step', lambda: page.evaluate('Module.auraFrozen === true'), 30)


def sync_now(page):
    """Writes the page's files to IndexedDB and waits until that write is done."""
    before = persisted(page)
    page.evaluate('Module.auraPersist()')
    wait_for('the write to the browser storage', lambda: persisted(page) > before, 20)


def saved_files(page):
    """Every file of the saves folder but the log, with its text, read while the game waits
    between two steps (a write in progress may hand the browser its turn)."""
    return wait_for('the game to wait between two steps', lambda: page.evaluate("""(() => {
        if (!Module.auraBetweenSteps) return null;
        const files = {};
        for (const name of FS.readdir('/save')) {
            const path = '/save/' + name;
            if (name === '.' || name === '..' || name === 'auraduel.log' || !FS.isFile(FS.stat(path).mode)) continue;
            files[name] = FS.readFile(path, {encoding: 'utf8'});
        }
        return files;
    })()"""), 30)


def game_log(page):
    return probe(page, "FS.readFile('/save/auraduel.log', {encoding: 'utf8'})")


def versus_quest(page):
    """The day's versus fights as the saved preferences hold them (0 before any)."""
    return page.evaluate("""(() => {
        try { return JSON.parse(FS.readFile('/save/prefs.json', {encoding: 'utf8'})).ints.QUESTS_0 || 0; }
        catch (e) { return 0; }
    })()""")


def open_browser(work):
    chromium = shutil.which('chromium') or shutil.which('chromium-browser')
    args = [chromium, '--headless=new', '--no-sandbox', '--no-first-run', '--no-default-browser-check',
            '--disable-gpu-sandbox', '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
            '--autoplay-policy=no-user-gesture-required', '--disable-background-timer-throttling',
            '--disable-renderer-backgrounding', '--disable-backgrounding-occluded-windows',
            f'--window-size={WIDTH},{HEIGHT}', f'--user-data-dir={work}/profile',
            '--remote-debugging-address=127.0.0.1', '--remote-debugging-port=0', 'about:blank']
    log = open(f'{work}/chromium.log', 'w')
    browser = subprocess.Popen(args, stdout=log, stderr=subprocess.STDOUT)
    port_file = f'{work}/profile/DevToolsActivePort'
    wait_for('the browser to start', lambda: os.path.exists(port_file) and open(port_file).read().strip(), 60)
    port = int(open(port_file).read().split()[0])
    targets = json.load(urllib.request.urlopen(f'http://127.0.0.1:{port}/json/list', timeout=10))
    page = [t for t in targets if t['type'] == 'page'][0]
    return browser, DevTools(page['webSocketDebuggerUrl'])


ATK_BUTTON = (1160, 615, 1250, 700)  # the on-screen attack button, bottom right


def red_share(path):
    return battle_screens.share(battle_screens.read_png(path), ATK_BUTTON,
                                lambda r, g, b: r > 170 and g < 110 and b < 110)


def touch_shows_controls(page, work, shots_dir):
    """A touch on the arena (away from every control) brings up the on-screen fight controls."""
    page.screenshot(f'{work}/before_touch.png')
    before = red_share(f'{work}/before_touch.png')
    if before > 0.05:
        raise Failure(f'the on-screen controls show before any touch (attack button {before:.2f} red)')
    # The finger stays down until the shot shows them: a slow shot under load cannot miss them
    # fading out again after the touch.
    page.send('Input.dispatchTouchEvent', type='touchStart', touchPoints=[{'x': 640, 'y': 250}])
    try:
        wait_for('the on-screen controls after a touch',
                 lambda: page.screenshot(f'{shots_dir}/web_touch.png') or red_share(f'{shots_dir}/web_touch.png') > 0.3, 30)
    finally:
        page.send('Input.dispatchTouchEvent', type='touchEnd', touchPoints=[])
    print(f'touch: the on-screen controls came up -> {shots_dir}/web_touch.png')


def play(page, base, work, shots_dir):
    page.send('Page.enable')
    page.send('Runtime.enable')
    page.send('Emulation.setDeviceMetricsOverride', width=WIDTH, height=HEIGHT, deviceScaleFactor=1, mobile=False)
    page.send('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=5)

    # A player who has had the first-fight help: the profile goes into the browser's storage
    # through the page itself, as the desktop tests put it into the data folder.
    # The first opening also tries a script's text in the address: refused, the game starts without it.
    page.send('Page.navigate', url=f'{base}?script=click%20MenuCanvas')
    wait_running(page, 'the first opening of the page')
    if not any('names a script packed with the game' in line for line in page.console):
        raise Failure(f'a script\'s text in the address was not refused: {page.console}')
    freeze(page)
    page.evaluate(f"FS.writeFile('/save/prefs.json', {json.dumps(PREFS)})")
    sync_now(page)
    if versus_quest(page) != 0:
        raise Failure('a fresh browser profile already has a versus fight counted')

    page.send('Page.navigate', url=f'{base}?{FIGHT_QUERY}')
    wait_running(page, 'the fight page')
    order = ['fight', 'result']
    found, burst = {}, []
    fight_start = None  # the page's step counters when the shots begin: the fight's own frame times
    end = time.monotonic() + 150
    while len(found) < len(order):
        if time.monotonic() > end:
            raise Failure(f'no screenshot showed the {order[len(found)]} screen in time '
                          f'({page.evaluate("Module.auraStats.frames")} frames played)')
        if state(page) != 'running':
            raise Failure(f'the game stopped during the fight: {state(page)}')
        if page.evaluate('Module.auraStats.frames') < FIRST_SHOT_FRAME:
            time.sleep(0.2)
            continue
        if fight_start is None:
            fight_start = page.evaluate('(() => { Module.auraStats.workMaxMs = 0; return Module.auraStats; })()')
        path = f'{work}/shot_{len(burst):04d}.png'
        page.screenshot(path)
        burst.append(path)
        m, error = battle_screens.check(path)
        if error:
            raise Failure(error)
        screen = order[len(found)]
        if battle_screens.SCREENS[screen](m):
            kept = f'{shots_dir}/web_{screen}.png'
            shutil.copyfile(path, kept)
            summary = ', '.join(f'{k} {v:.3f}' if isinstance(v, float) else f'{k} {v}' for k, v in m.items())
            print(f'{screen}: frame {page.evaluate("Module.auraStats.frames")} -> {kept} ({summary})')
            found[screen] = path
            if screen == 'fight':
                touch_shows_controls(page, work, shots_dir)
        time.sleep(0.2)

    stats = page.evaluate('Module.auraStats')
    steps = max(1, stats['frames'] - fight_start['frames'])
    print(f'frame time in the browser: {(stats["workMs"] - fight_start["workMs"]) / steps:.2f} ms a step on '
          f'average, {stats["workMaxMs"]:.1f} ms at most, over the fight\'s {steps} steps '
          f'(the boot before them: {fight_start["workMs"]:.0f} ms over {fight_start["frames"]} steps)')

    # The result screen is up and the versus fight counted for the day's versus quest: once the
    # game has saved it (its preferences save themselves shortly after a change) and the page has
    # stored it, a reload of the page (without the fight in its address) must find it again.
    wait_for('the game to save the fight\'s progress', lambda: versus_quest(page) >= 1, 30)
    sync_now(page)
    before = saved_files(page)
    print(f'stored before the reload: {", ".join(sorted(before))}')
    page.evaluate("history.replaceState(null, '', location.pathname); window.auraBeforeReload = true")
    page.send('Page.reload', ignoreCache=True)
    wait_for('the reload', lambda: probe(page, "typeof Module !== 'undefined' && window.auraBeforeReload !== true"), 30)
    wait_running(page, 'the reloaded page')
    after = saved_files(page)
    missing = sorted(set(before) - set(after))
    if missing:
        raise Failure(f'after the reload the saves folder lacks {", ".join(missing)}')
    if versus_quest(page) != 1:
        raise Failure(f'after the reload the versus quest stands at {versus_quest(page)}, not 1')
    print(f'after the reload the progress is kept: the versus quest at 1 ({", ".join(sorted(after))})')
    leftovers = [name for name in after if '.tmp-' in name]
    if leftovers:
        raise Failure(f'the saves folder holds unfinished writes: {", ".join(leftovers)}')
    wait_for('the reloaded game to show', lambda: page.evaluate('Module.auraStats.frames') >= FIRST_SHOT_FRAME, 60)
    page.screenshot(f'{shots_dir}/web_menu.png')
    m, error = battle_screens.check(f'{shots_dir}/web_menu.png')
    if error:
        raise Failure(f'the reloaded page: {error}')

    # A damaged prefs.json in the browser's storage: the next load starts the game, keeps the
    # damaged bytes beside it and says so in one error line, as on the desktop.
    freeze(page)
    page.evaluate(f"FS.writeFile('/save/prefs.json', {json.dumps(DAMAGED_PREFS)})")
    sync_now(page)
    page.evaluate("window.auraBeforeReload = true")
    page.send('Page.reload', ignoreCache=True)
    wait_for('the reload', lambda: probe(page, "typeof Module !== 'undefined' && window.auraBeforeReload !== true"), 30)
    wait_running(page, 'the page with a damaged prefs.json')
    wait_for('the game to reach its menu', lambda: 'scene 2 loaded' in (game_log(page) or ''), 60)
    files = saved_files(page)
    kept = [name for name in files if name.startswith('prefs.json.damaged-')]
    if not kept or files[kept[0]] != DAMAGED_PREFS:
        raise Failure(f'the damaged prefs.json was not kept as it was: {sorted(files)}')
    errors = [line for line in game_log(page).splitlines() if line.startswith('[error]')]
    if len(errors) != 1 or 'prefs.json' not in errors[0]:
        raise Failure(f'a damaged prefs.json should give one error line naming it, not {errors}')
    print(f'a damaged prefs.json is kept as {kept[0]} and the game starts: {errors[0]}')


def main(args):
    out_dir, source_dir, shots_dir = args
    os.makedirs(shots_dir, exist_ok=True)
    for name in ('fight', 'touch', 'result', 'menu'):
        if os.path.exists(f'{shots_dir}/web_{name}.png'):
            os.remove(f'{shots_dir}/web_{name}.png')
    work = tempfile.mkdtemp(prefix='auraduel-web-')
    server = browser = page = None
    try:
        server = subprocess.Popen([sys.executable, f'{source_dir}/tools/web/serve.py', '--root', out_dir,
                                   '--port', '0', '--quiet'], stdout=subprocess.PIPE, text=True)
        base = server.stdout.readline().strip()
        if not base.startswith('http://127.0.0.1:'):
            raise Failure(f'the local server did not start (it said {base!r})')
        browser, page = open_browser(work)
        play(page, base, work, shots_dir)
        return 0
    except Failure as e:
        print(f'FAIL: {e}')
        if page and page.console:
            print('the page printed:\n  ' + '\n  '.join(page.console))
        log = page and game_log(page)
        if log:
            print('the game\'s log ends:\n  ' + '\n  '.join(log.splitlines()[-15:]))
        if os.path.exists(f'{work}/chromium.log'):
            lines = [line for line in open(f'{work}/chromium.log') if 'dbus' not in line]
            print(''.join(lines[-15:]), end='')
        return 1
    finally:
        for process in (browser, server):
            if process:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
