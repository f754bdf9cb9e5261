// Runs inside the game's module: keeps the data folder in the browser's IndexedDB. The saves
// are loaded before the program starts, and every write the program makes is stored there
// (Module.zooStore, called after each frame that wrote a file), as are the last writes when the
// tab is hidden or closed.
const zooDataRoot = '/libsdl';

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(() => {
  FS.mkdir(zooDataRoot);
  FS.mount(IDBFS, {}, zooDataRoot);
  addRunDependency('zoo-saves');
  FS.syncfs(true, error => {
    if (error) console.error('zoo: the saves could not be read from IndexedDB:', error);
    removeRunDependency('zoo-saves');
  });
});

let zooStoring = false;
let zooStoreAgain = false;
const zooStoreWaiting = [];

// Stores the data folder in IndexedDB; `done` runs once everything written until now is stored.
// Calls during a store make one more store after it.
Module['zooStore'] = done => {
  if (done) zooStoreWaiting.push(done);
  if (zooStoring) {
    zooStoreAgain = true;
    return;
  }
  zooStoring = true;
  FS.syncfs(false, error => {
    zooStoring = false;
    if (error) console.error('zoo: the saves could not be stored in IndexedDB:', error);
    if (zooStoreAgain) {
      zooStoreAgain = false;
      Module['zooStore']();
      return;
    }
    zooStoreWaiting.splice(0).forEach(callback => callback());
  });
};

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
