// How the page starts: it shows nothing until its first results are in, so that the player
// never sees it half built; and a browser that cannot run it is told so instead of being left
// with an empty page.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launch, pageUrl, ready } from './support/page.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

test('no part of the page is visible before its first results', async () => {
  const context = await browser.newContext();
  try {
    // Looks at the document at every change the parser and the scripts make.
    await context.addInitScript(() => {
      window.shownEarly = [];
      new MutationObserver(() => {
        const results = document.querySelector('[data-field="bets"]')?.textContent;
        if (!results && document.body?.checkVisibility()) {
          window.shownEarly.push(document.body.innerText.slice(0, 40));
        }
      }).observe(document, { subtree: true, childList: true, characterData: true });
    });
    const page = await context.newPage();
    await page.goto(`${pageUrl}#compound/7/3`);
    await ready(page);
    assert.deepEqual(await page.evaluate(() => window.shownEarly), []);
    assert.equal(await page.locator('[data-form="compound"] [data-field="bets"]').textContent(), '63');
    assert.equal(await page.evaluate(() => document.body.checkVisibility()), true);
  } finally {
    await context.close();
  }
});

test('a browser without WebAssembly gets a message, not an empty page', async () => {
  const context = await browser.newContext();
  try {
    await context.addInitScript(() => { delete globalThis.WebAssembly; });
    const page = await context.newPage();
    await page.goto(`${pageUrl}#compound/7/3`);
    const message = page.locator('[data-loading]');
    await message.waitFor({ state: 'visible', timeout: 10000 });
    assert.equal(await message.textContent(), '本页无法在此浏览器中启动，请换用较新的浏览器。');
    assert.equal(await page.locator('h1').isVisible(), true);
  } finally {
    await context.close();
  }
});
