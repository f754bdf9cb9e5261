// Serves a folder of static files on 127.0.0.1: node serve.mjs FOLDER [PORT]
// Port 0 takes a free one. Prints the address once it listens.
import {createReadStream, statSync} from 'node:fs';
import {createServer} from 'node:http';
import {extname, join, normalize, resolve, sep} from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json', '.json': 'application/json',
};

export function serve(folder, port = 0) {
  const root = resolve(folder);
  const server = createServer((request, response) => {
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      response.writeHead(400).end();  // a malformed escape such as "/%E0%A4%A"
      return;
    }
    let file = normalize(join(root, path));
    if (file !== root && !file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      if (statSync(file).isDirectory()) file = join(file, 'index.html');
      const size = statSync(file).size;
      response.writeHead(200, {'Content-Type': types[extname(file)] || 'application/octet-stream',
                               'Content-Length': size, 'Cache-Control': 'no-cache'});
      createReadStream(file).pipe(response);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => done(server));
  });
}

// Why a port cannot be listened on, in words, with what to do.
function portProblem(error, port) {
  const other = 'choose another with: bash scripts/web.sh --serve PORT';
  if (error.code === 'EADDRINUSE') return `port ${port} is taken by another program; ${other}`;
  if (error.code === 'EACCES') return `port ${port} needs more rights than yours; ${other}`;
  return `cannot serve on port ${port} (${error.message}); ${other}`;
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const port = Number(process.argv[3] || 8080);
  if (!Number.isInteger(port) || port < 0 || port > 65535) {
    console.error(`serve: the port must be a whole number from 0 to 65535, not '${process.argv[3]}'`);
    process.exit(2);
  }
  try {
    const server = await serve(process.argv[2] || 'build/web', port);
    console.log(`The game is served at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`);
  } catch (error) {
    console.error(`serve: ${portProblem(error, port)}`);
    process.exit(1);
  }
}
