// The page's side of the browser build: the command line from the page's address, saves on
// IndexedDB, pacing the game's fixed steps on the display's frames, and starting audio on the
// first touch, click or key (browsers only let a page make sound after a gesture).
(function () {
  var DATA = '/save';
  var status = document.getElementById('status');
  function say(text) { if (status) { status.textContent = text; status.style.display = text ? '' : 'none'; } }

  // The address may choose a fight and script it: ?quick-fight=VERSUS,0,1,EASY&seed=7&script=NAME
  // Only these options are taken, each as one argument. A script is one of those packed with the
  // build (/scripts/NAME.script), never text from the address: a link must not be able to work the
  // player's menus (spend their zeni, say).
  var query = new URLSearchParams(window.location.search);
  var args = ['--data-dir', DATA];
  ['quick-fight', 'seed', 'frames'].forEach(function (name) {
    var value = query.get(name);
    if (value !== null && value !== '') args.push('--' + name, value);
  });
  var scriptName = query.get('script');
  if (scriptName !== null && scriptName !== '') {
    if (/^[A-Za-z0-9_-]{1,64}$/.test(scriptName)) {
      args.push('--script', '/scripts/' + scriptName + '.script');
    } else {
      console.error('auraduel: "script" names a script packed with the game (letters, digits, - and _), not "' +
                    scriptName.slice(0, 64) + '"; the game starts without one');
    }
  }
  Module['arguments'] = args;

  // What the tests and the page read: the state of the game and its frame times.
  var stats = { frames: 0, workMs: 0, workMaxMs: 0, persisted: 0, persistErrors: 0, lastError: '' };
  Module.auraStats = stats;
  Module.auraState = 'loading';

  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function () {
    FS.mkdir(DATA);
    FS.mount(IDBFS, {}, DATA);
    addRunDependency('auraduel-storage');
    FS.syncfs(true, function (err) {
      if (err) {
        // The game still starts, on what the folder holds; its own rules deal with missing files.
        console.error('auraduel: the saved data could not be read from the browser storage: ' + err);
      }
      removeRunDependency('auraduel-storage');
    });
  });
  Module['onRuntimeInitialized'] = function () { Module.auraState = 'running'; say(''); };
  Module['onExit'] = function (code) {
    Module.auraState = 'quit ' + code;
    say(code === 0 ? 'Thanks for playing.' : 'The game stopped (status ' + code + ').');
  };
  Module['onAbort'] = function (what) {
    Module.auraState = 'crashed';
    say('The game stopped: ' + what);
  };

  // Writing back: one sync at a time; a request made during one runs when it ends.
  var syncing = false, again = false;
  Module.auraPersist = function () {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) {
        stats.persistErrors++;
        stats.lastError = String(err);
        console.error('auraduel: saving to the browser storage failed: ' + err);
      } else {
        stats.persisted++;
      }
      if (again) { again = false; Module.auraPersist(); }
    });
  };
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden' && Module.auraState === 'running') Module.auraPersist();
  });
  window.addEventListener('pagehide', function () { if (Module.auraState === 'running') Module.auraPersist(); });

  // The fixed step: the game runs one step, then waits here until the next one is due. On a
  // 60 Hz display a 30 steps-a-second game steps on every other frame; a hitch is not caught up.
  // auraBetweenSteps is true while the game waits here: its files are then complete (a write in
  // progress may also yield to the browser, while its data goes to IndexedDB).
  var next = 0, resumed = 0;
  Module.auraBetweenSteps = false;
  Module.auraWaitFrame = function (stepMs) {
    Module.auraBetweenSteps = true;
    var now = performance.now();
    if (resumed) {
      var work = now - resumed;
      stats.frames++;
      stats.workMs += work;
      if (work > stats.workMaxMs) stats.workMaxMs = work;
    }
    if (!next || now > next + stepMs) next = now + stepMs;
    return new Promise(function (resolve) {
      function tick() {
        var t = performance.now();
        if (t >= next - 2) {  // within 2 ms: the display's frame is the best we get
          next += stepMs;
          if (t > next) next = t + stepMs;
          resumed = performance.now();
          Module.auraBetweenSteps = false;
          resolve();
        } else if (document.hidden) {
          setTimeout(tick, Math.max(0, next - t));
        } else {
          requestAnimationFrame(tick);
        }
      }
      if (document.hidden) setTimeout(tick, 0); else requestAnimationFrame(tick);
    });
  };

  // Audio starts on the first gesture; the canvas takes the keyboard focus on it too.
  function startAudio() {
    if (typeof AL !== 'undefined' && AL.contexts) {
      for (var id in AL.contexts) {
        var c = AL.contexts[id];
        if (c && c.audioCtx && c.audioCtx.state === 'suspended') c.audioCtx.resume();
      }
    }
    if (Module.canvas && document.activeElement !== Module.canvas) Module.canvas.focus();
  }
  ['pointerdown', 'touchstart', 'mousedown', 'keydown'].forEach(function (type) {
    window.addEventListener(type, startAudio, { capture: true, passive: true });
  });
})();
