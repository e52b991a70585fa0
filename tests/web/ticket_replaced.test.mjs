// On 对奖, a tap on the grids takes the place of a slip in the ticket box: 撤销 is offered for
// half a minute after, as 我的 offers it for a removal, and brings the slip back whole, answered
// again as betcalc answers it; a single line the grids hold is only edited by a tap.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { betcalc } from './support/betcalc.mjs';
import { count } from './support/display.mjs';
import { launch, openPage, readPanel, ready } from './support/page.mjs';

const SLIP = '03 08 15 22 27 + 04 09\n01 02 03 04 05 06 + 01 02\n05 10 | 15 20 25 30 + 03 | 06 09';
const UNDO = '撤销：恢复原来的3行号码';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// The answer as the panel shows it: its fields, message and the slip's lines.
async function shownAnswer(page) {
  const { hash, outcomes, ...fields } = await readPanel(page, 'ticket');
  const lines = await page.locator('[data-form="ticket"] [data-line] th').allTextContents();
  return { fields, lines };
}

const offered = (page) => page.getByRole('button', { name: UNDO });

test('撤销 after a tap that replaced a pasted slip brings the slip back whole, answered again, for 30 s', async () => {
  const { page, problems, close } = await openPage(browser, '#ticket');
  try {
    await page.clock.install();
    await page.reload();
    await ready(page);
    const box = page.getByLabel('投注号码（可粘贴）');
    await box.fill(SLIP);
    await box.press('Enter');
    const want = betcalc('ticket', SLIP, '26095').json;
    await page.locator('[data-form="ticket"] [data-ticket-input="draw"]').fill('26095');
    await page.locator('[data-form="ticket"] [data-ticket-input="draw"]').press('Enter');
    const slip = await shownAnswer(page);
    assert.deepEqual(slip.lines, want.lines.map((line) => line.ticket));
    assert.deepEqual([slip.fields.message, slip.fields.lines, slip.fields.bets, slip.fields.cost],
                     ['', '3', count(want.bets), count(want.cost)]);
    assert.equal(await offered(page).count(), 0);

    // The tap takes the slip's place, and says so beside 撤销.
    await page.locator('[data-ball="basic-7"]').click();
    assert.equal(await box.inputValue(), '07 + ');
    assert.equal(await offered(page).isVisible(), true);
    assert.equal(await page.locator('[data-ticket-replaced] p').textContent(), '原来的3行号码已换成网格上选的号码');
    // A second tap builds on the first; the slip is still offered back.
    await page.locator('[data-ball="special-2"]').click();
    assert.equal(await box.inputValue(), '07 + 02');
    await offered(page).click();
    assert.equal(await box.inputValue(), SLIP);
    assert.deepEqual(await shownAnswer(page), slip);
    assert.equal(await page.locator('[data-ball][aria-pressed="true"]').count(), 0);
    assert.equal(await offered(page).count(), 0);
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'ticket-paste');

    // Offered again by the next tap, it is gone half a minute later, and the tap's ticket stays:
    // on a clock that moves only as the test says, however slow the machine.
    await page.clock.pauseAt(await page.evaluate(() => Date.now()) + 1000);
    await page.locator('[data-ball="basic-7"]').click();
    await page.clock.fastForward(29000);
    assert.equal(await offered(page).isVisible(), true);
    await page.clock.fastForward(2000);
    assert.equal(await offered(page).count(), 0);
    assert.equal(await page.locator('[data-ticket-replaced]').isVisible(), false);
    assert.equal(await box.inputValue(), '07 + ');
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

test('typing in the box ends the offer, and a tap on a single line the grids hold offers nothing', async () => {
  const { page, problems, close } = await openPage(browser, '#ticket');
  try {
    const box = page.getByLabel('投注号码（可粘贴）');
    await box.fill(SLIP);
    await box.press('Enter');
    await page.locator('[data-ball="basic-7"]').click();
    assert.equal(await offered(page).isVisible(), true);
    await box.fill('01 02 03 04 05 + 01 02');
    assert.equal(await offered(page).count(), 0);
    await page.locator('[data-ball="basic-6"]').click();
    assert.equal(await box.inputValue(), '01 02 03 04 05 06 + 01 02');
    assert.equal(await offered(page).count(), 0);
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});
