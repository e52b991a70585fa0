// 机选 and 定胆杀号 on the 对奖 grids and in the 选号 group, as a player uses them: tap balls into
// bankers (每注必选) and kept-out numbers (杀号), choose the shape, read how many lines the
// choice leaves, pick one line, five or ten; the picks fill the ticket box and are answered as a
// typed ticket is, the 历史 tab plays them too. What the page shows is held against betcalc and
// the count's formula.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { seriousFindings } from './support/accessibility.mjs';
import { betcalc } from './support/betcalc.mjs';
import { count } from './support/display.mjs';
import { launch, openPage, readPanel } from './support/page.mjs';
import { openTool } from './support/tabs.mjs';

const STATES = ['未选', '托码', '胆码', '杀号'];

// C(n, k), the test's own.
function binomial(n, k) {
  if (k < 0 || k > n) {
    return 0;
  }
  let result = 1;
  for (let i = 1; i <= k; ++i) {
    result = (result * (n - k + i)) / i;
  }
  return result;
}

// The lines a choice leaves: C(35−i−e, N−i)·C(12−i′−e′, M−i′).
const possible = ({ bb = [], bx = [], sb = [], sx = [], shape = [5, 2] }) =>
  binomial(35 - bb.length - bx.length, shape[0] - bb.length) *
  binomial(12 - sb.length - sx.length, shape[1] - sb.length);

async function tapTimes(page, zone, number, times) {
  for (let i = 0; i < times; ++i) {
    await page.click(`[data-ball="${zone}-${number}"]`);
  }
}

// Bankers (two taps) and kept-out numbers (three taps) of both zones.
async function choose(page, { bb = [], bx = [], sb = [], sx = [], shape }) {
  for (const [zone, bankers, out] of [['basic', bb, bx], ['special', sb, sx]]) {
    for (const n of bankers) {
      await tapTimes(page, zone, n, 2);
    }
    for (const n of out) {
      await tapTimes(page, zone, n, 3);
    }
  }
  if (shape) {
    await ticketPanel(page).getByLabel('前区个数').selectOption(String(shape[0]));
    await ticketPanel(page).getByLabel('后区个数').selectOption(String(shape[1]));
  }
}

const ballState = (page, name) => page.locator(`[data-ball="${name}"]`)
  .evaluate((ball) => [ball.getAttribute('aria-pressed'), ball.getAttribute('aria-label')]);

const ticketPanel = (page) => page.locator('[data-form="ticket"]');
const shownPossible = (page) => ticketPanel(page).locator('[data-field="pick_possible"]').textContent();
const pickedLines = (page) => ticketPanel(page).locator('[data-field="pick_line"]').allTextContents();
const ticketBox = (page) => page.getByLabel('投注号码（可粘贴）');

// The slip as 历史 lists it, once it lists that many lines.
async function historyLines(page, count) {
  const lines = page.locator('[data-form="history"] [data-history-ticket] li');
  await page.waitForFunction((n) =>
    document.querySelectorAll('[data-form="history"] [data-history-ticket] li').length === n, count);
  return lines.allTextContents();
}

// The numbers of a line in the notation "03 08 11 20 27 + 05 09", per zone.
function zonesOf(line) {
  const [basic, special] = line.split(' + ').map((zone) => zone.split(' ').map(Number));
  return { basic, special };
}

// Each line has the shape, holds every banker and no kept-out number, and no line comes twice.
function checkLines(lines, { bb = [], bx = [], sb = [], sx = [], shape = [5, 2] }) {
  assert.equal(new Set(lines).size, lines.length, 'no line twice');
  for (const line of lines) {
    assert.match(line, /^(\d\d )+\+( \d\d)+$/);
    const { basic, special } = zonesOf(line);
    assert.equal(basic.length, shape[0], line);
    assert.equal(special.length, shape[1], line);
    assert.deepEqual([...basic].sort((a, b) => a - b), basic, line);
    assert.equal(new Set(basic).size, basic.length, line);
    assert.ok(basic.every((n) => n >= 1 && n <= 35) && special.every((n) => n >= 1 && n <= 12), line);
    for (const n of bb) assert.ok(basic.includes(n), `${line} holds ${n}`);
    for (const n of sb) assert.ok(special.includes(n), `${line} holds + ${n}`);
    for (const n of bx) assert.ok(!basic.includes(n), `${line} lacks ${n}`);
    for (const n of sx) assert.ok(!special.includes(n), `${line} lacks + ${n}`);
  }
}

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

describe('picks: the fourth state of a ball', () => {
  test('taps and Space move a ball through 托码, 胆码, 杀号 and back; 杀号 is no part of the ticket', async () => {
    const { page, problems, close } = await openPage(browser, '#ticket');
    try {
      for (const [i, state] of [...STATES.slice(1), STATES[0]].entries()) {
        await page.click('[data-ball="basic-35"]');
        const [pressed, label] = await ballState(page, 'basic-35');
        assert.equal(label, `前区 35 ${state}`, `after ${i + 1} taps`);
        assert.equal(pressed, state === '未选' ? 'false' : 'true');
      }
      await page.locator('[data-ball="special-12"]').focus();
      for (const state of [...STATES.slice(1), STATES[0]]) {
        await page.keyboard.press('Space');
        assert.equal((await ballState(page, 'special-12'))[1], `后区 12 ${state}`);
      }
      await tapTimes(page, 'basic', 1, 3);
      await tapTimes(page, 'special', 12, 3);
      assert.equal(await ticketBox(page).inputValue(), '');
      // Typing a ticket keeps the numbers kept out that it does not take.
      await ticketBox(page).fill('02 03 04 05 06 + 11 12');
      await ticketBox(page).press('Enter');
      assert.equal((await ballState(page, 'basic-1'))[1], '前区 01 杀号');
      assert.equal((await ballState(page, 'special-12'))[1], '后区 12 托码');
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });
});

describe('picks: how many lines the choice leaves', () => {
  const choices = [
    { name: 'nothing chosen' },
    { name: 'bankers and kept-out numbers of both zones', bb: [3, 8], bx: [20, 21, 22], sb: [5], sx: [1] },
    { name: 'the ends of the zones', bb: [1, 35], bx: [2, 34], sb: [12], sx: [1, 11], shape: [7, 3] },
    { name: 'a compound shape beyond 32 bits of lines', shape: [17, 6] },
    { name: 'every basic number a banker', bb: [1, 2, 3, 4, 5], sb: [1], sx: [2, 3, 4, 5, 6, 7, 8, 9, 10] },
  ];
  for (const choice of choices) {
    test(choice.name, async () => {
      const { page, problems, close } = await openPage(browser, '#ticket');
      try {
        await choose(page, choice);
        const expected = possible(choice);
        assert.equal(await shownPossible(page), `还有${count(expected)}种选法`);
        const args = ['pick', '1', '--include', `${choice.bb?.join(' ') ?? ''} + ${choice.sb?.join(' ') ?? ''}`,
                      '--exclude', `${choice.bx?.join(' ') ?? ''} + ${choice.sx?.join(' ') ?? ''}`,
                      '--shape', (choice.shape ?? [5, 2]).join('+')];
        assert.equal(betcalc(...args).json.possible, expected);
        assert.deepEqual(problems, []);
      } finally {
        await close();
      }
    });
  }
});

describe('picks: 机选, 机选5注 and 机选10注', () => {
  test('机选 fills the ticket box with one line of the shape, answered as the typed line is', async () => {
    const choice = { bb: [1, 35], bx: [2, 3, 4], sb: [12], sx: [1], shape: [7, 3] };
    const { page, problems, close } = await openPage(browser, '#ticket');
    try {
      await choose(page, choice);
      await page.getByRole('button', { name: '机选', exact: true }).click();
      const lines = await pickedLines(page);
      assert.equal(lines.length, 1);
      checkLines(lines, choice);
      assert.equal(await ticketBox(page).inputValue(), lines[0]);
      const shown = await readPanel(page, 'ticket');
      const typed = betcalc('ticket', lines[0]).json;
      assert.equal(shown.message, '');
      assert.equal(shown.bets, String(typed.bets));
      assert.equal(shown.bets, String(binomial(7, 5) * binomial(3, 2)));
      assert.equal(shown.bet_type, typed.bet_type);
      // The grids show the line; the numbers kept out stay so.
      for (const n of zonesOf(lines[0]).basic) {
        assert.equal((await ballState(page, `basic-${n}`))[1], `前区 ${String(n).padStart(2, '0')} 托码`);
      }
      assert.equal((await ballState(page, 'basic-2'))[1], '前区 02 杀号');
      assert.equal((await ballState(page, 'special-1'))[1], '后区 01 杀号');
      // The link holds the pick: opened again, it is the same ticket.
      const again = await openPage(browser, shown.hash);
      try {
        assert.equal(await ticketBox(again.page).inputValue(), lines[0]);
      } finally {
        await again.close();
      }
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });

  for (const lines of [5, 10]) {
    test(`机选${lines}注 fills a slip of ${lines} different lines, which 历史 plays too`, async () => {
      const choice = { bb: [7], bx: [1, 2, 3, 4, 5, 6], sb: [], sx: [12] };
      const { page, problems, close } = await openPage(browser, '#ticket');
      try {
        await choose(page, choice);
        await page.getByRole('button', { name: `机选${lines}注` }).click();
        const picked = await pickedLines(page);
        assert.equal(picked.length, lines);
        checkLines(picked, choice);
        assert.equal(await ticketBox(page).inputValue(), picked.join('\n'));
        const shown = await readPanel(page, 'ticket');
        const slip = betcalc('ticket', picked.join('; ')).json;
        assert.equal(shown.lines, String(lines));
        assert.equal(shown.bets, String(slip.bets));
        assert.equal(shown.cost, String(slip.cost));
        await openTool(page, '历史');
        assert.deepEqual(await historyLines(page, picked.length), picked.map((line, i) => `第${i + 1}行 ${line}`));
        assert.deepEqual(problems, []);
      } finally {
        await close();
      }
    });
  }

  test('a choice that allows fewer lines is refused in betcalc\'s words, and nothing is picked', async () => {
    const { page, problems, close } = await openPage(browser, '#ticket');
    try {
      // Five bankers and one special banker with nine special numbers kept out: two lines.
      const choice = { bb: [1, 2, 3, 4, 5], sb: [1], sx: [2, 3, 4, 5, 6, 7, 8, 9, 10] };
      await choose(page, choice);
      assert.equal(await shownPossible(page), '还有2种选法');
      const before = await ticketBox(page).inputValue();
      await page.getByRole('button', { name: '机选5注' }).click();
      const refused = betcalc('pick', '5', '--include', '1 2 3 4 5 + 1', '--exclude', '+ 2 3 4 5 6 7 8 9 10');
      assert.equal(refused.status, 1);
      assert.equal((await readPanel(page, 'ticket')).message, refused.json.error);
      assert.equal(await ticketBox(page).inputValue(), before);
      assert.deepEqual(await pickedLines(page), []);
      // One line is still there to pick; the picked line then stands on the grids as a ticket.
      await page.getByRole('button', { name: '机选', exact: true }).click();
      const [line] = await pickedLines(page);
      checkLines([line], choice);
      assert.equal(await ticketBox(page).inputValue(), line);
      // Six bankers are more than the shape holds.
      await page.getByRole('button', { name: '清空' }).click();
      for (const n of [1, 2, 3, 4, 5, 6]) {
        await tapTimes(page, 'basic', n, 2);
      }
      await tapTimes(page, 'special', 1, 2);
      const over = betcalc('pick', '1', '--include', '1 2 3 4 5 6 + 1');
      assert.equal(over.status, 1);
      assert.equal(await ticketPanel(page).locator('[data-pick-message]').textContent(), over.json.error);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });

  test('a shape over the cap is refused with the calculators\' message', async () => {
    const { page, problems, close } = await openPage(browser, '#ticket');
    try {
      await choose(page, { shape: [18, 2] });
      assert.equal(await ticketPanel(page).locator('[data-pick-message]').textContent(), '');
      await page.getByRole('button', { name: '机选5注' }).click();
      const refused = betcalc('pick', '5', '--shape', '18+2');
      assert.equal(refused.status, 1);
      assert.equal((await readPanel(page, 'ticket')).message, refused.json.error);
      assert.equal(await ticketBox(page).inputValue(), '');
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });

  test('no serious accessibility finding with the pick controls and picked lines', async () => {
    const { page, problems, close } = await openPage(browser, '#ticket');
    try {
      await choose(page, { bb: [3], bx: [4] });
      await page.getByRole('button', { name: '机选10注' }).click();
      assert.deepEqual((await seriousFindings(page)).findings, []);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });
});

describe('picks: 机选 in the 选号 group', () => {
  const picker = (page) => page.locator('[data-form="pick"]');

  test('存入我的彩票 brings the picked lines to 我的\'s ticket box as one slip', async () => {
    const { page, problems, close } = await openPage(browser, '#pick');
    try {
      await picker(page).getByRole('button', { name: '机选5注' }).click();
      const lines = await picker(page).locator('[data-field="pick_line"]').allTextContents();
      assert.equal(lines.length, 5);
      await picker(page).getByRole('link', { name: '存入我的彩票' }).click();
      await page.waitForFunction(() => location.hash === '#mine');
      assert.equal(await page.locator('#mine-ticket-ticket').inputValue(), lines.join('; '));
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });

  test('定胆杀号 on its own grids: a tap makes a banker, a second keeps the number out, a third clears it', async () => {
    const { page, problems, close } = await openPage(browser, '#compound/5/2');
    try {
      await openTool(page, '机选');
      assert.equal(await page.evaluate(() => location.hash), '#pick');
      for (const state of ['胆码', '杀号', '未选']) {
        await page.click('[data-pick-ball="basic-1"]');
        assert.equal(await page.locator('[data-pick-ball="basic-1"]').getAttribute('aria-label'), `前区 01 ${state}`);
      }
      // The keys move along the grid; Space taps.
      await page.locator('[data-pick-ball="special-1"]').focus();
      await page.keyboard.press('End');
      await page.keyboard.press('Space');
      await page.keyboard.press('ArrowLeft');
      await page.keyboard.press('Space');
      await page.keyboard.press('Space');
      assert.equal(await page.locator('[data-pick-ball="special-12"]').getAttribute('aria-label'), '后区 12 胆码');
      assert.equal(await page.locator('[data-pick-ball="special-11"]').getAttribute('aria-label'), '后区 11 杀号');
      const choice = { sb: [12], sx: [11] };
      assert.equal(await picker(page).locator('[data-field="pick_possible"]').textContent(),
                   `还有${count(possible(choice))}种选法`);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });

  test('机选10注 of a compound shape becomes 对奖\'s ticket, answered there and in 历史', async () => {
    const choice = { bb: [1, 35], bx: [2, 3], sb: [], sx: [12], shape: [6, 2] };
    const { page, problems, close } = await openPage(browser, '#pick');
    try {
      for (const n of choice.bb) {
        await page.click(`[data-pick-ball="basic-${n}"]`);
      }
      for (const n of choice.bx) {
        await page.click(`[data-pick-ball="basic-${n}"]`);
        await page.click(`[data-pick-ball="basic-${n}"]`);
      }
      await page.click('[data-pick-ball="special-12"]');
      await page.click('[data-pick-ball="special-12"]');
      await picker(page).getByLabel('前区个数').selectOption('6');
      assert.equal(await picker(page).locator('[data-field="pick_possible"]').textContent(),
                   `还有${count(possible(choice))}种选法`);
      await picker(page).getByRole('button', { name: '机选10注' }).click();
      const lines = await picker(page).locator('[data-field="pick_line"]').allTextContents();
      assert.equal(lines.length, 10);
      checkLines(lines, choice);
      await page.getByRole('link', { name: '在对奖中查看这些号码' }).click();
      await page.waitForFunction(() => location.hash.startsWith('#ticket/'));
      assert.equal(await ticketBox(page).inputValue(), lines.join('\n'));
      const shown = await readPanel(page, 'ticket');
      const slip = betcalc('ticket', lines.join('; ')).json;
      assert.equal(shown.lines, '10');
      assert.equal(shown.bets, String(slip.bets));
      assert.equal(shown.bets, String(10 * binomial(6, 5)));
      await openTool(page, '历史');
      assert.deepEqual(await historyLines(page, lines.length), lines.map((line, i) => `第${i + 1}行 ${line}`));
      // Back in 选号, a pick the choice cannot give is refused in betcalc's words.
      await openTool(page, '机选');
      await picker(page).getByLabel('前区个数').selectOption('18');
      await picker(page).getByRole('button', { name: '机选5注' }).click();
      const refused = betcalc('pick', '5', '--include', '1 35', '--exclude', '2 3 + 12', '--shape', '18+2');
      assert.equal(refused.status, 1);
      assert.equal(await picker(page).locator('[data-field="message"]').textContent(), refused.json.error);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });
});
