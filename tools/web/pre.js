// Runs inside the game's module before it starts: the saves in the browser's storage, the
// page's hooks for the frames, and the seed a page address may ask for.

// The stores write under $XDG_DATA_HOME/capstake. That folder is the browser's persistent
// storage (IndexedDB), read in full before the game starts and copied back whenever the game
// reports a write (WebServices::SyncStores). A copy asked for while one is running is done
// once that one is over, so the last write always arrives.
//
// Copying to IndexedDB takes a few turns of the browser's event loop, which a page being
// closed or reloaded does not get. So when the page is hidden (the game has just saved
// everything) the store files are also put in localStorage, which is written at once; the
// next start takes them from there when the copy to IndexedDB never finished.
Module.capstakeSaves = (function () {
  const root = '/userdata';
  const folder = root + '/capstake';
  const kept = 'capstake-unsynced-stores';
  let isBusy = false;
  let isWanted = false;
  let isKeptCopy = false;

  function storeFiles() {
    let names = [];
    try {
      names = FS.readdir(folder);
    } catch (e) {
      return {};
    }
    const files = {};
    for (const name of names) {
      if (/^[a-z]+\.json$/.test(name)) {
        files[name] = FS.readFile(folder + '/' + name, { encoding: 'utf8' });
      }
    }
    return files;
  }
  function keepCopy() {
    try {
      localStorage.setItem(kept, JSON.stringify(storeFiles()));
      isKeptCopy = true;
    } catch (e) {
      console.warn('capstake: no quick copy of the saved game could be kept: ' + e);
    }
  }
  function restoreCopy() {
    let files = null;
    try {
      files = JSON.parse(localStorage.getItem(kept) || 'null');
    } catch (e) {
      console.warn('capstake: the quick copy of the saved game was damaged and is not used: ' + e);
    }
    if (!files) {
      return false;
    }
    try {
      FS.mkdirTree(folder);
    } catch (e) {}
    for (const name of Object.keys(files)) {
      if (/^[a-z]+\.json$/.test(name) && typeof files[name] === 'string') {
        FS.writeFile(folder + '/' + name, files[name]);
      }
    }
    isKeptCopy = true;
    return true;
  }

  // isClosing: the page is being hidden, and may be gone before the copy is done.
  function sync(isClosing) {
    if (isClosing) {
      keepCopy();
    }
    if (isBusy) {
      isWanted = true;
      return;
    }
    isBusy = true;
    const hadCopy = isKeptCopy;
    FS.syncfs(false, function (error) {
      isBusy = false;
      if (error) {
        console.warn('capstake: the saved game could not be written to the browser storage: ' + error);
      } else if (hadCopy) {
        // The storage has caught up with the quick copy (or more).
        localStorage.removeItem(kept);
        isKeptCopy = false;
      }
      if (isWanted) {
        isWanted = false;
        sync(false);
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
      if (restoreCopy()) {
        sync(false);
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

// The browser holds the sound back until the player first touches the page (SDL resumes it
// then); the log says when it starts.
function reportSound() {
  const context = Module.SDL2 && Module.SDL2.audioContext;
  if (!context) {
    console.log('capstake: sound none');
    return;
  }
  console.log('capstake: sound ' + context.state);
  context.addEventListener('statechange', function () {
    console.log('capstake: sound ' + context.state);
  });
}

// Frames played, the time of the first (milliseconds since the page began loading) and the
// game's own time in each, for the page and for the browser test.
Module.capstakeStats = { frames: 0, firstFrameAt: 0, busyMs: 0, longestMs: 0 };
Module.capstakeFrameDone = function (milliseconds) {
  const stats = Module.capstakeStats;
  if (stats.frames === 0) {
    stats.firstFrameAt = performance.now();
    console.log('capstake: first frame');
    reportSound();
    if (Module.onFirstFrame) {
      Module.onFirstFrame();
    }
  }
  stats.frames += 1;
  stats.busyMs += milliseconds;
  stats.longestMs = Math.max(stats.longestMs, milliseconds);
};

// "?seed=7" plays a reproducible game and "?scene=MainGame" starts in that scene, as --seed and
// --scene do on the desktop; nothing else of the address reaches the game.
(function () {
  const query = new URLSearchParams(window.location.search);
  const seed = query.get('seed');
  const scene = query.get('scene');
  Module.arguments = [];
  if (seed !== null && /^[0-9]{1,19}$/.test(seed)) {
    Module.arguments.push('--seed', seed);
  }
  if (scene !== null && /^[A-Za-z]{1,40}$/.test(scene)) {
    Module.arguments.push('--scene', scene);
  }
})();
