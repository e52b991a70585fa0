// 我的 works its kept tickets out in the page's worker: twenty tickets over the whole history on
// a phone's CPU (four times slower, the worker's as well) leave the page scrolling and answering
// a tap while 计算中 shows with its bar moving, and end in betcalc's cards; a newer draw added
// and a ticket removed in another tab meanwhile end in the cards of the newest state only;
// nothing is worked out while 我的 is hidden; and cards of a year's winning rows each are drawn
// a few rows to a task, the page answering meanwhile, and none while 我的 is hidden.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { betcalc } from './support/betcalc.mjs';
import {
  addDraw, betcalcWith, carriedText, draw26134, expectedTotals, readTickets, winningRows,
} from './support/mine.mjs';
import { launch, pageUrl, ready } from './support/page.mjs';
import { serveSite } from './support/site.mjs';
import { openTool } from './support/tabs.mjs';
import { openThrottled, settled, watchWorking } from './support/work.mjs';

const TICKETS_KEY = 'betquery.my-tickets';
// A page that works elsewhere answers within this, also on a machine busy with other tests; a
// blocked one answers only once the work is done, when 计算中 has gone.
const ANSWERS_WITHIN_MS = 5000;
const SETTLES_WITHIN_MS = 180000;
// A card of a year's winning rows drawn in one task holds a phone's CPU for 200–500 ms, five of
// them a second or so; a task of a few rows takes some 50–80 ms, and stays below this also on a
// machine as busy with other tests as CI's can be.
const LONG_TASK_MS = 400;

const draws = carriedText.trim().split('\n').slice(1).map((line) => line.split(',')[0]);
const [first, latest] = [draws[0], draws.at(-1)];
const two = (number) => String(number).padStart(2, '0');

// Twenty tickets, each bought for every draw of the history (and some to come), as the store
// may hold them: lines and slips of two, some with 追加 or 倍投.
const keptTickets = (to) => Array.from({ length: 20 }, (_, i) => {
  const line = (shift) => `${[1, 4, 9, 12, 16].map((n) => two(n + i + shift)).join(' ')} + ` +
    `${two((i % 11) + 1)} ${two((i % 11) + 2)}`;
  return { id: `kept-${i}`, name: `第${i + 1}张`, ticket: i % 5 === 4 ? `${line(0)}; ${line(-1)}` : line(0),
           from: first, to, addOn: i % 2 === 1, multiple: 1 + (i % 3) };
});
const tickets = keptTickets(latest);
// Five tickets that win on every draw of 2025, since five front numbers with the whole rear area
// win its 0+2 at least; one is a slip of three such lines, whose rows name each winning line.
const rear = Array.from({ length: 12 }, (_, i) => two(i + 1)).join(' ');
const winners = ['05 06 07 08 09', '01 03 05 07 09', '12 15 18 21 24', '02 11 20 29 35; 04 13 22 26 33; 08 17 25 30 34',
                 '31 32 33 34 35'].map((fronts, i) => ({
  id: `winner-${i}`, name: `常中${i + 1}`, ticket: fronts.split('; ').map((front) => `${front} + ${rear}`).join('; '),
  from: '25001', to: '25140', addOn: i % 2 === 1, multiple: 1 + (i % 3),
}));
const optionsOf = ({ addOn, multiple }) => [...(addOn ? ['--addon'] : []),
                                            ...(multiple !== 1 ? ['--multiple', String(multiple)] : [])];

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

// Runs before the page: the device holds `kept` unless it holds tickets already; and the
// workers the page starts are watched: which were given runs, and which were stopped. From
// `workerLog.hold()` to `workerLog.release()` what the page gives its workers waits.
function keptAndWatched(kept) {
  if (!localStorage.getItem('betquery.my-tickets')) {
    localStorage.setItem('betquery.my-tickets', kept);
  }
  const log = {
    started: 0, runs: [], terminated: [], held: null,
    hold() { log.held = []; },
    release() {
      const held = log.held;
      log.held = null;
      held.forEach((send) => send());
    },
  };
  globalThis.workerLog = log;
  const Watched = Worker;
  globalThis.Worker = class extends Watched {
    constructor(...args) {
      super(...args);
      this.number = log.started++;
    }

    postMessage(message, ...rest) {
      if (message?.runs) {
        log.runs.push(this.number);
      }
      if (log.held) {
        log.held.push(() => super.postMessage(message, ...rest));
      } else {
        super.postMessage(message, ...rest);
      }
    }

    terminate() {
      log.terminated.push(this.number);
      super.terminate();
    }
  };
}

// A page on a phone's CPU with the tickets kept, ready on a calculator; 我的 is then opened, so
// that its work starts with the page idle.
async function openKept(context, origin = pageUrl, kept = tickets) {
  await context.addInitScript(keptAndWatched, JSON.stringify(kept));
  return openThrottled(context, origin);
}

const status = (page) => page.locator('[data-mine-working]').evaluate((node) =>
  ({ text: node.textContent, bar: node.querySelector('progress') !== null }));
const working = (page) => page.waitForFunction(() =>
  document.querySelector('[data-mine-working]')?.textContent === '计算中…', null, { timeout: ANSWERS_WITHIN_MS });

// While 我的 works, a tap on the 追加 box above the cards (which stays where it is while they
// grow) and a scroll are answered, and 我的 said 计算中 when each was.
async function answersWhileWorking(page) {
  await watchWorking(page, '[data-mine-working]');
  const addOn = page.locator('#mine-ticket-addon');
  await addOn.click();
  await page.mouse.wheel(0, 250);
  await page.waitForFunction(() => globalThis.answered.tap !== undefined && globalThis.answered.scroll !== undefined,
                             null, { timeout: ANSWERS_WITHIN_MS });
  assert.deepEqual(await page.evaluate(() => globalThis.answered), { scroll: '计算中…', tap: '计算中…' });
  assert.equal(await addOn.isChecked(), true);
}

test('twenty tickets over the whole history at 4× CPU: 计算中 shows, the page scrolls and answers a tap, then betcalc\'s cards', async () => {
  const context = await browser.newContext({ viewport: { width: 390, height: 600 } });
  try {
    const { page, problems } = await openKept(context);
    await openTool(page, '我的');
    await working(page);
    // How far its bar went is watched from then on.
    await answersWhileWorking(page);
    // The cards are there to tap meanwhile, their results still to come.
    assert.equal(await page.locator('[data-my-ticket]').count(), tickets.length);

    await settled(page, SETTLES_WITHIN_MS);
    assert.deepEqual(await status(page), { text: '', bar: false });
    const shown = await readTickets(page);
    assert.deepEqual(shown.map((card) => card.name), tickets.map((ticket) => ticket.name));
    tickets.forEach((ticket, i) => {
      assert.equal(shown[i].totals, expectedTotals(betcalc(...optionsOf(ticket), 'history', ticket.ticket,
                                                           '--from', first, '--to', latest).json), ticket.name);
      assert.equal(shown[i].waiting, null);
    });
    // Each winning draw of a line with 追加 and 倍投, as betcalc answers it there, and of a slip.
    for (const i of [1, 2]) {
      const want = winningRows(betcalc, optionsOf(tickets[i]), tickets[i].ticket, first, latest);
      assert.ok(want.length > 100, `${tickets[i].name} won ${want.length} times`);
      assert.deepEqual(shown[i].rows, want, tickets[i].name);
    }
    const slip = betcalc(...optionsOf(tickets[4]), 'history', tickets[4].ticket, '--from', first, '--to', latest).json;
    assert.deepEqual(shown[4].rows.map((row) => row.draw_number), slip.wins.map((win) => win.draw));
    // The bar moved on as the tickets were worked out, and the work ended.
    const progress = await page.evaluate(() => globalThis.progress);
    assert.ok(progress.some((value) => value > 0 && value < 1), `bar at ${progress}`);
    assert.equal(progress.at(-1), null);
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

test('a draw added and a ticket removed in another tab while the tickets are worked out: the newest cards only', async () => {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
  try {
    const bought = keptTickets('26140');
    const { page, problems } = await openKept(context, `${site.origin}/`, bought);
    // Every totals line the cards show once the draw's form is sent.
    await page.evaluate(() => {
      globalThis.shownTotals = new Set();
      let changed = false;
      addEventListener('submit', () => { changed = true; }, true);
      new MutationObserver(() => {
        document.querySelectorAll('[data-my-tickets] [data-ticket-totals]').forEach((line) =>
          changed && globalThis.shownTotals.add(line.textContent));
      }).observe(document.querySelector('[data-my-tickets]'), { childList: true, subtree: true });
    });
    await openTool(page, '我的');
    await working(page);
    // Both changes land while the work is under way, however slow the machine: the workers
    // are given nothing more until the second is made.
    await page.evaluate(() => globalThis.workerLog.hold());
    await addDraw(page, draw26134.values);
    assert.equal((await status(page)).text, '计算中…');
    // Another tab of the browser removes the last ticket while this one works.
    const other = await context.newPage();
    await other.goto(`${site.origin}/#mine`);
    await ready(other);
    await other.getByRole('button', { name: '删除第20张' }).click();
    await other.close();
    await page.waitForFunction(() => document.querySelectorAll('[data-my-ticket]').length === 19);
    assert.equal((await status(page)).text, '计算中…');
    await page.evaluate(() => globalThis.workerLog.release());

    await settled(page, SETTLES_WITHIN_MS);
    const shown = await readTickets(page);
    const kept = bought.slice(0, 19);
    const want = bought.map((ticket) => expectedTotals(betcalcWith([draw26134.row], ...optionsOf(ticket), 'history',
                                                                    ticket.ticket, '--from', first, '--to', '26134').json));
    assert.deepEqual(shown.map((card) => card.name), kept.map((ticket) => ticket.name));
    assert.deepEqual(shown.map((card) => card.totals), want.slice(0, 19));
    assert.deepEqual(shown.map((card) => card.waiting), kept.map(() => '26135'));
    const rows = winningRows((...args) => betcalcWith([draw26134.row], ...args), optionsOf(kept[0]),
                             kept[0].ticket, first, '26134');
    assert.deepEqual(shown[0].rows, rows);
    // Once the draw was added, no card showed the totals of the history without it: the last
    // ticket's may have shown before the other tab removed it.
    const after = await page.evaluate(() => [...globalThis.shownTotals]);
    assert.deepEqual(after.filter((line) => !want.includes(line)), []);
    assert.ok(after.length >= 19, after.join('\n'));
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

test('nothing is worked out while 我的 is hidden; shown again, it works the tickets out', async () => {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
  try {
    const { page, problems } = await openKept(context);
    await openTool(page, '我的');
    await working(page);
    const atWork = await page.evaluate(() => globalThis.workerLog.runs.at(-1));
    assert.notEqual(atWork, undefined);
    await openTool(page, '复式');
    await page.waitForFunction((number) => globalThis.workerLog.terminated.includes(number), atWork,
                               { timeout: ANSWERS_WITHIN_MS });
    const hidden = await page.evaluate(() => globalThis.workerLog);
    // A while later no worker has been given anything more, and no more cards are worked out.
    const done = () => page.locator('[data-my-ticket] [data-ticket-totals]').count();
    const doneWhenHidden = await done();
    assert.ok(doneWhenHidden < tickets.length, `${doneWhenHidden} done`);
    await page.waitForTimeout(1000);
    assert.deepEqual(await page.evaluate(() => globalThis.workerLog.runs), hidden.runs);
    assert.equal(await done(), doneWhenHidden);

    await openTool(page, '我的');
    await working(page);
    await settled(page, SETTLES_WITHIN_MS);
    const shown = await readTickets(page);
    tickets.forEach((ticket, i) => {
      assert.equal(shown[i].totals, expectedTotals(betcalc(...optionsOf(ticket), 'history', ticket.ticket,
                                                           '--from', first, '--to', latest).json), ticket.name);
    });
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

// The page's long tasks from now on, in ms, in globalThis.longTasks.
const watchLongTasks = (page) => page.evaluate(() => {
  const from = performance.now();
  globalThis.longTasks = [];
  globalThis.longTaskWatch?.disconnect();
  globalThis.longTaskWatch = new PerformanceObserver((list) => list.getEntries().forEach((entry) =>
    entry.startTime >= from && globalThis.longTasks.push(Math.round(entry.duration))));
  globalThis.longTaskWatch.observe({ type: 'longtask', buffered: true });
});
// Read once the last task's entry has had time to come.
const longTasks = async (page) => {
  await page.waitForTimeout(1000);
  return page.evaluate(() => globalThis.longTasks);
};

// Each card as betcalc answers its ticket over 2025.
function expectCards(shown, kept) {
  assert.deepEqual(shown.map((card) => card.name), kept.map((ticket) => ticket.name));
  kept.forEach((ticket, i) => {
    const options = optionsOf(ticket);
    assert.equal(shown[i].totals, expectedTotals(betcalc(...options, 'history', ticket.ticket, '--from', ticket.from,
                                                         '--to', ticket.to).json), ticket.name);
    const rows = winningRows(betcalc, options, ticket.ticket, ticket.from, ticket.to);
    assert.equal(rows.length, 140, ticket.name);
    assert.deepEqual(shown[i].rows, rows, ticket.name);
  });
}

test('five cards of a year\'s winning rows at 4× CPU: no long task, a scroll and a tap answered while they are drawn, then betcalc\'s rows', async () => {
  const context = await browser.newContext({ viewport: { width: 390, height: 600 } });
  try {
    const { page, problems } = await openKept(context, pageUrl, winners);
    await openTool(page, '我的');
    await working(page);
    await watchLongTasks(page);
    await page.locator('[data-my-ticket] [data-ticket-totals]').first().waitFor({ timeout: SETTLES_WITHIN_MS });
    // The other tickets are still to come when the page is scrolled and tapped, however slow the
    // machine: the workers are given nothing more until then.
    await page.evaluate(() => globalThis.workerLog.hold());
    await answersWhileWorking(page);
    await page.evaluate(() => globalThis.workerLog.release());

    await settled(page, SETTLES_WITHIN_MS);
    const drawing = await longTasks(page);
    assert.ok(drawing.every((ms) => ms < LONG_TASK_MS), `drawn in tasks of ${drawing.join(', ')} ms`);
    expectCards(await readTickets(page), winners);

    // A ticket removed: the other cards, their results at hand, show as they were.
    await watchLongTasks(page);
    await page.getByRole('button', { name: `删除${winners[0].name}` }).click();
    await settled(page);
    const removing = await longTasks(page);
    assert.ok(removing.every((ms) => ms < LONG_TASK_MS), `one removed in tasks of ${removing.join(', ')} ms`);
    expectCards(await readTickets(page), winners.slice(1));
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

// 我的 opened with the five cards of a year's winning rows kept, once the first card's rows are
// being drawn.
async function drawingWinners(context) {
  const opened = await openKept(context, pageUrl, winners);
  await openTool(opened.page, '我的');
  await working(opened.page);
  await opened.page.waitForFunction(() => document.querySelector('[data-my-ticket] tr[data-draw]'), null,
                                    { timeout: SETTLES_WITHIN_MS });
  return opened;
}

test('a ticket removed while the cards of a year\'s winning rows are drawn: the other cards whole, as betcalc gives them', async () => {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
  try {
    const { page, problems } = await drawingWinners(context);
    await page.getByRole('button', { name: `删除${winners[1].name}` }).click();
    await settled(page, SETTLES_WITHIN_MS);
    expectCards(await readTickets(page), winners.filter((_, i) => i !== 1));
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

test('我的 hidden while the cards of a year\'s winning rows are drawn: no row more until it shows again, then whole', async () => {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
  try {
    const { page, problems } = await drawingWinners(context);
    // The other tickets are still to come when 我的 is hidden.
    await page.evaluate(() => globalThis.workerLog.hold());
    await openTool(page, '复式');
    const rows = () => page.locator('[data-my-ticket] tr[data-draw]').count();
    const drawnWhenHidden = await rows();
    await page.waitForTimeout(1000);
    assert.equal(await rows(), drawnWhenHidden);
    assert.ok(drawnWhenHidden < winners.length * 140, `${drawnWhenHidden} rows`);
    await page.evaluate(() => globalThis.workerLog.release());

    await openTool(page, '我的');
    await settled(page, SETTLES_WITHIN_MS);
    expectCards(await readTickets(page), winners);
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});
