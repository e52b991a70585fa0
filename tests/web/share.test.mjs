// 分享 under every answer hands the page's address, which holds the query, to the system's share
// sheet where the browser has one, else copies it, and says so briefly. The share sheet and
// the clipboard are the browser's own; the test stands in for them to see what they were given.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launch, openPage } from './support/page.mjs';

const answers = [
  { form: 'compound', link: '#compound/7/3' },
  { form: 'mixed', link: '#2019-addon/mixed/1/5/2/1/4/1/1' },
  { form: 'ticket', link: `#ticket/${encodeURIComponent('01 02 03 04 05 06 + 01 02')}/26095` },
  { form: 'history', link: `#history/${encodeURIComponent('01 02 03 04 05 06 + 01 02')}/26001/26133` },
  { form: 'draw', link: '#draw/26095' },
];

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// Stands in for the share sheet (`sheet`: 'shares', 'closed' by the player, or none at all) and
// the clipboard, keeping what each was handed.
async function standIn(page, sheet) {
  await page.evaluate((kind) => {
    globalThis.handed = { shared: [], copied: [] };
    const share = kind === 'none' ? undefined : async (data) => {
      globalThis.handed.shared.push(data);
      if (kind === 'closed') {
        throw new DOMException('closed', 'AbortError');
      }
    };
    Object.defineProperty(navigator, 'share', { configurable: true, value: share });
    Object.defineProperty(navigator, 'clipboard', { configurable: true, value: {
      writeText: async (text) => { globalThis.handed.copied.push(text); },
    } });
  }, sheet);
}

for (const { form, link } of answers) {
  test(`${form}: 分享 gives the share sheet the address, or copies it where there is none`, async () => {
    const { page, problems, close } = await openPage(browser, link, { width: 360, height: 740 });
    try {
      const panel = page.locator(`[data-form="${form}"]`);
      const button = panel.getByRole('button', { name: '分享', exact: true });
      const said = panel.locator('[data-share-said]');
      const address = await page.evaluate(() => location.href);
      assert.match(address, new RegExp(`#([^/]*/)?${form}/`), 'the address holds the query');

      await standIn(page, 'none');
      await button.click();
      await page.waitForFunction(() => globalThis.handed.copied.length === 1);
      assert.deepEqual(await page.evaluate(() => globalThis.handed), { shared: [], copied: [address] });
      assert.equal(await said.textContent(), '链接已复制');
      assert.equal(await said.getAttribute('role'), 'status');

      await standIn(page, 'shares');
      await button.click();
      await page.waitForFunction(() => globalThis.handed.shared.length === 1);
      const handed = await page.evaluate(() => globalThis.handed);
      assert.equal(handed.shared[0].url, address);
      assert.deepEqual(handed.copied, []);
      await said.filter({ hasText: '已分享' }).waitFor();

      await standIn(page, 'closed');
      await button.click();
      await page.waitForFunction(() => globalThis.handed.shared.length === 1);
      await page.waitForTimeout(100);
      assert.equal(await said.textContent(), '', 'a sheet closed by the player says nothing');
      assert.deepEqual((await page.evaluate(() => globalThis.handed)).copied, []);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });
}
