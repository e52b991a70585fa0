// 分享 under every answer hands the page's address, which holds the query, to the system's share
// sheet where the browser has one, else copies it, and says so briefly. The share sheet and
// the clipboard are the browser's own; the test stands in for them to see what they were given.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launch, openPage, pageUrl } from './support/page.mjs';
import { historyShown, pickFive, showLastHundred, tenPoolWheel, wheelShown } from './support/tool_answers.mjs';

const answers = [
  { form: 'compound', link: '#compound/7/3' },
  { form: 'mixed', link: '#2019-addon/mixed/1/5/2/1/4/1/1' },
  { form: 'ticket', link: `#ticket/${encodeURIComponent('01 02 03 04 05 06 + 01 02')}/26095` },
  { form: 'history', link: `#history/${encodeURIComponent('01 02 03 04 05 06 + 01 02')}/26001/26133`,
    act: historyShown },
  { form: 'draw', link: '#draw/26095' },
  { form: 'trend', link: '#trend', act: showLastHundred },
  { form: 'wheel', link: tenPoolWheel, act: wheelShown },
  // 机选's address holds no lines: it shares them as 对奖's ticket.
  { form: 'pick', link: '#pick', act: pickFive, shares: async (page) => {
    const lines = await page.locator('[data-form="pick"] [data-field="pick_line"]').allTextContents();
    return { form: 'ticket', address: `${pageUrl}#ticket/${encodeURIComponent(lines.join('\n'))}`,
             ticket: lines.join('\n') };
  } },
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

for (const { form, link, act, shares } of answers) {
  test(`${form}: 分享 gives the share sheet the address, or copies it where there is none`, async () => {
    const { page, problems, close } = await openPage(browser, link, { width: 360, height: 740 });
    try {
      await act?.(page);
      const panel = page.locator(`[data-form="${form}"]`);
      const button = panel.getByRole('button', { name: '分享', exact: true });
      const said = panel.locator('[data-share-said]');
      const shared = await shares?.(page) ??
        { form, address: await page.evaluate(() => location.href) };
      const { address } = shared;
      assert.match(address, new RegExp(`#([^/]*/)?${shared.form}/`), 'the address holds the query');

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

      // Whoever the link is shared with sees the same tool.
      const other = await openPage(browser, address.slice(pageUrl.length), { width: 360, height: 740 });
      try {
        assert.equal(await other.page.evaluate(() =>
          document.querySelector('[data-forms] > [data-form]:not([hidden])').dataset.form), shared.form);
        if (shared.ticket) {
          assert.equal(await other.page.getByLabel('投注号码（可粘贴）').inputValue(), shared.ticket);
        }
        assert.deepEqual(other.problems, []);
      } finally {
        await other.close();
      }
    } finally {
      await close();
    }
  });
}
