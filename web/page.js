// The page around the game: URL options become the command line, the data directory lives in
// the browser's IndexedDB, sound starts on the first touch, and the page learns of the first
// frame and of the end of a counted run (the browser test reads both).
(function () {
  var kDataDir = '/data';
  // Options without a value; any other option takes the parameter's value.
  var kFlags = ['log', 'no-ads', 'headless'];

  // ?seed=1&clock=...&scene=Sandbox -> --seed 1 --clock ... --scene Sandbox. The data directory
  // is always the stored one: a link cannot point the game elsewhere. A page cannot open the
  // TCP connection a shared leaderboard needs, so that option is left out with a note.
  function argumentsFromQuery(search) {
    var args = [];
    new URLSearchParams(search).forEach(function (value, key) {
      if (key === 'data-dir') return;
      if (key === 'leaderboard') {
        console.warn('Shared leaderboards need a desktop build; the page keeps its scores itself');
        return;
      }
      if (kFlags.indexOf(key) >= 0) {
        if (value !== '0' && value !== 'false') args.push('--' + key);
        return;
      }
      args.push('--' + key, value);
    });
    return args.concat(['--data-dir', kDataDir]);
  }
  Module.arguments = argumentsFromQuery(window.location.search);

  function setStatus(text) {
    var status = document.getElementById('status');
    if (status) status.textContent = text;
  }
  // The game's log (stderr, with ?log) is kept for the browser test as well as shown.
  Module.floeLog = [];
  Module.print = function (text) { console.log(text); };
  Module.printErr = function (text) {
    Module.floeLog.push(text);
    console.warn(text);
  };
  Module.setStatus = function (text) { if (text) setStatus(text); };

  // The data directory: loaded from IndexedDB before main runs, stored after every save. Until
  // the stored copy has loaded nothing is ever written back, so a failed load cannot erase it.
  var loaded = false, syncing = false, again = false;
  Module.floeStorageSyncs = 0;
  Module.floeStorageBusy = function () { return syncing || again; };
  Module.floeSyncStorage = function () {
    if (!loaded) return;
    if (syncing) { again = true; return; }
    syncing = true;
    // One IndexedDB transaction per sync: the stored copy moves from one whole state to the next.
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.error('Cannot store the data directory: ' + err);
      else Module.floeStorageSyncs++;
      if (again) { again = false; Module.floeSyncStorage(); }
    });
  };
  Module.preRun = (Module.preRun || []).concat([function () {
    FS.mkdir(kDataDir);
    FS.mount(IDBFS, {}, kDataDir);
    addRunDependency('floe-data');
    FS.syncfs(true, function (err) {
      if (err) console.error('Cannot load the stored data directory, playing without it: ' + err);
      else loaded = true;
      removeRunDependency('floe-data');
    });
  }]);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') Module.floeSyncStorage();
  });
  window.addEventListener('pagehide', function () { Module.floeSyncStorage(); });

  // Browsers start sound only from a gesture: resume the game's audio on the first touch,
  // click or key.
  var kGestures = ['pointerdown', 'touchstart', 'touchend', 'mousedown', 'keydown'];
  function unlockAudio() {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (!context) return;
    if (context.state === 'suspended') context.resume();
    kGestures.forEach(function (type) { document.removeEventListener(type, unlockAudio, true); });
  }
  kGestures.forEach(function (type) { document.addEventListener(type, unlockAudio, true); });

  // A game that stops (a bad URL option, a failed start) says why on the page, as a terminal
  // would. The runtime stays up after main returns, so its exit status is read once main is done.
  Module.postRun = (Module.postRun || []).concat([function () {
    if (typeof EXITSTATUS !== 'undefined' && EXITSTATUS !== 0)
      setStatus(Module.floeLog.slice(-2).join(' ') || 'The game stopped (' + EXITSTATUS + ')');
  }]);
  Module.onAbort = function (what) { setStatus('The game stopped: ' + what); };

  Module.onFloeFirstFrame = function () {
    Module.floeFirstFrameMs = performance.now();
    setStatus('');
  };
  Module.onFloeFinished = function (code, frames) {
    Module.floeFinished = { code: code, frames: frames };
  };
})();
