// 历史: the 对奖 tab's ticket played in every draw of a stretch; the page shows what `betcalc
// --json history TICKET [--from] [--to]` prints, reached by a link and by tapping the ticket and
// typing the stretch; the chart's totals are the numbers beside it; each winning draw opens 对奖
// at that draw; a stretch the history cannot give is named in the page's words. Also the phone
// screenshot for the README.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { seriousFindings } from './support/accessibility.mjs';
import { betcalc } from './support/betcalc.mjs';
import { count } from './support/display.mjs';
import { LEVEL_NAMES, drawOf, tapTicket, ticketFor } from './support/draws.mjs';
import { launch, openPage, readPanel, screenshotDir } from './support/page.mjs';
import { settled } from './support/work.mjs';

const historyLink = (prefix, notation, range = []) =>
  `#${prefix}history/${[notation, ...range].map(encodeURIComponent).join('/')}`;

// Tickets over the whole history and over stretches across the editions' boundaries.
const cases = [
  { name: 'a 6+2 compound, every draw', ticket: '03 08 15 22 27 31 + 04 09', range: [] },
  { name: 'a mixed ticket across 2009', ticket: '01 | 02 03 04 05 06 + 01 | 02 03', range: ['09001', '10100'] },
  { name: 'a front ticket over 2026, both pool tiers', ticket: '07 | 12 18 23 29 33 + 04 11', range: ['26001', '26133'],
    prefix: '2019-addon-x3/', stake: ['--addon', '--multiple', '3'] },
  { name: 'a stretch from a draw on', ticket: '05 10 15 20 25 30 35 + 02 07', range: ['19019'] },
  { name: 'a slip of three lines into the draws without pools', range: ['25100', '26133'],
    ticket: '03 08 15 22 27 + 04 09; 01 | 03 15 22 28 30 + 05 12; 01 02 03 04 05 06 + 01 02' },
];

const rangeOptions = ([from, to]) => [...(from ? ['--from', from] : []), ...(to ? ['--to', to] : [])];

// A slip's lines as betcalc reads them, each shown with its number.
function slipLines(notation) {
  return betcalc('ticket', notation).json.lines?.map((line, i) => `第${i + 1}行 ${line.ticket}`) ?? [notation];
}

// What the page shows a win hit: a slip's winning lines by number, a ticket's hit type.
const hits = (win) => (win.lines ? win.lines.map(({ line, hit_type: hit }) => `第${line}行 ${hit}`).join('')
  : win.hit_type);

// A win the history has no amount for. Where only the draw's pool tier is unknown and the
// levels won are fixed, betcalc prices the draw's numbers under its edition at either tier: the
// page gives both amounts and calls no fixed prize unpublished. Otherwise the levels unknown.
function unknownPrize(notation, win, stake) {
  const at = betcalc(...stake, 'ticket', notation, win.draw).json;
  const draw = at.lines?.[0] ?? at;
  const tiers = [[], ['--pool-high']].map((tier) =>
    betcalc(...stake, '--rules', draw.rules, ...tier, 'ticket', notation, draw.draw));
  if (draw.pool_high === null && tiers.every(({ status, json }) => status === 0 && /^\d+$/.test(json.prize))) {
    const [low, high] = tiers.map(({ json }) => `${count(json.prize)}元`);
    return `${low === high ? low : `${low}或${high}`}（当期奖池未公布）`;
  }
  return `---（${win.unknown_levels.map((level) => LEVEL_NAMES[level - 1]).join('、')}奖金未公布）`;
}

function expected(notation, range, stake = []) {
  const { status, json } = betcalc(...stake, 'history', notation, ...rangeOptions(range));
  assert.equal(status, 0, JSON.stringify(json));
  return {
    json,
    lines: slipLines(notation),
    fields: {
      message: '', history_draws: count(json.draws), history_cost: count(json.cost),
      history_won: count(json.won), history_net: json.net < 0 ? `-${count(-json.net)}` : count(json.net),
      history_winning_draws: count(json.winning_draws),
      history_best: json.best ? `第${json.best.draw}期 ${count(json.best.yuan)}元` : '---',
    },
    wins: json.wins.map((win) => [win.draw, win.date, hits(win),
      win.prize_yuan === null
      ? unknownPrize(notation, win, stake) : `${count(win.prize_yuan)}元`]),
    levels: json.levels.map((each) => [`${each.rules}年版`, LEVEL_NAMES[each.level - 1],
                                       `${count(each.draws)}期`, `${count(each.bets)}注`]),
  };
}

async function shown(page) {
  await settled(page);
  // The winning draws come a hundred at a time, as the player asks for more.
  const more = page.locator('[data-form="history"] [data-history-more]');
  while (await more.isVisible()) {
    await more.click();
  }
  const panel = await readPanel(page, 'history');
  const fields = Object.fromEntries(['message', 'history_draws', 'history_cost', 'history_won',
    'history_net', 'history_winning_draws', 'history_best'].map((key) => [key, panel[key]]));
  const rows = (field) => page.locator(`[data-form="history"] [data-field="${field}"] tbody tr`)
    .evaluateAll((list) => list.map((row) => [...row.cells].map((cell) => cell.textContent)));
  const chart = await page.locator('[data-form="history"] [data-history-chart]').evaluate((figure) => ({
    cost: figure.querySelector('polyline.cost').dataset.total,
    won: figure.querySelector('polyline.won').dataset.total,
    caption: figure.querySelector('figcaption').textContent,
    label: figure.querySelector('svg').getAttribute('aria-label'),
    // Where each line ends, in the chart's own units: both start at nothing.
    ends: [...figure.querySelectorAll('polyline')].map((line) => line.points.length),
  }));
  const lines = await page.locator('[data-form="history"] [data-history-ticket] li').allTextContents();
  const notes = await page.locator('[data-form="history"]').evaluate((panel) => ({
    unknown: panel.querySelector('[data-history-unknown]').textContent,
    amounts: panel.querySelector('[data-history-note]').textContent,
  }));
  return { fields, lines, notes, wins: await rows('history_wins'), levels: await rows('history_levels'), chart };
}

async function expectHistory(page, notation, range, stake, what) {
  const want = expected(notation, range, stake);
  const got = await shown(page);
  assert.deepEqual(got.fields, want.fields, `${what}: totals`);
  assert.deepEqual(got.lines, want.lines, `${what}: the ticket line by line`);
  // Yuan of past draws are said once to be the announced amounts before tax, without promotions.
  assert.equal(got.notes.amounts, want.json.wins.length ? '奖金为开奖公告的每注奖金，税前，不含派奖。' : '');
  // Wins left out of the total are named, and a fixed prize is never called unpublished.
  const tierOnly = want.wins.filter((row) => row[3].endsWith('（当期奖池未公布）')).length;
  assert.equal(got.notes.unknown.includes(`另有${count(want.json.unknown_wins)}期`), want.json.unknown_wins > 0);
  assert.equal(got.notes.unknown.includes('奖池未公布'), tierOnly > 0, `${what}: ${got.notes.unknown}`);
  assert.equal(got.notes.unknown.includes('奖金未公布的奖级'), want.json.unknown_wins > tierOnly,
               `${what}: ${got.notes.unknown}`);
  assert.deepEqual(got.wins, want.wins, `${what}: winning draws`);
  assert.deepEqual(got.levels, want.levels, `${what}: levels`);
  // The chart adds up what it draws; its totals are the ones beside it.
  assert.equal(count(got.chart.cost), got.fields.history_cost, `${what}: chart cost`);
  assert.equal(count(got.chart.won), got.fields.history_won, `${what}: chart won`);
  const text = `累计投入${got.fields.history_cost}元，累计中奖${got.fields.history_won}元`;
  assert.equal(got.chart.label, text);
  assert.equal(got.chart.caption.replaceAll(' ', ''), text);
  assert.ok(want.json.winning_draws > 0, `${what}: the ticket wins somewhere`);
  return want;
}

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

describe('历史 as betcalc history gives it', () => {
  for (const each of cases) {
    test(`${each.name}: by link`, async () => {
      const { page, problems, close } = await openPage(browser, historyLink(each.prefix ?? '', each.ticket, each.range));
      try {
        await expectHistory(page, each.ticket, each.range, each.stake, each.name);
        // The bar offers no edition: each draw is priced by its own.
        assert.equal(await page.locator('[data-rule="edition"]').isVisible(), false);
        assert.deepEqual(problems, []);
      } finally {
        await close();
      }
    });
  }

  test('tapped on 对奖, the stretch typed on 历史, and a winning draw opens 对奖 at it', async () => {
    const ticket = ticketFor('compound', drawOf('26095'));
    const { page, problems, close } = await openPage(browser, '#ticket');
    try {
      await tapTicket(page, ticket);
      await page.getByRole('tab', { name: '历史' }).click();
      const whole = await expectHistory(page, ticket.notation, [], [], 'whole');
      for (const [label, text] of [['从第几期起', '26001'], ['到第几期止', betcalc('draw', '26100').json.date]]) {
        const box = page.getByLabel(label);
        await box.fill(text);
        await box.press('Enter');
      }
      const stretch = await expectHistory(page, ticket.notation, ['26001', '26100'], [], 'stretch');
      assert.ok(stretch.json.draws < whole.json.draws);
      assert.equal(new URL(page.url()).hash, historyLink('', ticket.notation, ['26001', '26100']));
      await page.locator('[data-form="history"] a[href$="/26095"]').click();
      assert.equal(await page.locator('[data-form="ticket"]').isVisible(), true);
      const { json } = betcalc('ticket', ticket.notation, '26095');
      const answer = await readPanel(page, 'ticket');
      assert.deepEqual([answer.draw_number, answer.prize_yuan], ['26095', count(json.prize_yuan)]);
      // Back returns to the history.
      await page.goBack();
      assert.equal(await page.locator('[data-form="history"]').isVisible(), true);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });

  test('a stretch the history cannot give is named in the page\'s words', async () => {
    const ticket = '03 08 15 22 27 31 + 04 09';
    const { json: latest } = betcalc('draw');
    for (const [range, message] of [
      [['30001'], `开奖记录中没有第30001期（记录从第07001期到第${latest.draw}期）`],
      [['26100', '26090'], '起始期号晚于截止期号，请重新填写。'],
      [['x'], `开奖记录中没有第x期（记录从第07001期到第${latest.draw}期）`],
    ]) {
      const { page, problems, close } = await openPage(browser, historyLink('', ticket, range));
      try {
        const panel = await readPanel(page, 'history');
        assert.equal(panel.message, message);
        assert.equal(panel.history_draws, '');
        assert.deepEqual(problems, []);
      } finally {
        await close();
      }
    }
    const { page, problems, close } = await openPage(browser, '#history');
    try {
      assert.equal((await readPanel(page, 'history')).message, '请先在「对奖」页选出或粘贴投注号码。');
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });

  test('a ticket betcalc refuses is named in the game\'s words, or the page\'s, never in English', async () => {
    const unread = '03 08 15 22 27 + 04 09; 01 02 x + 01 02';
    const refused = '01 02 03 04 + 01 02';
    const cases = [
      // The reader's and the game's own words, as betcalc gives them.
      [unread, betcalc('history', unread).json.error],
      [refused, betcalc('history', refused).json.error],
      // Taken by betcalc for an option: nothing of it reads.
      ['--03 08 15 22 27 + 04 09', '所填的内容无法读出，请检查后重新填写。'],
    ];
    assert.match(cases[0][1], /^第2行：/);
    assert.match(cases[1][1], /前区号码只有4个/);
    assert.match(betcalc('history', cases[2][0]).json.error, /^unknown option/);
    for (const [ticket, message] of cases) {
      const { page, problems, close } = await openPage(browser, historyLink('', ticket, ['26090', '26100']));
      try {
        await settled(page);
        const panel = await readPanel(page, 'history');
        assert.equal(panel.message, message, ticket);
        assert.equal(panel.history_draws, '');
        assert.deepEqual(problems, []);
      } finally {
        await close();
      }
    }
  });

  test('no serious accessibility finding, and the phone screenshot for the README', async () => {
    const { page, problems, close } = await openPage(browser,
      historyLink('', '01 | 02 03 04 05 06 + 01 | 02 03', ['09001', '10100']));
    try {
      await settled(page);
      assert.deepEqual((await seriousFindings(page)).findings, []);
      await page.evaluate(() => document.querySelector('[data-form="history"] .answer').scrollIntoView({ block: 'start' }));
      await page.screenshot({ path: join(screenshotDir, 'web-history-phone.png') });
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });
});
