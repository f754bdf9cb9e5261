// The page's small server: a taken port and a bad one are said in words, a malformed address
// gets 400 and the server goes on. node tests/web/serve_test.mjs
import {spawnSync} from 'node:child_process';
import {mkdtempSync} from 'node:fs';
import {get} from 'node:http';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {serve} from '../../scripts/web/serve.mjs';

const script = join(dirname(fileURLToPath(import.meta.url)), '../../scripts/web/serve.mjs');
const folder = mkdtempSync(join(tmpdir(), 'zoo-serve-'));
let failed = false;
function check(ok, what, detail = '') {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}${ok ? '' : ' ' + detail}`);
  if (!ok) failed = true;
}

const server = await serve(folder, 0);
const port = server.address().port;
const status = path => new Promise(done => get({host: '127.0.0.1', port, path}, r => done(r.statusCode)));

for (const [args, code, said] of [
  [[String(port)], 1, `port ${port} is taken by another program; choose another with: bash scripts/web.sh --serve PORT`],
  [['http'], 2, 'the port must be a whole number from 0 to 65535'],
]) {
  const run = spawnSync(process.execPath, [script, folder, ...args], {encoding: 'utf8', timeout: 10000});
  check(run.status === code && run.stderr.includes(said) && !run.stderr.includes('    at '),
        `serve ${args[0]} says what is wrong`, `${run.status}: ${run.stderr}`);
}
check(await status('/%E0%A4%A') === 400, 'a malformed address is refused');
check(await status('/') === 404, 'the server still answers after it');
server.close();
process.exit(failed ? 1 : 0);
