// Runs inside the generated greenpatch.js before main(): keeps the game's data folder (saves and
// preferences) in the browser's IndexedDB and offers one coalescing "write it out now" call.
(function () {
  // Where SDL_GetPrefPath puts the user's data folder in the browser.
  var DATA_ROOT = Module.gpDataRoot || '/libsdl';
  var syncing = false;
  var again = false;
  // Only after the kept files were read back may the folder be written out: writing an empty
  // folder over IndexedDB first would wipe the player's progress.
  var loaded = false;

  // Copies the in-memory data folder to IndexedDB; a call while one is running queues one more.
  function syncOut() {
    if (!loaded) return;
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.error('greenpatch: saving to browser storage failed:', err);
      if (Module.onGpSynced) Module.onGpSynced(err || null);
      if (again) { again = false; syncOut(); }
    });
  }
  Module.gpSyncFiles = syncOut;
  // Whether a write-out is running or queued.
  Module.gpSyncPending = function () { return syncing || again; };

  // The files kept in the data folder, as paths below it (for diagnostics and the browser test).
  Module.gpDataFiles = function () {
    var out = [];
    (function walk(dir, rel) {
      FS.readdir(dir).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var full = dir + '/' + name;
        if (FS.isDir(FS.stat(full).mode)) walk(full, rel + name + '/');
        else out.push(rel + name);
      });
    })(DATA_ROOT, '');
    return out;
  };

  Module.preRun = Module.preRun || [];
  if (!Array.isArray(Module.preRun)) Module.preRun = [Module.preRun];
  // Mounts IndexedDB on the data folder and loads what was kept there before main() starts.
  Module.preRun.push(function () {
    try {
      FS.mkdir(DATA_ROOT);
    } catch (e) { /* already there */ }
    try {
      FS.mount(IDBFS, {}, DATA_ROOT);
    } catch (e) {
      console.error('greenpatch: browser storage unavailable, progress will not be kept:', e);
      return;
    }
    addRunDependency('gp-idbfs');
    FS.syncfs(true, function (err) {
      if (err) {
        console.error('greenpatch: reading browser storage failed, progress will not be kept:', err);
      } else {
        loaded = true;
      }
      removeRunDependency('gp-idbfs');
    });
  });

  // Clipboard bridge for the backup text. SDL has no browser clipboard, so the game's clipboard
  // calls go here on the web: writes go to the system clipboard where the browser allows it (a
  // tap shortly before counts as the needed gesture); reads return the last text known, from a
  // paste (Ctrl+V), a permitted read after a tap, or the game's own last write.
  var clipText = '';
  var clipSeq = 0;  // bumped by writes and pastes, so a slower system read never overrides them
  Module.gpClipboardWrite = function (text) {
    clipText = String(text);
    clipSeq++;
    try {
      if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(clipText).catch(function (e) {
          console.warn('greenpatch: the browser refused the clipboard write:', e && e.message);
        });
      }
    } catch (e) { /* clipboard unavailable: the text stays readable inside the game */ }
  };
  Module.gpClipboardRead = function () { return clipText; };
  if (typeof document !== 'undefined') {
    document.addEventListener('paste', function (e) {
      var t = e.clipboardData && e.clipboardData.getData('text/plain');
      if (t) {
        clipText = t;
        clipSeq++;
      }
    });
    // After a tap, refresh from the system clipboard, but only where reading is already allowed:
    // never put a permission prompt in front of the player.
    document.addEventListener('pointerup', function () {
      if (!navigator.permissions || !navigator.clipboard || !navigator.clipboard.readText) return;
      var seq = clipSeq;
      navigator.permissions.query({ name: 'clipboard-read' }).then(function (st) {
        if (st.state !== 'granted') return;
        return navigator.clipboard.readText().then(function (t) {
          if (t && seq === clipSeq) clipText = t;
        });
      }).catch(function () { /* not supported here */ });
    }, { passive: true });
  }

  // The page going away (tab hidden, closed, reloaded) is a save point for whatever the game
  // already wrote to its files.
  if (typeof document !== 'undefined') {
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') syncOut();
    });
    window.addEventListener('pagehide', syncOut);
  }
})();
