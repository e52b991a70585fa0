// Keeps the site for use offline. The build names the cache after a hash of the site's files
// (SITE_CACHE) and lists them (SITE_FILES): a new page comes with a new worker, which fetches
// the new files whole before it takes over and then drops the caches of the old ones.
const PREFIX = 'betquery-';
const PAGE = new URL('index.html', self.registration.scope).href;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(SITE_CACHE)
    // Past the browser's own cache, which a host may let keep the old files for a while.
    .then((cache) => cache.addAll(SITE_FILES.map((file) => new Request(file, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith(PREFIX) && name !== SITE_CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page comes from the network whenever there is one, so that a page just published shows
// at once, and is kept for the next time there is none; every address of the site opens it,
// since its calculator and values are in the address's fragment. The other files, fixed for
// a given page, come from the cache.
function openPage(event) {
  return fetch(event.request).then((response) => {
    if (response.ok) {
      const kept = response.clone();
      event.waitUntil(caches.open(SITE_CACHE).then((cache) => cache.put(PAGE, kept)));
    }
    return response;
  }, () => caches.match(PAGE, { cacheName: SITE_CACHE }).then((kept) => kept ?? Response.error()));
}

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) {
    return;
  }
  if (request.mode === 'navigate') {
    event.respondWith(openPage(event));
  } else {
    event.respondWith(caches.match(request, { cacheName: SITE_CACHE })
      .then((kept) => kept ?? fetch(request)));
  }
});
