// How the page starts: it shows nothing until its first results are in, so that the player
// never sees it half built; a browser without a base64 decoder of its own still starts it; and
// a browser that cannot run it is told so instead of being left with an empty page.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launch, pageUrl, ready } from './support/page.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// Opens #compound/7/3 in a context of its own whose `initScript` runs before the page's.
async function openAfter(initScript) {
  const context = await browser.newContext();
  await context.addInitScript(initScript);
  const page = await context.newPage();
  await page.goto(`${pageUrl}#compound/7/3`);
  return { page, close: () => context.close() };
}

const betsOf = (page) => page.locator('[data-form="compound"] [data-field="bets"]').textContent();

test('no part of the page is visible before its first results', async () => {
  // Looks at the document at every change the parser and the scripts make.
  const { page, close } = await openAfter(() => {
    window.shownEarly = [];
    new MutationObserver(() => {
      const results = document.querySelector('[data-field="bets"]')?.textContent;
      if (!results && document.body?.checkVisibility()) {
        window.shownEarly.push(document.body.innerText.slice(0, 40));
      }
    }).observe(document, { subtree: true, childList: true, characterData: true });
  });
  try {
    await ready(page);
    assert.deepEqual(await page.evaluate(() => window.shownEarly), []);
    assert.equal(await betsOf(page), '63');
    assert.equal(await page.evaluate(() => document.body.checkVisibility()), true);
  } finally {
    await close();
  }
});

test('a browser without a base64 decoder of its own still starts the page', async () => {
  const { page, close } = await openAfter(() => { delete Uint8Array.fromBase64; });
  try {
    await ready(page);
    assert.equal(await betsOf(page), '63');
  } finally {
    await close();
  }
});

test('a browser without WebAssembly gets a message, not an empty page', async () => {
  const { page, close } = await openAfter(() => { delete globalThis.WebAssembly; });
  try {
    const message = page.locator('[data-loading]');
    await message.waitFor({ state: 'visible', timeout: 10000 });
    assert.equal(await message.textContent(), '本页无法在此浏览器中启动，请换用较新的浏览器。');
    assert.equal(await page.locator('h1').isVisible(), true);
  } finally {
    await close();
  }
});

test("the page's code adds no global name, the glue only its factory", async () => {
  const { page, close } = await openAfter(() => {
    window.namesBefore = Object.getOwnPropertyNames(window);
  });
  try {
    await ready(page);
    const added = await page.evaluate(() => {
      const before = new Set([...window.namesBefore, 'namesBefore']);
      return Object.getOwnPropertyNames(window).filter((name) => !before.has(name));
    });
    assert.deepEqual(added, ['createBetQuery']);
  } finally {
    await close();
  }
});
