// The site's kept copy: only the site's own page takes the kept page's place, whatever other
// address of the site a player opened last, and with the host gone or silent the kept page
// answers, from a silent one within about three seconds, its long work included.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { ready } from './support/page.mjs';
import { holdPort } from './support/silent_host.mjs';
import { launchWithProfile, serveSite } from './support/site.mjs';
import { settled } from './support/work.mjs';

// How long the worker waits for a network that does not answer, and what answering from its
// cache may add to it on a busy machine.
const NETWORK_WAIT_MS = 3000;
const ANSWERING_MS = 1000;

const field = (page, form, name) =>
  page.locator(`[data-form="${form}"] .answer [data-field="${name}"]`).textContent();

async function visit(page, address) {
  await page.goto(address);
  await ready(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
}

// What the service worker keeps as the page: its type and whether it is the page's HTML.
const keptPage = (context) => context.serviceWorkers()[0].evaluate(async () => {
  const names = await caches.keys();
  const kept = await caches.open(names[0]).then((cache) => cache.match(`${location.origin}/index.html`));
  const text = await kept.text();
  return { type: kept.headers.get('content-type'), page: text.includes('data-wasm') };
});

// The page opened as the player expects it: the app, with the query its fragment names.
// Opens the address as a new document, not as a move within the page on show.
async function open(page, address) {
  await page.goto('about:blank');
  return page.goto(address);
}

async function expectApp(page) {
  await ready(page);
  assert.equal(await page.locator('svg.star').count(), 1);
  assert.equal(await field(page, 'rear', 'prize'), 'a+b');
}

// Another page a host may have beside the site's is HTML too, but not the site's page.
const OTHER_PAGE = '<!doctype html><title>另一页</title><p>另一页</p>';
const TYPES = { '.png': 'image/png', '.webmanifest': 'application/manifest+json', '.html': 'text/html' };

for (const address of ['/icons/icon-192.png', '/manifest.webmanifest', '/other.html?x=1']) {
  test(`after ${address} was opened, the kept page is still the site's page`, async () => {
    const site = await serveSite();
    const { context, page, problems, close } = await launchWithProfile();
    try {
      await visit(page, `${site.origin}/#compound/7/3`);
      site.publish('other.html', OTHER_PAGE);
      // Asked for by the browser beside a document that names no icon of its own.
      site.publish('favicon.ico', site.read('icons/icon-192.png'));
      // The address shows what the host has there, the icon as an image.
      const opened = await page.goto(`${site.origin}${address}`);
      assert.equal(opened.ok(), true);
      assert.equal(opened.headers()['content-type'].split(';')[0],
                   TYPES[/\.\w+/.exec(address.slice(address.lastIndexOf('/')))[0]]);
      assert.deepEqual(await keptPage(context), { type: 'text/html; charset=utf-8', page: true });

      // The icon a document asks for after it has loaded would otherwise fail once the host is gone.
      await page.waitForLoadState('networkidle');
      await site.stop();
      const response = await open(page, `${site.origin}/#rear/5/2/5/1/1`);
      assert.equal(response.fromServiceWorker(), true);
      assert.match(response.headers()['content-type'], /^text\/html/);
      await expectApp(page);
      assert.deepEqual(problems, []);
    } finally {
      await close();
      await site.stop();
    }
  });
}

test('a host that takes the connection and never answers gives way to the kept page within about 3 s', async () => {
  const site = await serveSite();
  const { page, problems, close } = await launchWithProfile();
  let silent;
  try {
    await visit(page, `${site.origin}/#compound/7/3`);
    await site.stop();
    silent = await holdPort(Number(new URL(site.origin).port));
    await page.goto('about:blank');
    const start = Date.now();
    // Until the page's answer arrives; the page then loads as it does from the cache.
    const response = await page.goto(`${site.origin}/#rear/5/2/5/1/1`, { waitUntil: 'commit' });
    const took = Date.now() - start;
    await expectApp(page);
    assert.ok(silent.accepted() > 0, 'the browser asked the silent host');
    assert.equal(response.fromServiceWorker(), true);
    assert.ok(took < NETWORK_WAIT_MS + ANSWERING_MS, `the kept page took ${took} ms`);
    assert.deepEqual(problems, []);
  } finally {
    await close();
    await silent?.stop();
    await site.stop();
  }
});

test('with the host down, every address of the site opens the kept page at once', async () => {
  const site = await serveSite();
  const { page, problems, close } = await launchWithProfile();
  try {
    await visit(page, `${site.origin}/#compound/7/3`);
    await site.stop();
    for (const address of ['/', '/index.html', '/?source=app']) {
      await page.goto('about:blank');
      const start = Date.now();
      const response = await page.goto(`${site.origin}${address}#rear/5/2/5/1/1`, { waitUntil: 'commit' });
      assert.ok(Date.now() - start < NETWORK_WAIT_MS, `${address}: not kept waiting`);
      await expectApp(page);
      assert.equal(response.fromServiceWorker(), true, address);
    }
    // The kept page's long work runs in its worker offline as well.
    await open(page, `${site.origin}/#history/${encodeURIComponent('03 08 15 22 27 31 + 04 09')}/26050/26100`);
    await ready(page);
    await settled(page);
    assert.equal(await field(page, 'history', 'history_draws'), '51');
    assert.deepEqual(problems, []);
  } finally {
    await close();
    await site.stop();
  }
});
