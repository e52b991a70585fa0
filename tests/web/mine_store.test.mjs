// What 我的 keeps on the device, tried on the served site in browsers with a profile on disk:
// two tabs of one profile changing it at once, a damaged store, a full one, undoing a removal,
// a slip kept whole, and a backup written, restored on another device and refused when it is
// no backup or does not fit the history.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';

import { betcalc } from './support/betcalc.mjs';
import {
  addDraw, betcalcWith, draw26134, draw26135, expectedTotals, header, keepTicket, message, newerDraws, readTickets,
  rowOf, winningRows,
} from './support/mine.mjs';
import { ready } from './support/page.mjs';
import { launchWithProfile, serveSite } from './support/site.mjs';
import { openTool } from './support/tabs.mjs';
import { settled } from './support/work.mjs';

const TICKETS_KEY = 'betquery.my-tickets';
const DRAWS_KEY = 'betquery.newer-draws';
const NOT_KEPT = '未能保存在本机（本机存储已满或不允许保存），只在本页有效，关闭本页后不再保留';

let site;
before(async () => {
  site = await serveSite();
});
after(async () => {
  await site?.stop();
});

// A browser of its own (a device) with its first tab on 我的.
async function device() {
  const browser = await launchWithProfile();
  await open(browser.page);
  return browser;
}

async function open(page, hash = '#mine') {
  await page.goto(`${site.origin}/${hash}`);
  await ready(page);
}

async function reload(page) {
  await page.reload();
  await ready(page);
}

const stored = (page, key) => page.evaluate((name) => localStorage.getItem(name), key);
const names = async (page) => (await readTickets(page)).map((each) => each.name);
// The store as another tab or an older page may have left it, before the page reads it.
async function storeThenReload(page, values) {
  await page.evaluate((entries) => entries.forEach(([key, value]) => localStorage.setItem(key, value)),
                      Object.entries(values));
  await reload(page);
}

const ticket甲 = { name: '甲', ticket: '03 07 22 28 33 + 01 12', from: '26134', to: '26135' };
const ticket乙 = { name: '乙', ticket: '10 11 25 30 32 + 09 01', from: '26130', to: '26134' };

describe('two tabs of one browser', () => {
  test('each keeps what the other kept, and shows it without a reload', async () => {
    const { context, page: a, problems, close } = await device();
    try {
      const b = await context.newPage();
      await open(b);
      // B was opened before A saves: both tickets stay, and each tab lists both.
      await keepTicket(a, ticket甲);
      await keepTicket(b, ticket乙);
      assert.equal(await message(b, 'tickets'), '已保存“乙”');
      await a.waitForFunction(() => document.querySelectorAll('[data-my-ticket]').length === 2);
      assert.deepEqual(await names(a), ['甲', '乙']);
      assert.deepEqual(await names(b), ['甲', '乙']);
      assert.deepEqual(JSON.parse(await stored(a, TICKETS_KEY)).map((each) => each.name), ['甲', '乙']);

      // A draw added in A answers B's tickets and joins B's list; B then adds the next one.
      await addDraw(a, draw26134.values);
      await b.waitForFunction(() => document.querySelector('[data-newer-draw="26134"]'));
      await addDraw(b, draw26135.values);
      assert.equal(await message(b, 'draws'), '已加入第26135期');
      await a.waitForFunction(() => document.querySelector('[data-newer-draw="26135"]'));
      assert.deepEqual(JSON.parse(await stored(a, DRAWS_KEY)), [draw26134.row, draw26135.row]);
      const rows = [draw26134.row, draw26135.row];
      const want = winningRows((...args) => betcalcWith(rows, ...args), [], ticket甲.ticket, '26134', '26135');
      // 26134 drew the ticket's own numbers: the first prize.
      assert.equal(want[0].draw_number, '26134');
      assert.equal(want[0].prize_yuan, '8,000,000元');
      for (const page of [a, b]) {
        const [shown甲] = await readTickets(page);
        assert.deepEqual(shown甲.rows, want);
        assert.equal(shown甲.waiting, null);
      }

      // A removal in B shows in A; a reload of A finds what B left.
      await b.getByRole('button', { name: '删除乙' }).click();
      await a.waitForFunction(() => document.querySelectorAll('[data-my-ticket]').length === 1);
      await reload(a);
      assert.deepEqual(await names(a), ['甲']);
      assert.deepEqual(await newerDraws(a), ['26134', '26135']);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });

  test('a tab that is not on 我的 works it out once it is shown', async () => {
    const { context, page: a, problems, close } = await device();
    try {
      await keepTicket(a, ticket甲);
      await open(a, '#compound/7/3');
      const b = await context.newPage();
      await open(b);
      await addDraw(b, draw26134.values);
      // A answers from the new draw at once where it shows: 对奖 by the draw's number.
      await a.waitForFunction(() => document.querySelector('[data-form="compound"]:not([hidden])'));
      await openTool(a, '我的');
      await a.waitForFunction(() => document.querySelector('[data-my-ticket] tr[data-draw="26134"]'));
      const [shown] = await readTickets(a);
      assert.equal(shown.waiting, '26135');
      assert.deepEqual(shown.rows.map((row) => row.draw_number), ['26134']);
      assert.deepEqual(await newerDraws(a), ['26134']);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });
});

describe('a damaged store', () => {
  const good = { name: '甲', ticket: '10 11 25 30 32 + 01 09', from: '26130', to: '26133', addOn: false, multiple: 1 };

  test('what does not read is set aside, the player told, and what reads offered back', async () => {
    const { page, problems, close } = await device();
    try {
      // One good entry, one with a multiple that is no number, one that is no ticket at all.
      const damaged = JSON.stringify([good, { ...good, name: '乙', multiple: 'abc' }, 5]);
      await storeThenReload(page, { [TICKETS_KEY]: damaged });
      const notice = page.locator('[data-store-notice="tickets"]');
      assert.equal(await notice.isVisible(), true);
      assert.equal(await notice.locator('[data-notice-text]').textContent(),
                   `保存的彩票无法读取，原内容已原样另存在本机（${TICKETS_KEY}.unreadable），不会被覆盖。能读出的1张列在下面。`);
      // Nothing unreadable is priced: 乙 is not shown at all.
      assert.deepEqual(await names(page), ['甲']);
      assert.equal(await stored(page, TICKETS_KEY), damaged);
      assert.equal(await stored(page, `${TICKETS_KEY}.unreadable`), damaged);
      await reload(page);
      assert.equal(await stored(page, TICKETS_KEY), damaged);

      // Keeping what reads writes it; what was set aside stays.
      await page.getByRole('button', { name: '保留能读出的1张' }).click();
      assert.equal(await notice.isVisible(), false);
      assert.deepEqual(JSON.parse(await stored(page, TICKETS_KEY)).map((each) => each.name), ['甲']);
      assert.equal(await stored(page, `${TICKETS_KEY}.unreadable`), damaged);

      // A value cut off mid-way is no JSON: the whole entries in it still read, and it is set
      // aside beside the first.
      const cut = `[${JSON.stringify({ ...good, name: '丙' })},{"name":"丁","ticket":"01 02`;
      await storeThenReload(page, { [TICKETS_KEY]: cut });
      assert.deepEqual(await names(page), ['丙']);
      assert.equal(await stored(page, `${TICKETS_KEY}.unreadable.2`), cut);
      assert.equal(await stored(page, `${TICKETS_KEY}.unreadable`), damaged);
      // A ticket kept now joins what reads, and the cut value stays aside.
      await keepTicket(page, ticket甲);
      assert.deepEqual(JSON.parse(await stored(page, TICKETS_KEY)).map((each) => each.name), ['丙', '甲']);
      assert.equal(await stored(page, `${TICKETS_KEY}.unreadable.2`), cut);

      // The newer draws alike: not deleted, set aside, the draw that reads still answered from.
      const draws = JSON.stringify([draw26134.row, 7]);
      await storeThenReload(page, { [DRAWS_KEY]: draws });
      assert.match(await page.locator('[data-store-notice="draws"] [data-notice-text]').textContent(),
                   /^保存的新开奖无法读取，原内容已原样另存在本机（betquery\.newer-draws\.unreadable），不会被覆盖。能读出的1期列在下面。$/);
      assert.deepEqual(await newerDraws(page), ['26134']);
      assert.equal(await stored(page, DRAWS_KEY), draws);
      assert.equal(await stored(page, `${DRAWS_KEY}.unreadable`), draws);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });

  test('a kept ticket the core refuses says why in the page\'s words, and nothing of it is priced', async () => {
    const { page, problems, close } = await device();
    try {
      const history = (options, ticket) => betcalc(...options, 'history', ticket, '--from', '26130', '--to', '26133');
      const unread = history([], '01 02 03 04 05').json.error;
      assert.match(unread, /缺少“\+”/);
      const { json: latest } = betcalc('draw');
      // Each entry as an older page or another device may have kept it, and what its card says:
      // the reader's and the game's own words, else the page's for the fault's kind.
      const refused = [
        [{ name: '五百倍', multiple: 500 }, '倍投须为1至99倍'],
        [{ name: '零倍', multiple: 0 }, '倍投须为1至99倍'],
        [{ name: '缺加号', ticket: '01 02 03 04 05' }, unread],
        [{ name: '四个前区', ticket: '01 02 03 04 + 01 02' }, history([], '01 02 03 04 + 01 02').json.error],
        [{ name: '零期', from: '26000' }, '期号应为5位数字（如26095）或7位数字（如2026095）。'],
        [{ name: '倒序', from: '26133', to: '26130' }, '起始期号晚于截止期号，请重新填写。'],
        [{ name: '太早', from: '06001' }, `开奖记录中没有第06001期（记录从第07001期到第${latest.draw}期）`],
      ];
      const entries = refused.map(([entry]) => ({ ...good, ...entry }));
      await storeThenReload(page, { [TICKETS_KEY]: JSON.stringify(entries) });
      await settled(page);
      const cards = await page.locator('[data-my-ticket]').evaluateAll((nodes) => nodes.map((card) => ({
        said: card.querySelector('[data-ticket-refused]')?.textContent ?? null,
        priced: card.querySelectorAll('[data-field], [data-ticket-totals], [data-waiting]').length,
      })));
      assert.deepEqual(cards, refused.map(([, text]) => ({ said: `无法核对这张彩票：${text}`, priced: 0 })));
      // betcalc refuses each in English or in the game's words; no English reaches a card.
      for (const { multiple, ticket, from, to } of entries) {
        assert.notEqual(betcalc(...(multiple !== 1 ? ['--multiple', String(multiple)] : []), 'history', ticket,
                                '--from', from, '--to', to).status, 0);
      }
      assert.ok(cards.every(({ said }) => !/[A-Za-z]/.test(said)), JSON.stringify(cards));
      assert.equal(await page.locator('[data-store-notice="tickets"]').isVisible(), false);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });
});

describe('what the device would not keep', () => {
  test('a full store: what is added says it was not kept, as refusals do, and is marked', async () => {
    const { page, problems, close } = await device();
    try {
      await keepTicket(page, ticket乙);
      // Another page of the site has filled what the browser gives it.
      await page.evaluate(() => {
        for (let size = 1 << 20, n = 0; size > 0; size >>= 1) {
          try {
            for (;;) {
              localStorage.setItem(`filler-${n++}`, 'x'.repeat(size));
            }
          } catch {
            // Full at this size; smaller pieces may still fit.
          }
        }
      });
      const refusal = (section) => page.locator(`[data-message="${section}"]`)
        .evaluate((node) => !node.classList.contains('done') && getComputedStyle(node).color);
      // The colour the page refuses in: a ticket with no numbers.
      await keepTicket(page, { ...ticket甲, ticket: '' });
      assert.equal(await message(page, 'tickets'), '请填写投注号码');
      const errorColour = await refusal('tickets');
      const doneColour = await page.locator('[data-message="tickets"]').evaluate((node) => {
        node.classList.add('done');
        return getComputedStyle(node).color;
      });
      assert.notEqual(errorColour, doneColour);

      await keepTicket(page, ticket甲);
      assert.equal(await message(page, 'tickets'), `“甲”${NOT_KEPT}`);
      assert.equal(await refusal('tickets'), errorColour);
      assert.deepEqual(await page.locator('[data-my-ticket]').evaluateAll((cards) =>
        cards.map((card) => [card.querySelector('h4').textContent, card.hasAttribute('data-only-here')])),
      [['乙', false], ['甲', true]]);
      await addDraw(page, draw26134.values);
      assert.equal(await message(page, 'draws'), `第26134期${NOT_KEPT}`);
      assert.equal(await refusal('draws'), errorColour);
      assert.equal(await page.locator('[data-newer-draw="26134"][data-only-here]').count(), 1);
      // The device holds what it held: 乙, and no draw.
      assert.deepEqual(JSON.parse(await stored(page, TICKETS_KEY)).map((each) => each.name), ['乙']);
      assert.equal(await stored(page, DRAWS_KEY), null);
      await reload(page);
      assert.deepEqual(await names(page), ['乙']);
      assert.deepEqual(await newerDraws(page), []);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });

  test('a removal the device would not keep says so, and comes back on a reload', async () => {
    const { context, page, problems, close } = await device();
    // The device refuses every write once the page is told so, as a locked-down browser may.
    await context.addInitScript(() => {
      for (const name of ['setItem', 'removeItem']) {
        const write = Storage.prototype[name];
        Storage.prototype[name] = function refusing(...args) {
          if (globalThis.refuseWrites) {
            throw new DOMException('refused', 'SecurityError');
          }
          return write.apply(this, args);
        };
      }
    });
    try {
      await reload(page);
      await keepTicket(page, ticket甲);
      await keepTicket(page, ticket乙);
      await addDraw(page, draw26134.values);
      await page.evaluate(() => { globalThis.refuseWrites = true; });
      await page.getByRole('button', { name: '删除乙' }).click();
      assert.equal(await message(page, 'tickets'), '删除“乙”未能保存在本机，重新载入本页后它还会出现');
      assert.equal(await page.locator('[data-message="tickets"]').evaluate((node) => node.classList.contains('done')), false);
      assert.deepEqual(await names(page), ['甲']);
      await page.getByRole('button', { name: '删除第26134期' }).click();
      assert.equal(await message(page, 'draws'), '删除第26134期未能保存在本机，重新载入本页后还会出现');
      assert.deepEqual(await newerDraws(page), []);
      await reload(page);
      assert.deepEqual(await names(page), ['甲', '乙']);
      assert.deepEqual(await newerDraws(page), ['26134']);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });

  test('typed draws stay when a file does not go with them, and nothing changes', async () => {
    const { page, problems, close } = await device();
    try {
      await addDraw(page, draw26134.values);
      await addDraw(page, draw26135.values);
      // The file's 26134 is dated after the typed 26135.
      const late = rowOf({ draw: '26134', date: '2026-11-26', f1: '01', f2: '02', f3: '03', f4: '04', f5: '06',
                           b1: '01', b2: '02' });
      await page.locator('#mine-file').setInputFiles({ name: 'x.csv', mimeType: 'text/csv',
                                                       buffer: Buffer.from(`${header}\n${late}\n`) });
      await page.waitForFunction(() => document.querySelector('[data-message="draws"]').textContent.startsWith('文件x.csv'));
      assert.equal(betcalcWith([late, draw26135.row], 'draw').status, 2);
      assert.match(await message(page, 'draws'), /^文件x\.csv与已加入的第26135期起各期接不上：.+，未作改动$/);
      assert.deepEqual(await newerDraws(page), ['26134', '26135']);
      assert.match(await page.locator('[data-newer-draw="26134"]').textContent(), /03 07 22 28 33 \+ 01 12/);
      assert.deepEqual(JSON.parse(await stored(page, DRAWS_KEY)), [draw26134.row, draw26135.row]);
      // A file refused outright leaves them too, after a reload as well.
      await page.locator('[data-message="draws"]').evaluate((node) => { node.textContent = ''; });
      await page.locator('#mine-file').setInputFiles({ name: 'y.csv', mimeType: 'text/csv', buffer: Buffer.from('照片\n') });
      await page.waitForFunction(() => document.querySelector('[data-message="draws"]').textContent.startsWith('文件y.csv'));
      assert.match(await message(page, 'draws'), /^文件y\.csv第1行：/);
      assert.deepEqual(await newerDraws(page), ['26134', '26135']);
      await reload(page);
      assert.deepEqual(await newerDraws(page), ['26134', '26135']);
      assert.deepEqual(JSON.parse(await stored(page, DRAWS_KEY)), [draw26134.row, draw26135.row]);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });
});

describe('undo', () => {
  test('a removed ticket or draw comes back where it was, for a while', async () => {
    const { page, problems, close } = await device();
    try {
      await page.clock.install();
      await reload(page);
      await keepTicket(page, ticket甲);
      await keepTicket(page, ticket乙);
      await page.getByRole('button', { name: '删除甲' }).click();
      assert.equal(await message(page, 'tickets'), '已删除“甲”');
      assert.deepEqual(await names(page), ['乙']);
      await page.getByRole('button', { name: '撤销：恢复“甲”' }).click();
      assert.equal(await message(page, 'tickets'), '已恢复“甲”');
      assert.deepEqual(await names(page), ['甲', '乙']);
      assert.equal(await page.locator('[data-undo="tickets"]').isVisible(), false);

      await addDraw(page, draw26134.values);
      await addDraw(page, draw26135.values);
      await page.getByRole('button', { name: '删除第26134期及之后加入的各期' }).click();
      assert.equal(await message(page, 'draws'), '已删除第26134期及之后的1期');
      assert.deepEqual(await newerDraws(page), []);
      assert.equal((await readTickets(page))[0].waiting, '26134');
      await page.getByRole('button', { name: '撤销：恢复第26134期及之后的1期' }).click();
      assert.deepEqual(await newerDraws(page), ['26134', '26135']);
      assert.equal((await readTickets(page))[0].waiting, null);
      await reload(page);
      assert.deepEqual(await names(page), ['甲', '乙']);
      assert.deepEqual(await newerDraws(page), ['26134', '26135']);

      // Half a minute later the removal stays.
      await page.getByRole('button', { name: '删除乙' }).click();
      assert.equal(await page.locator('[data-undo="tickets"]').isVisible(), true);
      await page.clock.fastForward(31000);
      assert.equal(await page.locator('[data-undo="tickets"]').isVisible(), false);
      await reload(page);
      assert.deepEqual(await names(page), ['甲']);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });
});

test('a slip is kept whole and answered line by line, with its totals', async () => {
  const { page, problems, close } = await device();
  try {
    const slip = '10 11 25 30 32 + 09 01; 01 02 03 04 05 + 01 02；3 7 22 28 33 + 1 12';
    await keepTicket(page, { name: '一张', ticket: slip, from: '26132', to: '26133' });
    assert.equal(await message(page, 'tickets'), '已保存“一张”');
    const lines = await page.locator('[data-my-ticket] .ticket-line').allTextContents();
    assert.deepEqual(lines, ['10 11 25 30 32 + 01 09', '01 02 03 04 05 + 01 02', '03 07 22 28 33 + 01 12']);
    // 26133 drew 10 11 25 30 32 + 09 10: the first line has all five and one special number,
    // the second prize, whose amount the carried history lacks.
    const drawn = betcalc('draw', '26133').json;
    assert.deepEqual([drawn.basic, drawn.special], [[10, 11, 25, 30, 32], [9, 10]]);
    const [shown] = await readTickets(page);
    assert.deepEqual(shown.rows, [{ draw_number: '26133', draw: '10 11 25 30 32 + 09 10', hit_type: '第1行 5+1',
                                    prize_yuan: '二等奖金额未公布', prize_after_tax: '---' }]);
    assert.equal(shown.totals, expectedTotals(betcalc('history', lines.join('; '), '--from', '26132', '--to', '26133').json));
    assert.match(shown.totals, /^已开奖2期：投入12元/);
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

describe('backup', () => {
  test('written to a file, restored on another device, merged, and refused when it does not fit', async () => {
    const first = await device();
    const second = await device();
    try {
      const { page } = first;
      await addDraw(page, draw26134.values);
      await keepTicket(page, ticket甲);
      await keepTicket(page, ticket乙);
      const shown = await readTickets(page);
      const [download] = await Promise.all([page.waitForEvent('download'),
                                            page.getByRole('button', { name: '备份到文件' }).click()]);
      assert.match(download.suggestedFilename(), /^大乐透我的备份-\d{4}-\d{2}-\d{2}\.json$/);
      const text = readFileSync(await download.path(), 'utf8');
      const backup = JSON.parse(text);
      assert.equal(backup.backup, 'betquery-mine');
      assert.equal(backup.version, 1);
      assert.deepEqual(backup.tickets.map((each) => each.name), ['甲', '乙']);
      assert.deepEqual(backup.newer_draws, { header, rows: [draw26134.row] });

      // The other device has a draw and a ticket of its own, which stay.
      const other = second.page;
      await keepTicket(other, { name: '丙', ticket: '01 02 03 04 05 + 01 02', from: '26120', to: '26125' });
      const restore = async (name, body) => {
        await other.locator('#mine-restore').setInputFiles({ name, mimeType: 'application/json', buffer: Buffer.from(body) });
        await other.waitForFunction(() => document.querySelector('[data-message="backup"]').textContent !== '');
        const said = await message(other, 'backup');
        await other.evaluate(() => { document.querySelector('[data-message="backup"]').textContent = ''; });
        return said;
      };
      const before = { tickets: await stored(other, TICKETS_KEY), draws: await stored(other, DRAWS_KEY) };
      const refusals = [
        ['a draws file', `${header}\n${draw26134.row}\n`, '不是本页“备份到文件”写出的备份文件'],
        ['a later version', JSON.stringify({ ...backup, version: 2 }), '备份文件的版本2本页读不了'],
        ['a ticket that is no ticket', JSON.stringify({ ...backup, tickets: [{ name: 5 }] }), '备份文件中的彩票无法读取'],
        ['a draw after a gap', JSON.stringify({ ...backup, newer_draws: { header, rows: [draw26135.row] } }),
         '第26133期之后应是第26134期，不是第26135期：中间缺了开奖'],
      ];
      // betcalc refuses the same history.
      assert.equal(betcalcWith([draw26135.row], 'draw').status, 2);
      for (const [name, body, why] of refusals) {
        assert.equal(await restore('x.json', body), `无法从文件x.json恢复：${why}。未作改动`, name);
        assert.deepEqual({ tickets: await stored(other, TICKETS_KEY), draws: await stored(other, DRAWS_KEY) }, before, name);
      }

      assert.equal(await restore('b.json', text), '已从文件b.json恢复彩票2张、新开奖1期');
      assert.deepEqual(await names(other), ['丙', '甲', '乙']);
      assert.deepEqual(await newerDraws(other), ['26134']);
      assert.deepEqual((await readTickets(other)).slice(1), shown);
      // Restoring again adds nothing twice.
      assert.equal(await restore('b.json', text), '已从文件b.json恢复彩票0张、新开奖0期');
      await reload(other);
      assert.deepEqual(await names(other), ['丙', '甲', '乙']);
      assert.deepEqual(await newerDraws(other), ['26134']);
      assert.deepEqual([...first.problems, ...second.problems], []);
    } finally {
      await first.close();
      await second.close();
    }
  });
});
