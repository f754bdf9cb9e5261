// Runs inside the game's module: keeps the data folder in the browser's IndexedDB. The saves
// are loaded before the program starts, and every write the program makes is stored there
// (Module.zooStore, called after each frame that wrote a file), as are the last writes when the
// tab is hidden or closed. Whether a store succeeded goes back to the game.
const zooDataRoot = '/libsdl';

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(() => {
  zooWatchConnections();
  FS.mkdir(zooDataRoot);
  FS.mount(IDBFS, {}, zooDataRoot);
  addRunDependency('zoo-saves');
  FS.syncfs(true, error => {
    if (error) console.error('zoo: the saves could not be read from IndexedDB:', error);
    removeRunDependency('zoo-saves');
  });
});

// IDBFS keeps one connection to the database for the life of the page. Clearing the site's data
// closes it, or asks it to close so that the database can go: it is forgotten then, and the next
// store opens the database anew, which IndexedDB makes again (empty) to take the whole folder.
function zooWatchConnections() {
  const open = IDBFS.getDB;
  IDBFS.getDB = (name, callback) => open(name, (error, db) => {
    if (db && !db.zooWatched) {
      db.zooWatched = true;
      const forget = () => {
        if (IDBFS.dbs[name] === db) delete IDBFS.dbs[name];
      };
      db.addEventListener('close', forget);
      db.addEventListener('versionchange', () => {
        forget();
        db.close();
      });
    }
    callback(error, db);
  });
}

let zooStoring = false;
let zooStoreAgain = false;
const zooStoreWaiting = [];

// Stores the data folder in IndexedDB; `done(stored)` runs once everything written until now is
// stored, or could not be. Calls during a store make one more store after it. A store that fails
// is made once more at once over a connection opened anew; when that fails too, the game is told
// (it tells the player) and the next write tries again.
Module['zooStore'] = done => {
  if (done) zooStoreWaiting.push(done);
  if (zooStoring) {
    zooStoreAgain = true;
    return;
  }
  zooStoring = true;
  zooSync(false);
};

// IDBFS never answers a store whose connection closed under it (its transaction then throws or
// aborts unheard): after this long without an answer the store counts as failed.
const zooStoreAnswerMs = 10000;

function zooSync(again) {
  let answered = false;
  const watchdog = setTimeout(() => answer(new Error('IndexedDB gave no answer')), zooStoreAnswerMs);
  const answer = error => {
    if (answered) return;
    answered = true;
    clearTimeout(watchdog);
    zooStored(error, again);
  };
  try {
    FS.syncfs(false, answer);
  } catch (error) {
    answer(error);
  }
}

function zooStored(error, again) {
  if (error && !again) {
    console.warn('zoo: the saves could not be stored in IndexedDB; trying again:', error);
    const db = IDBFS.dbs[zooDataRoot];
    delete IDBFS.dbs[zooDataRoot];
    if (db) db.close();
    zooSync(true);
    return;
  }
  zooStoring = false;
  if (error) {
    console.error('zoo: the saves could not be stored in IndexedDB:', error);
    if (Module['_zoo_store_lost']) Module['_zoo_store_lost']();
  }
  if (zooStoreAgain) {
    zooStoreAgain = false;
    Module['zooStore']();
    return;
  }
  zooStoreWaiting.splice(0).forEach(callback => callback(!error));
}

// A tab going to the background or closing gets no more animation frames: the game takes its
// pause at once (on window, after SDL's own handler on the document has queued the event); the
// turn stores what the pause saved.
function zooLeaving() {
  if (Module['_zoo_run_frame_now']) Module['_zoo_run_frame_now']();
}
addEventListener('visibilitychange', () => {
  if (document.visibilityState === 'hidden') zooLeaving();
});
addEventListener('pagehide', zooLeaving);
