// Plays the browser build in headless Chromium and checks it against the native game:
//   node tests/web/browser_test.mjs --web build/web --native build/debug/zoo --modules DIR
// DIR holds node_modules with puppeteer-core (scripts/web/test.sh installs it). Prints one line
// per check and exits non-zero when one fails. Figures go to FILE with --figures FILE.
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, readdirSync, writeFileSync, rmSync, cpSync} from 'node:fs';
import {createRequire} from 'node:module';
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

// A page of the game in a context of its own (its own storage and Web Lock), at 540 x 960.
async function openGame(args = [], context = null, viewport = {}) {
  const page = await (context || await browser.createBrowserContext()).newPage();
  await page.setViewport({width: 540, height: 960, deviceScaleFactor: 1, ...viewport});
  const lines = [];
  page.on('console', message => lines.push(message.text()));
  page.lines = lines;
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
      m.postRun = [() => { window.zooMainEnded = true; }];
    },
  });
}

// Plays a script headless in the page over the given saves; returns what the program printed.
async function playInPage(script, saves) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const lines = [];
  page.on('console', message => lines.push(message.text()));
  const files = {'/test/play.txt': script};
  for (const [name, text] of Object.entries(saves)) files['/test/data/' + name] = text;
  await page.evaluateOnNewDocument(seedFiles, files);
  const args = ['--headless', '--script', '/test/play.txt', '--data-dir', '/test/data'];
  await page.goto(origin + '?' + args.map(a => 'arg=' + encodeURIComponent(a)).join('&'));
  await page.waitForFunction(() => window.zooMainEnded, {timeout: 60000});
  await context.close();
  return lines.filter(line => !line.startsWith('warning:') && !line.startsWith('error:'));
}

// The native program's lines for the same script and saves.
function playNatively(script, savesDir) {
  const file = join(scratch, 'play.txt');
  writeFileSync(file, script);
  return runNative(['--headless', '--script', file, '--data-dir', savesDir]).split('\n').filter(Boolean);
}

async function checkScripts() {
  const scripts = join(source, 'tests/app/scripts');
  const first = folder('native-first');
  const firstScript = readFileSync(join(scripts, 'fresh_install.txt'), 'utf8');
  const nativeFirst = playNatively(firstScript, first);
  const pageFirst = await playInPage(firstScript, {});
  check(JSON.stringify(pageFirst) === JSON.stringify(nativeFirst) && nativeFirst.length > 0,
        'fresh_install.txt prints the same lines in the page as natively', `${nativeFirst.length} lines`);

  // grow_zoo.txt goes on from there after a long play: zoo 0 has saved up enough to complete it.
  const save = JSON.parse(readFileSync(join(first, 'save.gd'), 'utf8'));
  save.fMoneyPerZoo[0] = [50, 9];
  writeFileSync(join(first, 'save.gd'), JSON.stringify(save));
  const saves = filesOf(first);
  const growScript = readFileSync(join(scripts, 'grow_zoo.txt'), 'utf8');
  const nativeGrow = playNatively(growScript, first);
  const pageGrow = await playInPage(growScript, saves);
  check(JSON.stringify(pageGrow) === JSON.stringify(nativeGrow) && nativeGrow.length > 0,
        'grow_zoo.txt prints the same lines in the page as natively', `${nativeGrow.length} lines`);
}

// Where the native game taps for each `where` of a script, in page pixels of a 540 x 960 page.
function tapPoints(script) {
  const points = [];
  for (const line of playNatively(script, folder('native-taps'))) {
    const [word, , x, y] = line.split(' ');
    if (word !== 'where') continue;
    const scale = Math.min(540 / 1080, 960 / 1920);
    points.push({x: (540 - 1080 * scale) / 2 + Number(x) * scale,
                 y: (960 - 1920 * scale) / 2 + (1920 - Number(y)) * scale});
  }
  return points;
}

// Plays the waits and clicks of a script on the page in real time, each click a tap at the point
// the native game gives for it.
async function tapThrough(page, script, tap) {
  const points = tapPoints(script);
  for (const line of script.split('\n')) {
    const [word, value] = line.trim().split(/\s+/);
    if (word === 'wait') await sleep(Number(value));
    if (word === 'frames') await sleep(Number(value) / 60);
    if (word === 'click') await tap(points.shift());
  }
}

const readSave = page => page.evaluate(() => {
  try {
    return JSON.parse(window.FS.readFile('/libsdl/zoo/save.gd', {encoding: 'utf8'}));
  } catch {
    return null;
  }
});
const gameStarted = page => page.waitForFunction(() => document.getElementById('notice').hidden,
                                                 {timeout: 30000});

async function checkPlayAndKeep() {
  const script = readFileSync(join(source, 'tests/web/tap_through.txt'), 'utf8');
  for (const input of ['mouse', 'touch']) {
    const context = await browser.createBrowserContext();
    const page = await openGame([], context, {hasTouch: input === 'touch', isMobile: input === 'touch'});
    await gameStarted(page);
    await tapThrough(page, script, input === 'mouse' ? p => page.mouse.click(p.x, p.y)
                                                      : p => page.touchscreen.tap(p.x, p.y));
    await sleep(1);
    const save = await readSave(page);
    check(save && save.iZooData[0][5] === 1,
          `${input}: splash, map, zoo and the first purchase through the real page`,
          save ? `penguin level ${save.iZooData[0][5]}` : 'no save');
    if (input === 'touch') {
      await context.close();
      continue;
    }
    await page.reload();
    await gameStarted(page);
    const kept = await readSave(page);
    check(kept && kept.iZooData[0][5] === 1, 'a reload keeps the purchase');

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
    await context.close();
  }
}

try {
  await checkScripts();
  await checkPlayAndKeep();
} catch (error) {
  check(false, 'the browser test ran to its end', error.stack);
} finally {
  await browser.close();
  server.close();
  rmSync(scratch, {recursive: true, force: true});
}
if (options.figures) writeFileSync(options.figures, JSON.stringify(figures, null, 2) + '\n');
process.exit(failures ? 1 : 0);
