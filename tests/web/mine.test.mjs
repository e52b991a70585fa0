// The 我的 tab as a player uses it: newer draws typed in or read from a file, and carried draws
// completed, checked as betcalc checks a history file and kept on the device; tickets kept with
// their totals as `betcalc history` gives them and each winning draw as `betcalc --json ticket
// TICKET DRAW` gives it over the same history (the carried file plus the added rows, through
// --draws). Also the tab's quality gates. What is
// kept across a reload is tried on the site served over HTTP: a page opened from disk has an
// opaque origin, whose storage Chromium may start afresh when a reload changes its process.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { seriousFindings } from './support/accessibility.mjs';
import { betcalc } from './support/betcalc.mjs';
import { launch, openPage, pageUrl, readPanel, ready, watchConsole } from './support/page.mjs';
import {
  addDraw, betcalcOver, betcalcWith, carriedText, draw26134, draw26135, expectedRow, expectedTotals, header,
  keepAndAnswer, keepTicket, message, newerDraws, readTickets, rowOf, winningRows,
} from './support/mine.mjs';
import { serveSite } from './support/site.mjs';

let browser;
let site;
before(async () => {
  browser = await launch();
  site = await serveSite();
});
after(async () => {
  await browser?.close();
  await site?.stop();
});

// The site's page at `hash`, watched for errors like the page from disk.
async function openSite(hash) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
  const page = await context.newPage();
  const problems = watchConsole(page);
  await page.goto(`${site.origin}/${hash}`);
  await ready(page);
  return { page, problems, close: () => context.close() };
}

async function reload(page) {
  await page.reload();
  await ready(page);
}

// The draw numbers of the carried history from `from` to `to`.
function carriedDraws(from, to) {
  return carriedText.split('\n').slice(1).map((line) => line.split(',')[0])
    .filter((number) => number >= from && number <= to);
}

describe('newer draws', () => {
  test('an added draw is kept across a reload, answers a kept ticket, and goes when removed', async () => {
    const { page, problems, close } = await openSite('#mine');
    try {
      assert.match(await page.locator('[data-carried]').textContent(), /第26133期（2026-11-21）/);
      await addDraw(page, draw26134.values);
      assert.equal(await message(page, 'draws'), '已加入第26134期');
      assert.deepEqual(await newerDraws(page), ['26134']);
      assert.match(await page.locator('[data-newer-draw="26134"]').textContent(), /2026-11-23.*03 07 22 28 33 \+ 01 12/);
      // The form is empty again, and stays so on a reload.
      assert.equal(await page.locator('#mine-draw-draw').inputValue(), '');

      const kept = { name: '守号', ticket: '03 07 22 28 33 + 01 11', from: '26132', to: '26135',
                     addOn: true, multiple: '2' };
      await keepTicket(page, kept);
      assert.equal(await message(page, 'tickets'), '已保存“守号”');
      const want = ['26132', '26133', '26134'].map((draw) => expectedRow(betcalcWith(
        [draw26134.row], '--addon', '--multiple', '2', 'ticket', kept.ticket, draw).json));
      // 26134 won the second prize with the add-on: 150000 and 120000, twice.
      assert.equal(want[2].prize_yuan, '540,000元');
      // The row the page keeps is the one betcalc read.
      assert.deepEqual(await page.evaluate(() => JSON.parse(localStorage.getItem('betquery.newer-draws'))),
                       [draw26134.row]);
      const totals = (rows, to) => expectedTotals(betcalcWith(rows, '--addon', '--multiple', '2', 'history',
                                                              kept.ticket, '--from', '26132', '--to', to).json);
      // Of the draws bought for, only 26134 won: the card lists it alone, and the totals count all three.
      assert.deepEqual(winningRows((...args) => betcalcWith([draw26134.row], ...args), ['--addon', '--multiple', '2'],
                                   kept.ticket, '26132', '26134'), [want[2]]);
      assert.deepEqual([want[0].prize_yuan, want[1].prize_yuan], ['0元', '0元']);
      const shown = [{ name: '守号', rows: [want[2]], waiting: '26135', totals: totals([draw26134.row], '26134') }];
      assert.match(shown[0].totals, /^已开奖3期：投入18元，中奖540,000元，净赚539,982元。$/);
      assert.deepEqual(await readTickets(page), shown);

      await reload(page);
      assert.deepEqual(await newerDraws(page), ['26134']);
      assert.deepEqual(await readTickets(page), shown);

      // Removed: the ticket waits for 26134 again, after a reload as well.
      await page.getByRole('button', { name: '删除第26134期' }).click();
      assert.deepEqual(await newerDraws(page), []);
      const without = [{ name: '守号', rows: [], waiting: '26134', totals: totals([], '26133') }];
      assert.deepEqual(await readTickets(page), without);
      await reload(page);
      assert.deepEqual(await newerDraws(page), []);
      assert.deepEqual(await readTickets(page), without);
      assert.equal((await betcalc('ticket', kept.ticket, '26134')).status, 2);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });

  test('an added draw answers 对奖 by its number and joins the draws the draw box offers', async () => {
    const { page, problems, close } = await openSite('#ticket');
    const offered = async () => {
      await page.locator('[data-form="ticket"] [data-ticket-input="draw"]').focus();
      return page.locator('#draw-list option').evaluateAll((options) =>
        options.slice(0, 2).map((option) => option.value));
    };
    try {
      assert.deepEqual(await offered(), ['26133', '26132']);
      await page.evaluate(() => { location.hash = '#mine'; });
      await addDraw(page, draw26134.values);
      assert.equal(await message(page, 'draws'), '已加入第26134期');
      const ticket = '03 07 22 28 33 + 01 11';
      await page.evaluate((hash) => { location.hash = hash; },
                          `#ticket/${encodeURIComponent(ticket)}/26134`);
      await page.waitForFunction(() =>
        document.querySelector('[data-form="ticket"] [data-field="draw_number"]')?.textContent === '26134');
      const want = betcalcWith([draw26134.row], 'ticket', ticket, '26134').json;
      assert.equal(want.prize_yuan, 150000);
      const shown = await readPanel(page, 'ticket');
      const digits = (yuan) => Number(yuan).toLocaleString('zh-CN');
      assert.equal(shown.prize_yuan, digits(want.prize_yuan));
      assert.equal(shown.prize_after_tax, digits(want.prize_after_tax));
      assert.deepEqual(await offered(), ['26134', '26133']);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });

  test('nothing half typed is lost on a reload', async () => {
    const { page, problems, close } = await openSite('#mine');
    try {
      await page.locator('#mine-draw-draw').fill('26134');
      await page.locator('#mine-draw-basic').fill('03 07 2');
      await page.locator('[data-mine-form="draw"] summary').click();
      await page.locator('#mine-draw-y1').fill('800');
      await page.locator('#mine-ticket-name').fill('半张');
      await page.locator('#mine-ticket-addon').check();
      await page.waitForFunction(() => JSON.parse(localStorage.getItem('betquery.mine-typed'))?.ticket?.addOn);
      await reload(page);
      assert.equal(await page.locator('#mine-draw-draw').inputValue(), '26134');
      assert.equal(await page.locator('#mine-draw-basic').inputValue(), '03 07 2');
      assert.equal(await page.locator('#mine-draw-y1').inputValue(), '800');
      assert.equal(await page.locator('#mine-ticket-name').inputValue(), '半张');
      assert.equal(await page.locator('#mine-ticket-addon').isChecked(), true);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });

  test('a device that keeps nothing still takes the draw, and says it is not kept', async () => {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
    await context.addInitScript(() => {
      Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
    });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    try {
      await page.goto(`${pageUrl}#mine`);
      await ready(page);
      await addDraw(page, draw26134.values);
      // Said as a refusal is, not as something done, and the draw is marked as only here.
      const notKept = '未能保存在本机（本机存储已满或不允许保存），只在本页有效，关闭本页后不再保留';
      assert.equal(await message(page, 'draws'), `第26134期${notKept}`);
      assert.equal(await page.locator('[data-message="draws"]').evaluate((node) => node.classList.contains('done')), false);
      assert.deepEqual(await newerDraws(page), ['26134']);
      assert.equal(await page.locator('[data-newer-draw="26134"][data-only-here]').count(), 1);
      await keepTicket(page, { name: '甲', ticket: '03 07 22 28 33 + 01 12', from: '26134', to: '26134' });
      assert.equal(await message(page, 'tickets'), `“甲”${notKept}`);
      assert.equal(await page.locator('[data-my-ticket][data-only-here]').count(), 1);
      assert.deepEqual((await readTickets(page))[0].rows,
                       [expectedRow(betcalcWith([draw26134.row], 'ticket', '03 07 22 28 33 + 01 12', '26134').json)]);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  test('a carried draw announced in part is completed, checked as a newer one, and prices its wins', async () => {
    const carriedRow = (draw) => carriedText.split('\n').find((line) => line.startsWith(`${draw},`));
    // 26133 is carried with its day and numbers only.
    assert.equal(carriedRow('26133'), '26133,2026-11-21,10,11,25,30,32,09,10,,,,,,,,,,,,,,,,,,,,,,,,,,');
    const [draw, date, f1, f2, f3, f4, f5, b1, b2] = carriedRow('26133').split(',');
    const completed = rowOf({ draw, date, f1, f2, f3, f4, f5, b1, b2, pool: '900000000', c2: '3', y2: '250000' });
    const withCompleted = (...rows) => carriedText.replace(carriedRow('26133'), completed) +
      rows.map((row) => `${row}\n`).join('');
    const ticket = { name: '守号', ticket: '10 11 25 30 32 + 09 01', from: '26133', to: '26134' };
    const { page, problems, close } = await openSite('#mine');
    try {
      await keepTicket(page, ticket);
      assert.equal((await readTickets(page))[0].rows[0].prize_yuan, '二等奖金额未公布');
      // Only the number and what the announcement lacks are typed.
      await addDraw(page, { draw: '26133', pool: '900,000,000', c2: '3', y2: '250000' });
      assert.equal(await message(page, 'draws'), '已补全第26133期');
      assert.deepEqual(await page.evaluate(() => JSON.parse(localStorage.getItem('betquery.newer-draws'))), [completed]);
      assert.equal(await page.locator('[data-completed-draw="26133"]').count(), 1);
      const won = betcalcOver(withCompleted(), 'ticket', ticket.ticket, '26133').json;
      assert.equal(won.prize_yuan, 250000);
      assert.deepEqual((await readTickets(page))[0].rows, [expectedRow(won)]);

      const refusals = [
        [{ draw: '26133', y2: '1' }, '第26133期已补全过，如需改动请先删除'],
        [{ draw: '26095', pool: '1' }, '第26095期的公告本页已有，没有可补全的'],
        [{ draw: '26120', y1: '8百万' }, '一等奖单注奖金“8百万”不是整数（不知道可不填）'],
        [{ draw: '26120', date: '2026-10-21', basic: '01 02 03 04 05', special: '01 02', y1: '1' },
         '第26120期的日期或号码与本页已有的开奖不同'],
      ];
      for (const [values, said] of refusals) {
        await addDraw(page, values);
        assert.equal(await message(page, 'draws'), said, values.draw);
        assert.deepEqual(await page.evaluate(() => JSON.parse(localStorage.getItem('betquery.newer-draws'))), [completed]);
        await page.locator('[data-mine-form="draw"]').evaluate((form) => form.reset());
      }

      // A newer draw follows the completed one, answered as betcalc answers the file with both.
      await addDraw(page, draw26134.values);
      assert.equal(await message(page, 'draws'), '已加入第26134期');
      const rows = (await readTickets(page))[0].rows;
      assert.deepEqual(rows, winningRows((...args) => betcalcOver(withCompleted(draw26134.row), ...args), [],
                                         ticket.ticket, '26133', '26134'));
      await reload(page);
      assert.deepEqual((await readTickets(page))[0].rows, rows);
      await page.getByRole('button', { name: '删除第26133期的补全' }).click();
      assert.equal(await message(page, 'draws'), '已删除第26133期的补全');
      assert.deepEqual(await newerDraws(page), ['26134']);
      assert.equal((await readTickets(page))[0].rows[0].prize_yuan, '二等奖金额未公布');
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });

  test('the form reads numbers as the ticket boxes do: full-width, or two digits each without blanks', async () => {
    const cases = [
      { draw: '２０２６１３４', basic: '０３０７２２２８３３', special: '０１１２' },
      { draw: '26134', basic: '0307222833', special: '0112' },
      { draw: '26134', basic: '3、7、22、28、33', special: '1 12' },
    ];
    const { page, problems, close } = await openPage(browser, '#mine');
    try {
      for (const values of cases) {
        await addDraw(page, { ...values, date: '2026-11-23' });
        assert.equal(await message(page, 'draws'), '已加入第26134期', values.basic);
        assert.deepEqual(await page.evaluate(() => JSON.parse(localStorage.getItem('betquery.newer-draws'))),
                         [draw26134.row.split(',').slice(0, 9).concat(Array(26).fill('')).join(',')], values.basic);
        await page.getByRole('button', { name: '删除第26134期' }).click();
      }
      // Nine digits are no five numbers of two: the form counts what it was given.
      await addDraw(page, { draw: '26134', date: '2026-11-23', basic: '030722283', special: '0112' });
      assert.equal(await message(page, 'draws'), '前区应填5个号码，现在是1个');
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });

  test('a bad draw is refused with what is wrong, the box marked, nothing added', async () => {
    const spoiled = (changes) => ({ ...draw26135.values, draw: '26134', date: '2026-11-23', ...changes });
    const cases = [
      { name: 'a gap in the numbering', values: spoiled({ draw: '26135' }), field: 'draw',
        message: '第26133期之后应是第26134期，不是第26135期：中间缺了开奖' },
      { name: 'a date before the last', values: spoiled({ date: '2026-11-20' }), field: 'date',
        message: '开奖日期2026-11-20不在上一期（第26133期，2026-11-21）之后' },
      { name: 'a number twice', values: spoiled({ basic: '03 03 22 28 33' }), field: 'basic',
        message: '前区号码03重复' },
      { name: 'a number out of range', values: spoiled({ special: '01 13' }), field: 'special',
        message: '后区第2个号码13不在01至12之间' },
      { name: 'a bad amount', values: spoiled({ y1: '800万' }), field: 'y1',
        message: '一等奖单注奖金“800万”不是整数（不知道可不填）' },
      { name: 'four numbers', values: spoiled({ basic: '03 07 22 28' }), field: 'basic',
        message: '前区应填5个号码，现在是4个' },
      { name: 'no date', values: spoiled({ date: '' }), field: 'date', message: '请填写开奖日期' },
    ];
    const { page, problems, close } = await openPage(browser, '#mine');
    try {
      for (const { name, values, field, message: text } of cases) {
        await addDraw(page, values);
        assert.equal(await message(page, 'draws'), text, name);
        assert.equal(await page.locator(`#mine-draw-${field}`).getAttribute('aria-invalid'), 'true', name);
        assert.deepEqual(await newerDraws(page), [], name);
        assert.equal(await page.evaluate(() => localStorage.getItem('betquery.newer-draws')), null, name);
      }
      // betcalc refuses the same rows.
      const gap = betcalcWith([draw26135.row], 'draw');
      assert.equal(gap.status, 2);
      assert.match(gap.json.error, /draw 26135 follows 26133/);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });

  test('a newer draws file is read as betcalc reads it, and a bad one refused with its line', async () => {
    const { page, problems, close } = await openSite('#mine');
    try {
      const open = async (name, text) => {
        await page.locator('#mine-file').setInputFiles({ name, mimeType: 'text/csv', buffer: Buffer.from(text) });
        await page.waitForFunction(() => document.querySelector('[data-message="draws"]').textContent !== '');
        const said = await message(page, 'draws');
        await page.evaluate(() => { document.querySelector('[data-message="draws"]').textContent = ''; });
        return said;
      };
      const refused = [
        ['no header', `${draw26134.row}\n`, '文件x.csv第1行：第一行不是开奖文件的表头（draw,date,f1,…），请打开与本页开奖数据同样格式的文件'],
        ['a gap', `${header}\n${draw26135.row}\n`, '文件x.csv第2行：第26133期之后应是第26134期，不是第26135期：中间缺了开奖'],
        ['a bad amount on the second row', `${header}\n${draw26134.row}\n${draw26135.row.replace('06,07,', '06,07,12万')}\n`,
         '文件x.csv第3行：销售额“12万”不是整数（不知道可不填）'],
        ['a carried draw with other numbers', carriedText.replace('26095,2026-08-22,04,', '26095,2026-08-22,03,'),
         `文件x.csv第${carriedText.split('\n').findIndex((line) => line.startsWith('26095,')) + 1}行：第26095期的日期或号码与本页已有的开奖不同`],
      ];
      for (const [name, text, said] of refused) {
        assert.equal(await open('x.csv', text), said, name);
        assert.deepEqual(await newerDraws(page), [], name);
      }
      // A newer copy of the whole file adds its newer draws.
      const newer = `${carriedText}${draw26134.row}\n${draw26135.row}\n`;
      assert.equal(await open('draws.csv', newer), '已从文件draws.csv加入2期');
      assert.deepEqual(await newerDraws(page), ['26134', '26135']);
      assert.deepEqual(await page.evaluate(() => JSON.parse(localStorage.getItem('betquery.newer-draws'))),
                       [draw26134.row, draw26135.row]);
      // An older file adds nothing and leaves the draws as they were.
      assert.equal(await open('old.csv', carriedText), '文件old.csv中没有比本页更新的开奖');
      assert.deepEqual(await newerDraws(page), ['26134', '26135']);
      await reload(page);
      assert.deepEqual(await newerDraws(page), ['26134', '26135']);
      // Removing the first removes the one after it, which would no longer follow.
      await page.getByRole('button', { name: '删除第26134期及之后加入的各期' }).click();
      assert.deepEqual(await newerDraws(page), []);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });
});

describe('my tickets', () => {
  test('kept tickets list their result in every draw bought for, across a new year', async () => {
    const { page, problems, close } = await openPage(browser, '#mine');
    try {
      const tickets = [
        { name: '跨年', ticket: '01 | 02 03 04 05 06 + 01 02', from: '25148', to: '2026003' },
        { name: '复式', ticket: '3 8 15 22 27 31 + 4 9', from: '26095', to: '26095', multiple: '3' },
        { name: '混合', ticket: '01 02 | 03 04 05 06 07 + 01 | 02 03', from: '19017', to: '19021', addOn: true },
        // 26133's second prize has no announced amount in the carried history.
        { name: '未公布', ticket: '10 11 25 30 32 + 09 01', from: '26130', to: '26133' },
      ];
      for (const ticket of tickets) {
        await keepTicket(page, ticket);
        assert.equal(await message(page, 'tickets'), `已保存“${ticket.name}”`);
      }
      const optionsOf = ({ addOn, multiple }) => [...(addOn ? ['--addon'] : []), ...(multiple ? ['--multiple', multiple] : [])];
      const shown = await readTickets(page);
      assert.deepEqual(shown.map((each) => each.name), ['跨年', '复式', '混合', '未公布']);
      assert.equal(shown[3].rows.at(-1).prize_yuan, '二等奖金额未公布');
      assert.match(shown[3].totals, /；另有1次中奖的金额未公布，未计入。$/);
      // Over the new year: the three last draws of 2025 and the three first of 2026.
      assert.deepEqual(carriedDraws('25148', '26003'), ['25148', '25149', '25150', '26001', '26002', '26003']);
      assert.match(shown[0].totals, /^已开奖6期：投入/);
      tickets.forEach((ticket, i) => {
        const to = ticket.to.replace(/^20/, '');
        assert.deepEqual(shown[i].rows, winningRows(betcalc, optionsOf(ticket), ticket.ticket, ticket.from, to), ticket.name);
        assert.equal(shown[i].waiting, null);
        assert.equal(shown[i].totals, expectedTotals(betcalc(...optionsOf(ticket), 'history', ticket.ticket, '--from',
                                                             ticket.from, '--to', to).json));
      });
      // Removing one keeps the others.
      await page.getByRole('button', { name: '删除复式' }).click();
      assert.deepEqual((await readTickets(page)).map((each) => each.name), ['跨年', '混合', '未公布']);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });

  test('a ticket the game refuses or a bad range is not kept, and the box says why', async () => {
    const { page, problems, close } = await openPage(browser, '#mine');
    try {
      const base = { name: '错', ticket: '03 07 22 28 33 + 01 11', from: '26090', to: '26094' };
      const cases = [
        { ...base, ticket: '01 02 03 04 + 01 02', field: 'ticket',
          message: betcalc('ticket', '01 02 03 04 + 01 02').json.error },
        { ...base, ticket: '01 02 03 04 05 + 01 01', field: 'ticket',
          message: betcalc('ticket', '01 02 03 04 05 + 01 01').json.error },
        { ...base, from: '2609', field: 'from', message: '起始期号须为五位期号（如26090）' },
        { ...base, to: '26080', field: 'to', message: '结束期号须在起始期号之后，且至多跨一年' },
        { ...base, multiple: '100', field: 'multiple', message: '倍投须为1至99倍' },
      ];
      for (const { field, message: text, ...ticket } of cases) {
        await keepTicket(page, ticket);
        assert.equal(await message(page, 'tickets'), text);
        assert.equal(await page.locator(`#mine-ticket-${field}`).getAttribute('aria-invalid'), 'true');
        assert.deepEqual(await readTickets(page), []);
      }
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });

  test('one newer draw answers every kept ticket at once', async () => {
    const { page, problems, close } = await openPage(browser, '#mine');
    try {
      const tickets = [
        { name: '甲', ticket: '03 07 22 28 33 + 01 12', from: '26134', to: '26134' },
        { name: '乙', ticket: '03 07 | 22 28 33 34 35 + 01 02 03', from: '26133', to: '26136', multiple: '5' },
      ];
      for (const ticket of tickets) {
        await keepTicket(page, ticket);
      }
      assert.deepEqual((await readTickets(page)).map((each) => each.waiting), ['26134', '26134']);
      await addDraw(page, draw26134.values);
      const shown = await readTickets(page);
      assert.deepEqual(shown.map((each) => each.waiting), [null, '26135']);
      const first = betcalcWith([draw26134.row], 'ticket', tickets[0].ticket, '26134').json;
      // The first prize at 8,000,000 a bet: 20 % withheld.
      assert.equal(first.prize_yuan, 8000000);
      assert.deepEqual(shown[0].rows, [expectedRow(first)]);
      assert.equal(shown[0].rows[0].prize_after_tax, '6,400,000元');
      // 26133 won nothing for 乙; 26134 won levels of unknown amount.
      assert.equal(expectedRow(betcalc('--multiple', '5', 'ticket', tickets[1].ticket, '26133').json).prize_yuan, '0元');
      assert.deepEqual(shown[1].rows, [expectedRow(
        betcalcWith([draw26134.row], '--multiple', '5', 'ticket', tickets[1].ticket, '26134').json)]);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });
});

// Runs before the page: the module's functions trap once the test says so, as after a fault in
// the module.
function trappingModule() {
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = async (...args) => {
    const result = await instantiate.apply(WebAssembly, args);
    const exports = Object.fromEntries(Object.entries(result.instance.exports).map(([name, value]) =>
      [name, typeof value !== 'function' ? value : (...values) => {
        if (globalThis.trapModule) {
          throw new WebAssembly.RuntimeError('unreachable');
        }
        return value(...values);
      }]));
    return { module: result.module, instance: { exports } };
  };
}

test('when the module stops, the kept tickets and draws give way to the page\'s message', async () => {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
  await context.addInitScript(trappingModule);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  try {
    await page.goto(`${pageUrl}#mine`);
    await ready(page);
    await addDraw(page, draw26134.values);
    await keepTicket(page, { name: '甲', ticket: '03 07 22 28 33 + 01 12', from: '26133', to: '26134' });
    // 26133 won nothing, 26134 the first prize.
    assert.deepEqual((await readTickets(page))[0].rows.map((row) => row.draw_number), ['26134']);
    await page.evaluate(() => { globalThis.trapModule = true; });
    await keepTicket(page, { name: '乙', ticket: '01 02 03 04 05 + 01 02', from: '26133', to: '26133' });
    const shown = await page.locator('[data-form="mine"]').evaluate((panel) => ({
      message: panel.querySelector('[data-field="message"]').textContent,
      tickets: panel.querySelectorAll('[data-my-ticket]').length,
      draws: panel.querySelectorAll('[data-newer-draw]').length,
    }));
    assert.deepEqual(shown, { message: '计算模块出错已停止，结果无法显示。请重新载入本页。', tickets: 0, draws: 0 });
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

describe('the expected return beside each outcome table', () => {
  const read = (page, form) => page.locator(`[data-form="${form}"] [data-expected]`).evaluate((line) => ({
    yuan: line.querySelector('[data-field="expected_yuan"]').textContent,
    rate: line.querySelector('[data-field="return_rate"]').textContent,
    text: line.textContent,
  }));
  const said = (want) => ({
    yuan: `${want.expected_yuan.toLocaleString('zh-CN')}元`,
    rate: `${want.return_rate}元`,
    text: `这注彩票税前平均返还${want.expected_yuan.toLocaleString('zh-CN')}元，即每投入 1 元平均返还${want.return_rate}元` +
      `（浮动奖金按第${want.estimated_from.first}期至第${want.estimated_from.last}期公布的奖金估算）。`,
  });

  test('each calculator and 对奖 say what betcalc outcomes gives', async () => {
    const cases = [
      ['#compound/7/3', 'compound', ['outcomes', 'compound', '7', '3']],
      ['#2026-addon-x3/front/1/5/2/1/4/2', 'front', ['--rules', '2026', '--addon', '--multiple', '3', 'outcomes', 'front', '1', '5', '2']],
      ['#2019/rear/12/8/5/1/1', 'rear', ['--rules', '2019', 'outcomes', 'rear', '12', '8']],
      ['#2026-high/mixed/2/10/6/2/3/1/1', 'mixed', ['--rules', '2026', '--pool-high', 'outcomes', 'mixed', '2', '10', '6']],
      [`#2014/ticket/${encodeURIComponent('01 02 03 04 05 06 + 01 02')}/${encodeURIComponent('01 02 03 04 05 + 01 02')}`,
       'ticket', ['--rules', '2014', 'outcomes', 'ticket', '01 02 03 04 05 06 + 01 02']],
    ];
    for (const [link, form, args] of cases) {
      const { page, problems, close } = await openPage(browser, link);
      try {
        const want = betcalc(...args).json;
        assert.ok(want.expected_yuan > 0 && want.return_rate > 0, link);
        assert.deepEqual(await read(page, form), said(want), link);
        assert.deepEqual(problems, []);
      } finally {
        await close();
      }
    }
  });

  test('a newer draw with its amounts moves the estimate as betcalc moves it', async () => {
    const { page, problems, close } = await openPage(browser, '#mine');
    try {
      await addDraw(page, draw26134.values);
      await page.evaluate(() => { location.hash = '#2026/compound/7/3'; });
      await page.waitForSelector('[data-form="compound"]:not([hidden])');
      const want = betcalcWith([draw26134.row], '--rules', '2026', 'outcomes', 'compound', '7', '3').json;
      assert.equal(want.estimated_from.last, '26134');
      assert.deepEqual(await read(page, 'compound'), said(want));
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });
});

describe('the tab on a phone', () => {
  for (const width of [320, 360]) {
    test(`${width} px: no sideways scroll, 44 px targets, labels, no English, nothing cut, axe clean`, async () => {
      const { page, problems, close } = await openPage(browser, '#mine', { width, height: 740 });
      try {
        await addDraw(page, draw26134.values);
        await keepAndAnswer(page, { name: '守号', ticket: '03 07 22 28 33 + 01 11', from: '26131', to: '26135',
                                    addOn: true, multiple: '99' });
        await page.locator('[data-mine-form="draw"] summary').click();
        const layout = await page.evaluate(() => {
          const panel = document.querySelector('[data-form="mine"]');
          const visible = (node) => node.getClientRects().length > 0 && !node.matches('.visually-hidden');
          const targets = [...panel.querySelectorAll('button, input, summary, label.small')].filter(visible)
            .map((node) => ({ name: node.id || node.textContent, ...node.getBoundingClientRect().toJSON() }));
          const broken = [...panel.querySelectorAll('.term')].filter((term) => {
            const tops = [...term.getClientRects()].map((rect) => rect.top);
            return new Set(tops).size > 1;
          }).map((term) => term.textContent);
          return {
            scrollWidth: document.documentElement.scrollWidth,
            clientWidth: document.documentElement.clientWidth,
            targets, broken,
            unlabelled: [...panel.querySelectorAll('input')].filter((input) => input.labels.length !== 1)
              .map((input) => input.id),
            text: [panel.innerText, ...[...panel.querySelectorAll('[aria-label], [placeholder]')]
              .flatMap((node) => [node.getAttribute('aria-label') ?? '', node.getAttribute('placeholder') ?? ''])]
              .join('\n'),
            amounts: [...panel.querySelectorAll('[data-field="prize_yuan"], [data-field="prize_after_tax"]')]
              .map((node) => node.textContent),
          };
        });
        assert.ok(layout.scrollWidth <= layout.clientWidth, `scroll width ${layout.scrollWidth}`);
        for (const target of layout.targets) {
          assert.ok(target.height >= 44 && target.width >= 44, `${target.name}: ${target.width}x${target.height}`);
          assert.ok(target.right <= width, `${target.name} reaches ${target.right}`);
        }
        assert.deepEqual(layout.unlabelled, []);
        assert.deepEqual(layout.broken, []);
        assert.equal(layout.text.match(/[A-Za-z]{2,}/g), null);
        // (150000 + 120000) × 99, grouped.
        assert.ok(layout.amounts.includes('26,730,000元'), layout.amounts.join(' '));
        for (const amount of layout.amounts) {
          assert.equal(/\d{4}/.test(amount), false, amount);
        }
        const { findings } = await seriousFindings(page);
        assert.deepEqual(findings, []);
        assert.deepEqual(problems, []);
      } finally {
        await close();
      }
    });
  }
});
