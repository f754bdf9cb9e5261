// The game under node (the headless game and the simulator of the browser build). The program
// asks the browser for the player's languages; here the environment says them, as it does for
// the desktop program.
if (typeof navigator === 'undefined') globalThis.navigator = {languages: []};
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(() => {
  for (const name of ['LANG', 'LANGUAGE', 'LC_ALL', 'LC_MESSAGES']) {
    if (process.env[name] !== undefined) ENV[name] = process.env[name];
  }
});
