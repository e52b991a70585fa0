// Back on a phone, where the installed page has no address bar: it returns to the tool shown
// before, never past it, however much was tapped and typed in the tools between; the address
// of each tool keeps what was entered there.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launch, openPage } from './support/page.mjs';
import { openTool } from './support/tabs.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const shown = (page) => page.evaluate(() => ({
  form: document.querySelector('[data-forms] > [data-form]:not([hidden])').dataset.form,
  hash: decodeURIComponent(location.hash),
  entries: history.length,
}));

test('taps and typing in 对奖, 历史 and 开奖 add no entry: Back walks the tools in order', async () => {
  const { page, problems, close } = await openPage(browser, '#compound/7/3', { width: 360, height: 740 });
  try {
    const start = await shown(page);
    await openTool(page, '对奖');
    for (const ball of ['basic-1', 'basic-2', 'basic-3', 'basic-4', 'basic-5', 'special-1', 'special-2']) {
      await page.click(`[data-ball="${ball}"]`);
    }
    const draw = page.locator('#ticket-draw');
    await draw.fill('');
    await draw.pressSequentially('26095');
    const ticket = await shown(page);
    assert.equal(ticket.form, 'ticket');
    assert.match(ticket.hash, /^#ticket\/01 02 03 04 05 \+ 01 02\/26095$/);
    assert.equal(ticket.entries, start.entries + 1, 'one entry for the tool, none for the taps and keys');
    await openTool(page, '历史');
    const from = page.locator('#history-from');
    await from.fill('');
    await from.pressSequentially('26001');
    await from.press('Enter');
    assert.equal((await shown(page)).entries, start.entries + 2);
    await openTool(page, '开奖');
    assert.equal((await shown(page)).entries, start.entries + 3);

    for (const [form, hash] of [['history', /^#history\/01 02 03 04 05 \+ 01 02\/26001/],
                                ['ticket', /^#ticket\/01 02 03 04 05 \+ 01 02\/26095$/],
                                ['compound', /^#compound\/7\/3$/]]) {
      await page.goBack();
      await page.waitForFunction((want) => document.querySelector('[data-forms] > [data-form]:not([hidden])')
        .dataset.form === want, form);
      assert.match((await shown(page)).hash, hash, `Back to ${form}`);
    }
    await page.goForward();
    await page.waitForFunction(() => location.hash.startsWith('#ticket/'));
    assert.equal((await shown(page)).form, 'ticket');
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

test('taps in 机选 and 旋转矩阵 add no entry, a stretch chosen in 走势 adds one: Back walks them in order', async () => {
  const { page, problems, close } = await openPage(browser, '#compound/7/3', { width: 360, height: 740 });
  try {
    // The group 开奖 shows 开奖 first, then its tab 走势: two tools shown, two entries.
    await openTool(page, '走势');
    const trend = await shown(page);
    // A stretch is an entry of its own, as a draw is in 开奖.
    await page.getByRole('button', { name: '近50期', exact: true }).click();
    await page.locator('[data-form="trend"] [data-field="trend_draws"]').filter({ hasText: /^50期$/ }).waitFor();
    const fifty = await shown(page);
    assert.match(fifty.hash, /^#trend\/\d{5}\/\d{5}$/);
    assert.equal(fifty.entries, trend.entries + 1);
    await openTool(page, '机选');
    const pick = await shown(page);
    for (const ball of ['basic-3', 'basic-3', 'basic-9', 'special-2']) {
      await page.click(`[data-pick-ball="${ball}"]`);
    }
    await page.getByRole('button', { name: '机选5注', exact: true }).click();
    await page.locator('[data-form="pick"] [data-field="pick_line"]').nth(4).waitFor();
    assert.equal((await shown(page)).entries, pick.entries, 'no entry for the taps');
    await openTool(page, '旋转矩阵');
    const opened = await shown(page);
    assert.equal(opened.entries, pick.entries + 1);
    for (const ball of ['basic-1', 'basic-2', 'basic-3', 'basic-4', 'basic-5', 'basic-6', 'basic-7',
                        'special-1', 'special-2']) {
      await page.click(`[data-wheel-ball="${ball}"]`);
    }
    await page.locator('[data-form="wheel"] [data-field="wheel_line"]').first().waitFor();
    const wheel = await shown(page);
    assert.match(wheel.hash, /^#wheel\/01 02 03 04 05 06 07 \+ 01 02/);
    assert.equal(wheel.entries, opened.entries, 'no entry for the taps');

    for (const [form, hash] of [['pick', /^#pick$/], ['trend', new RegExp(`^${fifty.hash}$`)],
                                ['trend', /^#trend$/], ['draw', /^#draw$/], ['compound', /^#compound\/7\/3$/]]) {
      const from = await page.evaluate(() => location.hash);
      await page.goBack();
      await page.waitForFunction((want) => location.hash !== want.from &&
        document.querySelector('[data-forms] > [data-form]:not([hidden])').dataset.form === want.form,
        { form, from });
      assert.match((await shown(page)).hash, hash, `Back to ${form}`);
    }
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});
