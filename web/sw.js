// The page's service worker: keeps one build's files for play without a network. Each build
// has its own cache ("floe-" and the build's version); a new build's worker fills its own,
// takes over at once and deletes the older ones.
const VERSION = '{{VERSION}}';
const CACHE = 'floe-' + VERSION;
const FILES = {{FILES}};

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((name) => name.startsWith('floe-') && name !== CACHE).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page itself comes from the network when there is one, so a reload shows a new build;
// without one it comes from the cache. Its other files carry their version in the URL and
// never change, so the cache answers them first.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith(fetch(request).then((response) => {
      if (response.ok) {
        const copy = response.clone();
        caches.open(CACHE).then((cache) => cache.put('floe.html', copy));
      }
      return response;
    }).catch(() => caches.open(CACHE).then((cache) => cache.match('floe.html'))));
    return;
  }
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(request).then((hit) =>
    hit || fetch(request).then((response) => {
      if (response.ok && new URL(request.url).searchParams.get('v') === VERSION)
        cache.put(request, response.clone());
      return response;
    }))));
});
