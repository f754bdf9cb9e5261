// Keeps the game's files in the browser, so that after the first visit the game starts with no
// network at all. scripts/web.sh names the cache after the build's content: a new build is
// fetched on the next visit and the old cache is dropped.
'use strict';
const cacheName = 'zoo-@VERSION@';
const files = ['./', 'index.html', 'page.js', 'zoo.js', 'zoo.wasm', 'zoo.data',
               'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', event => {
  event.waitUntil(caches.open(cacheName).then(cache => cache.addAll(files))
                      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
                      .then(names => Promise.all(names.filter(n => n.startsWith('zoo-') && n !== cacheName)
                                                     .map(n => caches.delete(n))))
                      .then(() => self.clients.claim()));
});

// The page's address may carry arguments (?arg=...): they do not change the files.
self.addEventListener('fetch', event => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(cacheName)
                        .then(cache => cache.match(event.request, {ignoreSearch: true}))
                        .then(hit => hit || fetch(event.request)));
});
