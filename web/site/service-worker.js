// Keeps the site for use offline. The build names the cache after a hash of the site's files
// (SITE_CACHE) and lists them (SITE_FILES): a new page comes with a new worker, which fetches
// the new files whole before it takes over and then drops the caches of the old ones.
const PREFIX = 'betquery-';
const SCOPE = self.registration.scope;
const PAGE = new URL('index.html', SCOPE).href;
// Past this, a network that takes the connection but does not answer is as good as none.
const NETWORK_WAIT_MS = 3000;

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

const addressOf = (url) => url.split(/[?#]/)[0];
const isPage = (url) => [SCOPE, PAGE].includes(addressOf(url));
const keptPage = () => caches.match(PAGE, { cacheName: SITE_CACHE });

// Only the page itself may take the kept page's place: an HTML answer of the host for the
// page's own address, never an image or another file that a player opened.
function isTheSitesPage(request, response) {
  return isPage(request.url) && response.ok && response.type === 'basic'
    && /^text\/html\b/i.test(response.headers.get('content-type') ?? '');
}

// The page comes from the network whenever there is one, so that a page just published shows
// at once, and is kept for the next time there is none; every other address of the site opens
// it too, since its calculator and values are in the address's fragment. A network that does
// not answer within NETWORK_WAIT_MS gives way to the kept page; its answer, if it comes, is
// still kept for the next time.
function openPage(event) {
  const { request } = event;
  const fromNetwork = fetch(request).then((response) => {
    if (isTheSitesPage(request, response)) {
      const kept = response.clone();
      event.waitUntil(caches.open(SITE_CACHE).then((cache) => cache.put(PAGE, kept)));
    }
    return response;
  });
  event.waitUntil(fromNetwork.catch(() => {}));
  const late = new Promise((resolve) => { setTimeout(resolve, NETWORK_WAIT_MS); })
    .then(keptPage)
    .then((kept) => kept ?? fromNetwork);
  const failed = fromNetwork.catch(() => keptPage().then((kept) => kept ?? Response.error()));
  return Promise.race([failed, late]);
}

// A file of the site opened as an address of its own (an icon, the manifest) is that file,
// kept or from the host; it answers for itself and never for the page.
function openFile(request) {
  return caches.match(request, { cacheName: SITE_CACHE }).then((kept) => kept ?? fetch(request));
}

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) {
    return;
  }
  const file = SITE_FILES.some((name) => new URL(name, SCOPE).href === addressOf(request.url));
  if (request.mode === 'navigate' && (isPage(request.url) || !file)) {
    event.respondWith(openPage(event));
  } else {
    event.respondWith(openFile(request));
  }
});
