// 对奖 at a draw number: the page shows what `betcalc --json ticket TICKET DRAW` prints for real
// tickets at draws of every edition (the 2009 boundary at 10014/10015, both 2026 pool tiers and
// one whose pool is unknown), reached by tapping balls and typing the number and by links; the
// rules bar shows the draw's edition and pool without a choice; a level without a known amount
// is named and no total shown; a slip answers with its lines and totals; the draw box offers
// the draws, latest first. Also the screenshot of 对奖 in yuan for the README.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { seriousFindings } from './support/accessibility.mjs';
import { betcalc } from './support/betcalc.mjs';
import { pagesAtOnce } from './support/concurrency.mjs';
import { count } from './support/display.mjs';
import { LEVEL_NAMES, drawOf, tapTicket, ticketFor } from './support/draws.mjs';
import { launch, openPage, readPanel, screenshotDir } from './support/page.mjs';
import { openTool } from './support/tabs.mjs';

const cases = [
  { draw: '07001', shape: 'compound', rules: '2007' },
  { draw: '10014', shape: 'first', rules: '2007' },
  { draw: '10015', shape: 'front', rules: '2009' },
  { draw: '14052', shape: 'rear', rules: '2014' },
  { draw: '19019', shape: 'mixed', rules: '2019', stake: ['--addon', '--multiple', '2'], link: '2019-addon-x2/' },
  { draw: '26095', shape: 'compound', rules: '2026', pool: false },
  { draw: '26015', shape: 'front', rules: '2026', pool: true, stake: ['--addon'], link: '2026-addon/' },
  { draw: '26114', shape: 'compound', rules: '2026', pool: null },
];

// The first draw of each edition, as betcalc --help lists them.
const firstDrawOf = (edition) => ({ 2007: '07001', 2009: '10015', 2014: '14052', 2019: '19019', 2026: '26014' })[edition];

const ticketLink = (prefix, notation, draw) =>
  `#${prefix ?? ''}ticket/${encodeURIComponent(notation)}/${encodeURIComponent(draw)}`;

// What the page must show for the ticket at the draw: betcalc's answer as the page writes it.
function expected(notation, draw, stake = []) {
  const { status, json } = betcalc(...stake, 'ticket', notation, draw);
  assert.equal(status, 0, JSON.stringify(json));
  const unknown = json.unknown_levels ?? [];
  const fields = {
    message: unknown.length
      ? `${unknown.map((level) => LEVEL_NAMES[level - 1]).join('、')}的单注奖金在开奖记录中没有公布，无法给出奖金总额。`
      : '',
    draw_number: json.draw_number, date: json.date, bet_type: json.bet_type, hit_type: json.hit_type,
    bets: count(json.bets), cost: count(json.cost),
    prize_yuan: json.prize_yuan === undefined ? undefined : count(json.prize_yuan),
    prize_after_tax: json.prize_after_tax === undefined ? undefined : count(json.prize_after_tax),
  };
  const yuan = (value) => (value === null ? '---' : `${count(value)}元`);
  const wins = json.wins.map((win) => [LEVEL_NAMES[win.level - 1], `${count(win.bets)}注`, yuan(win.yuan),
    ...(stake.includes('--addon') ? [yuan(win.addon_yuan)] : [])]);
  return { json, fields, wins };
}

async function shown(page) {
  const panel = await readPanel(page, 'ticket');
  const fields = Object.fromEntries(['message', 'draw_number', 'date', 'bet_type', 'hit_type', 'bets',
    'cost', 'prize_yuan', 'prize_after_tax'].map((key) => [key, panel[key]]));
  const wins = await page.locator('[data-form="ticket"] [data-field="wins"] tbody tr').evaluateAll((rows) =>
    rows.map((row) => [...row.cells].map((cell) => cell.textContent)));
  const bar = await page.evaluate(() => {
    const edition = document.querySelector('[data-rule="edition"]');
    const high = document.querySelector('[data-rule="high"]');
    return { edition: edition.value, editionFixed: edition.disabled, high: high.checked,
             highFixed: high.disabled };
  });
  return { fields, wins, bar };
}

async function expectAnswer(page, notation, what, { draw, rules, pool, stake }) {
  const want = expected(notation, draw, stake);
  const got = await shown(page);
  assert.deepEqual(got.fields, want.fields, `${what}: fields`);
  assert.deepEqual(got.wins, want.wins, `${what}: levels won`);
  assert.ok(want.wins.length > 0, `${what}: the ticket wins something`);
  assert.equal(want.json.rules, rules, `${what}: the draw's edition`);
  if (pool !== undefined) {
    assert.equal(want.json.pool_high, pool, `${what}: the draw's pool`);
  }
  assert.deepEqual(got.bar, { edition: rules, editionFixed: true, high: pool === true, highFixed: true },
                   `${what}: the rules bar`);
  const tier = { true: ' · 奖池8亿元以上', false: ' · 奖池不足8亿元', null: ' · 奖池金额未知', undefined: '' }[pool];
  const stakeWords = [...(stake?.includes('--addon') ? [' · 追加投注'] : []),
                      ...(stake?.includes('--multiple') ? [` · ${stake.at(-1)}倍`] : [])].join('');
  assert.equal(await page.locator('[data-form="ticket"] .answer [data-priced-by]').textContent(),
               `计奖规则：${rules}年版（${firstDrawOf(rules)}期起）${tier}${stakeWords}`,
               `${what}: priced by`);
  // Where an amount is unknown there is no total; where every amount is known, the total.
  assert.equal(got.fields.prize_yuan === undefined, (want.json.unknown_levels ?? []).length > 0, what);
}

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

describe('对奖 at a draw number of every edition', { concurrency: pagesAtOnce }, () => {
  for (const each of cases) {
    const draw = drawOf(each.draw);
    const ticket = ticketFor(each.shape, draw);
    test(`${each.draw} (${each.rules}${each.pool === true ? ' high pool' : ''}) ${each.shape}: tapped`, async () => {
      // The rules chosen before are the player's: the stake counts, the edition does not.
      const { page, problems, close } = await openPage(browser, `#${each.link ?? ''}compound/5/2`);
      try {
        await openTool(page, '对奖');
        await tapTicket(page, ticket);
        const box = page.getByLabel('本期开奖号码');
        await box.click();
        await box.pressSequentially(each.draw);
        await box.press('Enter');
        await expectAnswer(page, ticket.notation, 'tapped', each);
        // Back on a calculator the bar offers the player's own rules again.
        await openTool(page, '复式');
        assert.equal(await page.locator('[data-rule="edition"]').isDisabled(), false);
        assert.deepEqual(problems, []);
      } finally {
        await close();
      }
    });
    test(`${each.draw} ${each.shape}: by link`, async () => {
      const { page, problems, close } = await openPage(browser, ticketLink(each.link, ticket.notation, each.draw));
      try {
        await expectAnswer(page, ticket.notation, 'link', each);
        assert.deepEqual(problems, []);
      } finally {
        await close();
      }
    });
  }

  test('a draw number of seven digits or full-width digits reads as the five-digit one', async () => {
    const ticket = ticketFor('compound', drawOf('26095'));
    for (const typed of ['2026095', '２６０９５']) {
      const { page, problems, close } = await openPage(browser, ticketLink('', ticket.notation, typed));
      try {
        assert.deepEqual((await shown(page)).fields, expected(ticket.notation, '26095').fields);
        assert.deepEqual(problems, []);
      } finally {
        await close();
      }
    }
  });

  test('a draw found by its date reads as its number', async () => {
    const ticket = ticketFor('compound', drawOf('26095'));
    const { page, problems, close } = await openPage(browser, '#ticket');
    try {
      await page.getByLabel('投注号码（可粘贴）').fill(ticket.notation);
      const box = page.getByLabel('本期开奖号码');
      await box.fill('2026-08-22');
      await box.press('Enter');
      assert.equal(await box.inputValue(), '26095');
      assert.deepEqual((await shown(page)).fields, expected(ticket.notation, '26095').fields);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });

  test('digits that are no draw number are named in the page\'s words', async () => {
    for (const typed of ['2609', '260950']) {
      assert.equal(betcalc('ticket', '01 02 03 04 05 + 01 02', typed).status, 2);
      const { page, problems, close } = await openPage(browser, ticketLink('', '01 02 03 04 05 + 01 02', typed));
      try {
        assert.equal((await readPanel(page, 'ticket')).message, '期号应为5位数字（如26095）或7位数字（如2026095）。');
        assert.deepEqual(problems, []);
      } finally {
        await close();
      }
    }
  });

  test('a draw the history does not hold is named, in the page\'s words', async () => {
    const { json: latest } = betcalc('draw');
    const { page, problems, close } = await openPage(browser, ticketLink('', '01 02 03 04 05 + 01 02', '30001'));
    try {
      const panel = await readPanel(page, 'ticket');
      assert.equal(panel.message, `开奖记录中没有第30001期（记录从第07001期到第${latest.draw}期）`);
      assert.equal(panel.prize_yuan, undefined);
      assert.equal(await page.locator('[data-rule="edition"]').isDisabled(), false);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });
});

describe('对奖: a slip and the list of draws', () => {
  test('a slip at a draw number answers with each line and the totals in yuan', async () => {
    const draw = drawOf('26015');
    const slip = [ticketFor('first', draw).notation, ticketFor('mixed', draw).notation,
                  '01 02 03 04 05 + 01 02'].join('\n');
    const { page, problems, close } = await openPage(browser, '#ticket');
    try {
      const box = page.getByLabel('投注号码（可粘贴）');
      await box.fill(slip);
      await box.press('Enter');
      const drawBox = page.getByLabel('本期开奖号码');
      await drawBox.fill('26015');
      await drawBox.press('Enter');
      const { json } = betcalc('ticket', slip, '26015');
      const panel = await readPanel(page, 'ticket');
      assert.deepEqual([panel.message, panel.lines, panel.bets, panel.cost, panel.prize_yuan, panel.prize_after_tax],
                       ['', String(json.lines.length), count(json.bets), count(json.cost),
                        count(json.prize_yuan), count(json.prize_after_tax)]);
      const rows = await page.locator('[data-form="ticket"] [data-line]').evaluateAll((each) =>
        each.map((row) => [...row.cells].map((cell) => cell.textContent)));
      assert.deepEqual(rows, json.lines.map((line) => [line.ticket, `${count(line.bets)}注`, `${count(line.cost)}元`,
                                                       line.hit_type, `${count(line.prize_yuan)}元`]));
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });

  test('the draw box offers every draw, latest first, by number and date', async () => {
    const { json: latest } = betcalc('draw');
    const { json: first } = betcalc('draw', '07001');
    const { page, problems, close } = await openPage(browser, '#ticket');
    try {
      await page.getByLabel('本期开奖号码').focus();
      const list = await page.evaluate(() => {
        const box = document.querySelector('[data-ticket-input="draw"]');
        return [...box.list.options].map((option) => [option.value, option.label]);
      });
      const numbers = (json) => `${json.basic.map((n) => String(n).padStart(2, '0')).join(' ')} + ` +
        json.special.map((n) => String(n).padStart(2, '0')).join(' ');
      assert.deepEqual(list[0], [latest.draw, `${latest.date} ${numbers(latest)}`]);
      assert.deepEqual(list.at(-1), ['07001', `${first.date} ${numbers(first)}`]);
      assert.equal(new Set(list.map(([number]) => number)).size, list.length);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });

  test('no serious accessibility finding, and the phone screenshot in yuan for the README', async () => {
    const ticket = ticketFor('wide', drawOf('26095'));
    const { page, problems, close } = await openPage(browser, ticketLink('', ticket.notation, '26095'));
    try {
      assert.deepEqual((await seriousFindings(page)).findings, []);
      const { json } = betcalc('ticket', ticket.notation, '26095');
      assert.ok(json.prize_after_tax < json.prize_yuan, 'a prize that is taxed');
      await page.evaluate(() => document.querySelector('.draw-numbers').scrollIntoView({ block: 'start' }));
      await page.screenshot({ path: join(screenshotDir, 'web-ticket-yuan-phone.png') });
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });
});
