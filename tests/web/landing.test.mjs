// A winning draw's link in 历史 lands on that draw's prize in 对奖: in view above the bar of
// groups and focused, wherever the list of wins had been scrolled to on a phone.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { drawOf, ticketFor } from './support/draws.mjs';
import { launch, openPage } from './support/page.mjs';
import { historyShown } from './support/tool_answers.mjs';

const ticket = ticketFor('wide', drawOf('26095')).notation;
const link = `#history/${[ticket, '26001', '26133'].map(encodeURIComponent).join('/')}`;

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

test('a winning draw in 历史 opens 对奖 on that draw\'s prize, in view and focused', async () => {
  const { page, problems, close } = await openPage(browser, link, { width: 360, height: 640 });
  try {
    await historyShown(page);
    // The last win whose prize the history knows, far down the list, as a player scrolls to it.
    const rows = page.locator('[data-field="history_wins"] tbody tr').filter({ hasNotText: /---|未公布/ });
    const count = await rows.count();
    assert.ok(count >= 3, `${count} winning draws`);
    const row = rows.nth(count - 1);
    const draw = await row.getAttribute('data-win');
    const won = (await row.locator('td').last().textContent()).replace(/元.*$/, '');
    await row.locator('a').scrollIntoViewIfNeeded();
    await row.locator('a').click();
    await page.waitForFunction((number) => decodeURIComponent(location.hash).endsWith(`/${number}`) &&
      location.hash.startsWith('#ticket/'), draw);
    const landed = await page.evaluate(() => {
      const prize = document.querySelector('[data-form="ticket"] .answer [data-field="prize_yuan"]');
      const bar = document.querySelector('[data-groups]').getBoundingClientRect();
      return {
        prize: prize.textContent, box: prize.getBoundingClientRect().toJSON(), barTop: bar.top,
        focusHolds: document.activeElement.contains(prize),
        drawShown: document.querySelector('[data-form="ticket"] .answer [data-field="draw_number"]').textContent,
      };
    });
    assert.equal(landed.drawShown, draw);
    assert.equal(landed.prize, won, 'the prize 历史 listed for the draw');
    assert.ok(landed.box.top >= 0 && landed.box.bottom <= landed.barTop, JSON.stringify(landed));
    assert.ok(landed.focusHolds, 'the focus is on the prize');
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});
