// The site for a static web host, served from 127.0.0.1: the browser finds it installable, its
// service worker keeps it, so that with the server gone a reload still answers, and a page
// published later takes the old one's place; its icons are what the manifest says.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { launch, ready, repo } from './support/page.mjs';
import { launchWithProfile, serveSite, sitePath } from './support/site.mjs';

const field = (page, form, name) =>
  page.locator(`[data-form="${form}"] .answer [data-field="${name}"]`).textContent();

// Opens the site's address in the page and waits for its results and for the worker that keeps
// it to be in charge.
async function visit(page, address) {
  await page.goto(address);
  await ready(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
}

const cacheNames = (page) => page.evaluate(() => caches.keys());

test('installable, and answers offline after the first visit', async () => {
  const site = await serveSite();
  const { context, page, problems, close } = await launchWithProfile();
  try {
    await visit(page, `${site.origin}/#compound/7/3`);
    assert.equal(await page.evaluate(async () => (await navigator.serviceWorker.ready).scope),
                 `${site.origin}/`);
    const cdp = await context.newCDPSession(page);
    const manifest = await cdp.send('Page.getAppManifest');
    assert.equal(manifest.url, `${site.origin}/manifest.webmanifest`);
    assert.deepEqual(manifest.errors, []);
    assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
    assert.deepEqual(problems, []);
    const ownFiles = ['/', '/service-worker.js',
      ...['index.html', 'manifest.webmanifest', ...JSON.parse(site.read('manifest.webmanifest'))
        .icons.map((icon) => icon.src)].map((file) => `/${file}`)];
    assert.deepEqual(site.asked.filter((path) => !ownFiles.includes(path)), [],
                     'the site asks its host for its own files only');

    await site.stop();
    await context.setOffline(true);
    const response = await page.reload();
    await ready(page);
    assert.equal(response.fromServiceWorker(), true);
    assert.equal(await page.evaluate(() => location.hash), '#compound/7/3');
    assert.equal(await field(page, 'compound', 'bets'), '63');
    assert.equal(await field(page, 'compound', 'cost'), '126');

    // Any address of the site opens the kept page, with the query its fragment names.
    const other = await context.newPage();
    await other.goto(`${site.origin}/index.html#rear/5/2/5/1/1`);
    await ready(other);
    assert.equal(await field(other, 'rear', 'prize'), 'a+b');
    assert.deepEqual(problems, []);
  } finally {
    await close();
    await site.stop();
  }
});

test('a page published later replaces the kept one, online at once and then offline', async () => {
  const site = await serveSite();
  const { context, page, problems, close } = await launchWithProfile();
  try {
    await visit(page, `${site.origin}/#compound/7/3`);
    const [first] = await cacheNames(page);
    assert.match(first, /^betquery-[0-9a-f]{16}$/);

    // A new build: another page, and a worker that keeps it under another name.
    const marker = '<meta name="published" content="later">';
    const second = 'betquery-0123456789abcdef';
    site.publish('index.html', site.read('index.html').toString().replace('</head>', `${marker}</head>`));
    site.publish('service-worker.js', site.read('service-worker.js').toString().replaceAll(first, second));
    const published = () => page.locator('meta[name="published"]').count();

    await page.reload();
    await ready(page);
    assert.equal(await published(), 1, 'online, the page comes from the host');
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    // The new worker keeps the new page and, once in charge, drops the cache of the old one.
    for (let tries = 0; (await cacheNames(page)).join() !== second; ++tries) {
      assert.ok(tries < 100, `caches ${await cacheNames(page)}, not ${second} alone`);
      await page.waitForTimeout(100);
    }

    await site.stop();
    await context.setOffline(true);
    await page.reload();
    await ready(page);
    assert.equal(await published(), 1, 'offline, the page kept is the new one');
    assert.equal(await field(page, 'compound', 'bets'), '63');
    assert.deepEqual(problems, []);
  } finally {
    await close();
    await site.stop();
  }
});

// The colours of the star's five bars, as the programs' pictures draw them.
const starBars = /STAR_BARS = \(([^]*?)\n\)/.exec(
  readFileSync(`${repo}/res/art/drawing/palette.py`, 'utf8'))[1]
  .match(/\(\d+, \d+, \d+\)/g).map((tuple) => tuple.slice(1, -1).split(', ').map(Number));

test("the site's page opened from disk works as the one file does", async () => {
  const browser = await launch();
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
    await page.goto(`${pathToFileURL(join(sitePath, 'index.html')).href}#compound/7/3`);
    await ready(page);
    assert.equal(await field(page, 'compound', 'bets'), '63');
    // Long enough for a worker's registration, had one been tried, to fail.
    await page.waitForTimeout(300);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});

// Decoded in the browser: each icon's size, where it is clear, opaque or the ground, and the
// share of its pixels in each bar's colour.
async function iconPixels(page, manifest) {
  return page.evaluate(async ([icons, bars]) => Promise.all(icons.map(async (icon) => {
    const bitmap = await createImageBitmap(await (await fetch(icon.src)).blob());
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const pen = canvas.getContext('2d');
    pen.drawImage(bitmap, 0, 0);
    const { data, width, height } = pen.getImageData(0, 0, bitmap.width, bitmap.height);
    const ground = [data[0], data[1], data[2], data[3]];
    let clearCorners = 0;
    let opaque = 0;
    let outsideSafeZone = 0;
    const barPixels = bars.map(() => 0);
    for (let y = 0; y < height; ++y) {
      for (let x = 0; x < width; ++x) {
        const at = 4 * (y * width + x);
        const pixel = [...data.subarray(at, at + 4)];
        opaque += pixel[3] === 255;
        const isGround = pixel.every((value, i) => value === ground[i]);
        if (Math.hypot(x + 0.5 - width / 2, y + 0.5 - height / 2) > 0.4 * width) {
          outsideSafeZone += !isGround;
        }
        const bar = bars.findIndex((rgb) => rgb.every((value, i) => value === pixel[i]));
        if (bar >= 0 && pixel[3] === 255) {
          barPixels[bar] += 1;
        }
      }
    }
    for (const [x, y] of [[0, 0], [width - 1, 0], [0, height - 1], [width - 1, height - 1]]) {
      clearCorners += data[4 * (y * width + x) + 3] === 0;
    }
    return { src: icon.src, sizes: `${width}x${height}`, purpose: icon.purpose, ground,
             clearCorners, opaque: opaque / (width * height), outsideSafeZone,
             barShares: barPixels.map((count) => count / (width * height)) };
  })), [manifest.icons, starBars]);
}

test('the icons: the sizes the manifest gives, the star on a clear ground or, maskable, inside the safe zone', async () => {
  const site = await serveSite();
  const browser = await launch();
  try {
    const page = await browser.newPage();
    await page.goto(`${site.origin}/`);
    await ready(page);
    const manifest = JSON.parse(site.read('manifest.webmanifest'));
    assert.equal(manifest.display, 'standalone');
    assert.match(manifest.short_name, /^[\u4e00-\u9fff]+$/);
    assert.equal(await page.locator('meta[name="theme-color"]').getAttribute('content'),
                 manifest.theme_color);
    const icons = await iconPixels(page, manifest);
    const sizes = (purpose) => icons.filter((icon) => icon.purpose === purpose).map((icon) => icon.sizes);
    assert.deepEqual(sizes('any'), ['192x192', '512x512']);
    assert.deepEqual(sizes('maskable'), ['512x512']);
    const hex = (rgb) => `#${rgb.slice(0, 3).map((value) => value.toString(16).padStart(2, '0')).join('')}`;
    for (const icon of icons) {
      const declared = manifest.icons.find((entry) => entry.src === icon.src);
      assert.equal(icon.sizes, declared.sizes, icon.src);
      // The star's five bars, each in its own colour.
      assert.equal(icon.barShares.length, 5);
      for (const share of icon.barShares) {
        assert.ok(share > 0.01, `${icon.src}: the bars' shares ${icon.barShares}`);
      }
      if (icon.purpose === 'maskable') {
        assert.equal(icon.opaque, 1, `${icon.src} is opaque`);
        assert.equal(hex(icon.ground), manifest.background_color);
        assert.equal(icon.outsideSafeZone, 0, `${icon.src}: ink outside the safe zone`);
      } else {
        assert.equal(icon.clearCorners, 4, `${icon.src}: clear corners`);
        assert.ok(icon.opaque > 0.2, `${icon.src}: the star fills the icon`);
      }
    }
  } finally {
    await browser.close();
    await site.stop();
  }
});
