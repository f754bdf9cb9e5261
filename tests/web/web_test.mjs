// Checks the browser build against the native game: the same game under node prints what the
// native one prints, and headless Chromium plays the page.
//   node tests/web/web_test.mjs --web build/web --node-game build/web-cmake/zoo-node.js
//        --native build/debug/zoo --modules DIR [--figures FILE]
// DIR holds node_modules with puppeteer-core (scripts/web/test.sh installs it). Prints one line
// per check and exits non-zero when one fails; the measured figures go to FILE.
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, readdirSync, writeFileSync, rmSync, cpSync} from 'node:fs';
import {createRequire} from 'node:module';
import {gzipSync} from 'node:zlib';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import {serve} from '../../scripts/web/serve.mjs';

const options = Object.fromEntries(process.argv.slice(2).reduce((pairs, arg, i, all) =>
  arg.startsWith('--') ? [...pairs, [arg.slice(2), all[i + 1]]] : pairs, []));
const source = resolve(new URL('../..', import.meta.url).pathname);
const native = resolve(options.native || 'build/debug/zoo');
const puppeteer = createRequire(join(resolve(options.modules), 'x.js'))('puppeteer-core');
const chromium = process.env.ZOO_CHROMIUM ||
    execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser']).toString().trim();
const figures = {};
let failures = 0;

function check(ok, what, detail = '') {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
  if (!ok) failures++;
}

const scratch = mkdtempSync(join(tmpdir(), 'zoo-web-test-'));
const folder = name => mkdtempSync(join(scratch, name + '-'));
const sleep = seconds => new Promise(done => setTimeout(done, seconds * 1000));

function runNative(args, env = {}) {
  return execFileSync(native, args, {env: {...process.env, SDL_AUDIODRIVER: 'dummy', ...env},
                                     stdio: ['ignore', 'pipe', 'ignore']}).toString();
}

// The browser build's program under node (node 18 and later need their own fetch off for it).
function runNodeGame(args) {
  return execFileSync('node', ['--no-experimental-fetch', resolve(options['node-game']), ...args],
                      {stdio: ['ignore', 'pipe', 'ignore']}).toString();
}

function filesOf(dir) {
  return Object.fromEntries(readdirSync(dir).map(name => [name, readFileSync(join(dir, name), 'utf8')]));
}

const server = await serve(options.web || 'build/web', 0);
const origin = `http://127.0.0.1:${server.address().port}/`;
const profile = folder('profile');
const launch = () => puppeteer.launch({
  executablePath: chromium,
  headless: true,
  userDataDir: profile,
  args: ['--enable-unsafe-swiftshader', '--disable-quic', '--no-first-run',
         '--disable-background-networking', '--disable-component-update', '--disable-sync',
         '--autoplay-policy=no-user-gesture-required',
         ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])],
});
let browser = await launch();

// A page of the game in a context of its own (its own storage and Web Lock), at 540 x 960. With
// `data` (file name -> text) the game keeps its saves in the page's /test/data, seeded with those
// files, instead of IndexedDB; `files` (path -> text) are put into the page's file system too.
// page.output collects what the program prints (its errors go to console.warn).
async function openGame({context = null, viewport = {}, args = [], data = null, files = {}} = {}) {
  const page = await (context || await browser.createBrowserContext()).newPage();
  await page.setViewport({width: 540, height: 960, deviceScaleFactor: 1, ...viewport});
  page.output = [];
  page.on('console', message => message.type() === 'log' && page.output.push(message.text()));
  const seeded = {...files};
  if (data) {
    for (const [name, text] of Object.entries(data)) seeded['/test/data/' + name] = text;
    args = [...args, '--data-dir', '/test/data'];
  }
  if (data || Object.keys(files).length) await page.evaluateOnNewDocument(seedFiles, seeded);
  const query = args.map(a => 'arg=' + encodeURIComponent(a)).join('&');
  await page.goto(origin + (query ? '?' + query : ''));
  return page;
}

// Before the program starts, puts files into the page's file system and marks when main ends.
function seedFiles(files) {
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set: m => {
      module = m;
      m.preRun = [() => {
        for (const [path, text] of Object.entries(files)) {
          const dir = path.slice(0, path.lastIndexOf('/'));
          window.FS.mkdirTree(dir);
          window.FS.writeFile(path, text);
        }
      }];
      m.postRun = [() => {
        const dir = '/test/data';
        window.zooFiles = window.FS.analyzePath(dir).exists
            ? Object.fromEntries(window.FS.readdir(dir).filter(n => !n.startsWith('.'))
                  .filter(n => window.FS.isFile(window.FS.stat(dir + '/' + n).mode))
                  .map(n => [n, window.FS.readFile(dir + '/' + n, {encoding: 'utf8'})]))
            : {};
        window.zooMainEnded = true;
      }];
    },
  });
}

// Plays a script headless in the page over the given saves; returns what the program printed,
// and keeps the files it left in the page's data folder in pageFiles.
let pageFiles = {};
async function playInPage(script, saves) {
  const page = await openGame({args: ['--headless', '--script', '/test/play.txt'], data: saves,
                               files: {'/test/play.txt': script}});
  await page.waitForFunction(() => window.zooMainEnded, {timeout: 60000});
  pageFiles = await page.evaluate(() => window.zooFiles);
  await page.browserContext().close();
  return page.output;
}

// The lines the native program (or with run = runNodeGame, the node one) prints for a script
// played over the saves in a folder.
function playNatively(script, savesDir, run = runNative) {
  const file = join(scratch, 'play.txt');
  writeFileSync(file, script);
  return run(['--headless', '--script', file, '--data-dir', savesDir]).split('\n').filter(Boolean);
}

function sameLines(what, mine, theirs) {
  const differs = theirs.findIndex((line, i) => line !== mine[i]);
  const same = differs < 0 && mine.length === theirs.length && theirs.length > 0;
  check(same, what, same ? `${theirs.length} lines`
                         : `line ${differs + 1}:\n  here:   ${mine[differs]}\n  native: ${theirs[differs]}`);
}

let importScript = '';
let exportedCode = '';
let tutorialDone = '';

// The shipped scripts, each over the saves the one before left (as the end-to-end test plays
// them), in the page and under node against the native program. The save code exported by the
// native game is imported in the page, and the page exports the same code.
async function checkScripts() {
  const scripts = join(source, 'tests/app/scripts');
  const order = ['fresh_install.txt', 'grow_zoo.txt', 'export_save.txt', 'import_save.txt'];
  check(JSON.stringify(readdirSync(scripts).sort()) === JSON.stringify([...order].sort()),
        'every shipped script is played here', readdirSync(scripts).join(', '));
  const native = folder('native-saves');
  let richSaves = {};
  for (const name of order) {
    if (name === 'grow_zoo.txt') {
      // A long play compressed: zoo 0 has saved up enough to complete it.
      const save = JSON.parse(readFileSync(join(native, 'save.gd'), 'utf8'));
      save.fMoneyPerZoo[0] = [50, 9];
      writeFileSync(join(native, 'save.gd'), JSON.stringify(save));
    }
    if (name === 'import_save.txt') {
      // A fresh install that finds the code beside its saves.
      const code = readFileSync(join(native, 'zoo-save.txt'), 'utf8');
      exportedCode = code;
      check(pageFiles['zoo-save.txt'] === code, 'the page exports the same save code as the native game');
      rmSync(native, {recursive: true});
      cpSync(folder('fresh'), native, {recursive: true});
      writeFileSync(join(native, 'zoo-save.txt'), code);
    }
    if (name === 'export_save.txt') richSaves = filesOf(native);
    if (name === 'grow_zoo.txt') tutorialDone = readFileSync(join(native, 'prefs.json'), 'utf8');
    if (name === 'import_save.txt') importScript = readFileSync(join(scripts, name), 'utf8');
    const script = readFileSync(join(scripts, name), 'utf8');
    const before = filesOf(native);
    const nodeFolder = folder('node');
    for (const [file, text] of Object.entries(before)) writeFileSync(join(nodeFolder, file), text);
    const expected = playNatively(script, native);
    sameLines(`${name} prints the same lines in the page as natively`,
              await playInPage(script, before), expected);
    sameLines(`${name} prints the same lines under node as natively`,
              playNatively(script, nodeFolder, runNodeGame), expected);
  }
  return richSaves;
}

// A save code exported by the native game, pasted into a new game's page and imported there by
// taps. The new game's tutorial is done (its preferences say so), so its map takes the taps in
// real time as the script gives them.
async function checkPastedImport(code, prefs) {
  const saves = {'prefs.json': prefs};
  const page = await openGame({data: saves});
  await gameStarted(page);
  await page.evaluate(text => {
    const data = new DataTransfer();
    data.setData('text/plain', text);
    document.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true}));
  }, code);
  await tapThrough(page, importScript, p => page.mouse.click(p.x, p.y), {...saves, 'zoo-save.txt': code});
  await sleep(1);
  const save = await readSave(page, '/test/data/save.gd');
  check(save && save.iZooData2[0][5] === 11, 'a code pasted into the page is imported by its taps',
        save ? `penguin level ${save.iZooData2[0][5]}` : 'no save');
  await page.browserContext().close();
}

// The simulator's report, but for its line of speed (frames per second of this machine).
function checkSimulator() {
  const args = ['sim', '--until', '6h', '--strategy', 'greedy'];
  const report = text => text.split('\n').filter(line => !/frames\/s/.test(line));
  sameLines('zoo sim reports the same under node as natively', report(runNodeGame(args)),
            report(runNative(args)));
}

// What a player downloads on the first visit, gzipped as a web server sends it.
function checkDownload() {
  const web = resolve(options.web || 'build/web');
  figures.downloadBytesGzipped = readdirSync(web)
      .reduce((sum, name) => sum + gzipSync(readFileSync(join(web, name)), {level: 9}).length, 0);
  check(figures.downloadBytesGzipped <= 3 * 1024 * 1024, 'the download is at most 3 MB gzipped',
        `${(figures.downloadBytesGzipped / 1024 / 1024).toFixed(2)} MB`);
}

// Where the native game taps for each click of a script (it says so for a `where` put before
// each), in page pixels of a 540 x 960 page.
function tapPoints(script, saves = {}) {
  const points = [];
  const dir = folder('native-taps');
  for (const [name, text] of Object.entries(saves)) writeFileSync(join(dir, name), text);
  const located = script.replace(/^click (.*)$/gm, 'where $1\nclick $1');
  for (const line of playNatively(located, dir)) {
    const [word, , x, y] = line.split(' ');
    if (word !== 'where') continue;
    const scale = Math.min(540 / 1080, 960 / 1920);
    points.push({x: (540 - 1080 * scale) / 2 + Number(x) * scale,
                 y: (960 - 1920 * scale) / 2 + (1920 - Number(y)) * scale});
  }
  return points;
}

// Plays the waits, clicks and back presses of a script on the page in real time, each click a
// tap at the point the native game gives for it, each back the browser's back gesture.
async function tapThrough(page, script, tap, saves = {}) {
  const points = tapPoints(script, saves);
  for (const line of script.split('\n')) {
    const [word, value] = line.trim().split(/\s+/);
    if (word === 'wait') await sleep(Number(value));
    if (word === 'frames') await sleep(Number(value) / 60);
    // A script's clicks may follow one another at once; a window takes a moment to open.
    if (word === 'click') await tap(points.shift()).then(() => sleep(0.6));
    if (word === 'back') await page.evaluate(() => history.back());
  }
}

// The game record in the page's file system (IndexedDB's folder unless given another path).
const readSave = (page, path = '/libsdl/zoo/save.gd') => page.evaluate(file => {
  try {
    return JSON.parse(window.FS.readFile(file, {encoding: 'utf8'}));
  } catch {
    return null;
  }
}, path);
const gameStarted = page => page.waitForFunction(() => document.getElementById('notice').hidden,
                                                 {timeout: 30000});

// The game's files as they are in the page's file system now.
const filesInPage = page => page.evaluate(() => Object.fromEntries(
    ['save.gd', 'save2.gd'].map(name => [name, window.FS.readFile('/libsdl/zoo/' + name, {encoding: 'utf8'})])));
// Deletes the page's database while the game runs, as a site's own script or the browser
// clearing its data does; resolves once it is gone, or after 3 s while the game still holds it.
const clearStorage = page => page.evaluate(() => new Promise(done => {
  const request = indexedDB.deleteDatabase('/libsdl');
  request.onsuccess = () => done(true);
  setTimeout(() => done(false), 3000);
}));
// The tab goes to the background (or comes back): hidden, the game saves at once, without
// another animation frame. Returns the time of the game record's last write as the tab sees it.
const hideTab = (page, hidden = true) => page.evaluate(hidden => {
  for (const [name, value] of [['visibilityState', hidden ? 'hidden' : 'visible'], ['hidden', hidden]])
    Object.defineProperty(document, name, {value, configurable: true});
  document.dispatchEvent(new Event('visibilitychange', {bubbles: true}));
  return window.FS.stat('/libsdl/zoo/save.gd').mtime.getTime();
}, hidden);

// Resolves once what the game wrote until now is stored in IndexedDB (true), or could not be.
const storedInPage = page => page.evaluate(() => new Promise(done => Module.zooStore(done)));

// The database deleted while the game runs in a zoo, which plays on and is left again: what the
// game's files hold then, for the reload to find.
async function playOnAfterAClear(page) {
  const before = await filesInPage(page);
  const cleared = await clearStorage(page);
  await hideTab(page, false);
  await sleep(2);
  await hideTab(page);
  await storedInPage(page);
  const saved = await filesInPage(page);
  return {cleared, saved, changed: saved['save2.gd'] !== before['save2.gd']};
}

// A browser that keeps nothing (its storage refused): the player is told once, in the game's
// language, that the zoo is not kept and how to export it.
async function checkRefusedStorage() {
  const page = await openGame({args: ['--lang', 'German']});
  await gameStarted(page);
  await sleep(2);
  await page.evaluate(() => {
    indexedDB.open = () => { throw new Error('refused by the test'); };
  });
  await clearStorage(page);
  const stored = await storedInPage(page);
  await sleep(0.5);
  const told = await page.evaluate(() => !document.getElementById('notice').hidden &&
                                          document.getElementById('notice-text').textContent);
  check(!stored && told && /Dieser Browser speichert deinen Zoo nicht/.test(told) && /Exportieren/.test(told),
        'a browser that keeps nothing tells the player once, in their language, to export the zoo', told);
  await page.click('#notice-button');
  await storedInPage(page);
  await sleep(0.5);
  check(await page.evaluate(() => document.getElementById('notice').hidden), 'the notice comes only once');
  await page.browserContext().close();
}

async function checkPlayAndKeep() {
  const script = readFileSync(join(source, 'tests/web/tap_through.txt'), 'utf8');
  for (const input of ['mouse', 'touch']) {
    const context = await browser.createBrowserContext();
    const page = await openGame({context, viewport: {hasTouch: input === 'touch', isMobile: input === 'touch'}});
    await gameStarted(page);
    await tapThrough(page, script, input === 'mouse' ? p => page.mouse.click(p.x, p.y)
                                                      : p => page.touchscreen.tap(p.x, p.y));
    await sleep(1);
    const save = await readSave(page);
    check(save && save.iZooData2[0][5] === 1,
          `${input}: splash, map, zoo and the first purchase through the real page`,
          save ? `penguin level ${save.iZooData2[0][5]}` : 'no save');
    if (input === 'touch') {
      await context.close();
      continue;
    }
    // The tab goes to the background: the game saves at once, without another animation frame.
    const savedAt = () => page.evaluate(() => window.FS.stat('/libsdl/zoo/save.gd').mtime.getTime());
    const before = await savedAt();
    await sleep(0.1);
    const after = await hideTab(page);
    check(after > before, 'a tab going to the background saves at once');
    const progress = await playOnAfterAClear(page);
    await page.reload();
    await gameStarted(page);
    const kept = await readSave(page);
    check(kept && kept.iZooData2[0][5] === 1, 'a reload keeps the purchase');
    const found = await filesInPage(page).catch(() => ({}));
    check(progress.cleared && progress.changed && found['save.gd'] === progress.saved['save.gd'] &&
          found['save2.gd'] === progress.saved['save2.gd'],
          'after its database is deleted during play, a reload finds the progress made after it',
          progress.cleared ? '' : 'the game kept the database from being deleted');

    const second = await context.newPage();
    await second.goto(origin);
    await sleep(2);
    const refused = await second.evaluate(() => ({
      notice: !document.getElementById('notice').hidden && document.getElementById('notice-text').textContent,
      running: typeof window.Module !== 'undefined',
    }));
    check(refused.notice && /another tab/.test(refused.notice) && !refused.running,
          'a second tab says the game is open in another tab and does not start', refused.notice);
    await second.close();

    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.setOfflineMode(true);
    await page.reload();
    await gameStarted(page).then(() => check(true, 'offline, a reload still starts the game'),
                                 error => check(false, 'offline, a reload still starts the game', error.message));
    await page.setOfflineMode(false);

    // The native saves of the same play, for the points of the quit.
    const played = folder('native-played');
    playNatively(script, played);
    await page.reload();
    await gameStarted(page);
    await tapThrough(page, readFileSync(join(source, 'tests/web/quit.txt'), 'utf8'),
                     p => page.mouse.click(p.x, p.y), filesOf(played));
    const ended = await page.evaluate(() => !document.getElementById('notice').hidden &&
                                            document.getElementById('notice-text').textContent);
    check(ended && /saved/.test(ended), 'the back gesture and the quit end on a page that says the zoo is saved',
          ended);
    await context.close();
  }
}

// How far apart two PNG pictures look, from 0 (the same) to 1, over a 54 x 96 reduction of each
// (the two builds round their blending differently and draw random decorations), and how much
// the first one varies at all (a blank picture does not).
async function compareLooks(first, second) {
  const page = await browser.newPage();
  const result = await page.evaluate(async (a, b) => {
    const pixels = async data => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + data;
      await image.decode();
      const canvas = Object.assign(document.createElement('canvas'), {width: 54, height: 96});
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0, 54, 96);
      return context.getImageData(0, 0, 54, 96).data;
    };
    const [p, q] = [await pixels(a), await pixels(b)];
    let difference = 0, sum = 0, squares = 0;
    for (let i = 0; i < p.length; i += 4) {
      for (let c = 0; c < 3; c++) difference += Math.abs(p[i + c] - q[i + c]) / 255;
      const light = (p[i] + p[i + 1] + p[i + 2]) / 765;
      sum += light;
      squares += light * light;
    }
    const n = p.length / 4;
    return {difference: difference / (3 * n), spread: Math.sqrt(squares / n - (sum / n) ** 2)};
  }, Buffer.from(first).toString('base64'), Buffer.from(second).toString('base64'));
  await page.close();
  return result;
}

async function checkLooks() {
  const shots = folder('shots');
  const script = readFileSync(join(source, 'tests/web/looks.txt'), 'utf8')
                     .replace('@MAP@', join(shots, 'map.png')).replace('@ZOO@', join(shots, 'zoo.png'));
  const file = join(shots, 'looks.txt');
  writeFileSync(file, script);
  runNative(['--software', '--size', '540x960', '--script', file, '--data-dir', folder('native-looks')],
            {SDL_VIDEODRIVER: 'offscreen'});
  const page = await openGame();
  await gameStarted(page);
  const taken = {};
  const points = tapPoints(script.replace(/^screenshot .*$/gm, ''));
  for (const line of script.split('\n')) {
    const [word, value] = line.trim().split(/\s+/);
    if (word === 'wait') await sleep(Number(value));
    if (word === 'click') await page.mouse.click(points[0].x, points[0].y);
    if (word === 'screenshot') taken[value] = await page.screenshot();
  }
  for (const name of ['map', 'zoo']) {
    const path = join(shots, name + '.png');
    const {difference, spread} = await compareLooks(taken[path], readFileSync(path));
    check(spread > 0.05 && difference < 0.08, `the ${name} in the page looks like the native one`,
          `difference ${difference.toFixed(3)}, spread ${spread.toFixed(3)}`);
  }
  await page.browserContext().close();
}

// The brightness (0 to 765) of a PNG picture's four corners, a pixel in from its edges.
async function cornerBrightness(png) {
  const page = await browser.newPage();
  const corners = await page.evaluate(async data => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const {width, height} = image;
    const canvas = Object.assign(document.createElement('canvas'), {width, height});
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    return [[1, 1], [width - 2, 1], [1, height - 2], [width - 2, height - 2]].map(([x, y]) => {
      const [r, g, b] = context.getImageData(x, y, 1, 1).data;
      return r + g + b;
    });
  }, Buffer.from(png).toString('base64'));
  await page.close();
  return corners;
}

// A page of another shape than the game's canvas shows the game's backgrounds out to its edges,
// not the dark page behind.
async function checkFilledPages() {
  for (const [name, width, height] of [['a tall phone', 390, 844], ['a landscape page', 1280, 720]]) {
    const page = await openGame({viewport: {width, height}});
    await gameStarted(page);
    await sleep(1);
    const corners = await cornerBrightness(await page.screenshot());
    check(corners.every(light => light > 120), `the splash fills the page of ${name}`,
          `corner brightness ${corners.join(', ')}`);
    await page.browserContext().close();
  }
}

// Frames the page shows per second, over a few seconds.
const frameRate = page => page.evaluate(seconds => new Promise(done => {
  let frames = 0;
  const start = performance.now();
  const count = now => {
    frames++;
    if (now - start < seconds * 1000) requestAnimationFrame(count);
    else done(frames * 1000 / (now - start));
  };
  requestAnimationFrame(count);
}), 3);
const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Page load to the first drawn frame (the service worker's cache warm, as on a second visit),
// and the frame rate on the map and in a zoo of many habitats.
async function measure(richSaves) {
  const context = await browser.createBrowserContext();
  const page = await openGame({context});
  await gameStarted(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const loads = [];
  for (let i = 0; i < 5; i++) {
    await page.reload();
    await gameStarted(page);
    loads.push(await page.evaluate(() => window.zooFirstFrameMs));
  }
  // Figures, not checks: timing depends on the machine's load.
  figures.firstFrameMs = Math.round(median(loads));
  console.log(`     page load to the first drawn frame: median ${figures.firstFrameMs} ms of ` +
              loads.map(Math.round).join(', '));
  await sleep(5);
  figures.mapFramesPerSecond = Math.round(await frameRate(page));
  await context.close();

  const zoo = await openGame({data: richSaves});
  await gameStarted(zoo);
  const enter = 'wait 5.5\nclick Canvas/Map/Zoo0/Button\nwait 3\n';
  await tapThrough(zoo, enter, p => zoo.mouse.click(p.x, p.y), richSaves);
  figures.zooFramesPerSecond = Math.round(await frameRate(zoo));
  await zoo.browserContext().close();
  console.log(`     frames per second: ${figures.mapFramesPerSecond} on the map, ` +
              `${figures.zooFramesPerSecond} in the rich zoo`);
}

try {
  checkDownload();
  checkSimulator();
  const richSaves = await checkScripts();
  await checkPastedImport(exportedCode, tutorialDone);
  await checkLooks();
  await checkFilledPages();
  await checkPlayAndKeep();
  await checkRefusedStorage();
  await measure(richSaves);
} catch (error) {
  check(false, 'the browser test ran to its end', error.stack);
} finally {
  await browser.close();
  server.close();
  rmSync(scratch, {recursive: true, force: true});
}
if (options.figures) writeFileSync(options.figures, JSON.stringify(figures, null, 2) + '\n');
process.exit(failures ? 1 : 0);
