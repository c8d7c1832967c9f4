// Runs inside the game's module before it starts: the saves in the browser's storage, the
// page's hooks for the frames, and the seed a page address may ask for.

// The stores write under $XDG_DATA_HOME/capstake. That folder is the browser's persistent
// storage (IndexedDB), read in full before the game starts and copied back whenever the game
// reports a write (WebServices::SyncStores). A copy asked for while one is running is done
// once that one is over, so the last write always arrives.
Module.capstakeSaves = (function () {
  const root = '/userdata';
  let isBusy = false;
  let isWanted = false;
  function sync() {
    if (isBusy) {
      isWanted = true;
      return;
    }
    isBusy = true;
    FS.syncfs(false, function (error) {
      isBusy = false;
      if (error) {
        console.warn('capstake: the saved game could not be written to the browser storage: ' + error);
      }
      if (isWanted) {
        isWanted = false;
        sync();
      }
    });
  }
  function load() {
    ENV.XDG_DATA_HOME = root;
    FS.mkdir(root);
    FS.mount(IDBFS, {}, root);
    addRunDependency('capstake-saves');
    FS.syncfs(true, function (error) {
      if (error) {
        console.warn('capstake: no saved game could be read from the browser storage: ' + error);
      }
      removeRunDependency('capstake-saves');
    });
  }
  function isSyncing() {
    return isBusy || isWanted;
  }
  return { root: root, load: load, sync: sync, isSyncing: isSyncing };
})();

Module.preRun = Module.preRun || [];
Module.preRun.push(Module.capstakeSaves.load);

// Frames played, the time of the first (milliseconds since the page began loading) and the
// game's own time in each, for the page and for the browser test.
Module.capstakeStats = { frames: 0, firstFrameAt: 0, busyMs: 0, longestMs: 0 };
Module.capstakeFrameDone = function (milliseconds) {
  const stats = Module.capstakeStats;
  if (stats.frames === 0) {
    stats.firstFrameAt = performance.now();
    if (Module.onFirstFrame) {
      Module.onFirstFrame();
    }
  }
  stats.frames += 1;
  stats.busyMs += milliseconds;
  stats.longestMs = Math.max(stats.longestMs, milliseconds);
};

// "?seed=7" plays a reproducible game, as --seed 7 does on the desktop; nothing else of the
// address reaches the game.
(function () {
  const seed = new URLSearchParams(window.location.search).get('seed');
  if (seed !== null && /^[0-9]{1,19}$/.test(seed)) {
    Module.arguments = ['--seed', seed];
  }
})();
