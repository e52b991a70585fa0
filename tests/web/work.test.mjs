// Long work in the page's worker: a slip of the dearest tickets over the whole history, on a
// phone's CPU (four times slower, the worker's as well), leaves the page scrolling and answering a tap while 计算中
// shows with its bar moving, and ends in betcalc's totals; a newer stretch linked meanwhile
// replaces the answer under way.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { after, before, test } from 'node:test';

import { program } from './support/betcalc.mjs';
import { count } from './support/display.mjs';
import { launch, pageUrl, readPanel } from './support/page.mjs';
import { openThrottled, settled, watchWorking } from './support/work.mjs';

// The dearest ticket of all over the history (bench/web/history_timing.cpp), in a slip of as
// many lines as the ticket box takes, each with other special numbers.
const DEAREST = Array.from({ length: 9 }, (_, i) => `1 2 | ${Array.from({ length: 32 }, (_, k) => k + 3).join(' ')}` +
  ` + ${i + 1} | ${i + 2} ${i + 3}`).join('; ');
const HISTORY = `#history/${encodeURIComponent(DEAREST)}`;
// A page that works elsewhere answers within this, also on a machine busy with other tests; a
// blocked one answers only once the work is done, when 计算中 has gone.
const ANSWERS_WITHIN_MS = 5000;

// betcalc's answer for the slip, whose lines win in nearly every draw: larger than the shared
// helper's buffer.
function history(...args) {
  const run = spawnSync(program, ['--json', 'history', ...args], { encoding: 'utf8', maxBuffer: 256 << 20 });
  assert.equal(run.status, 0, run.stderr);
  return JSON.parse(run.stdout);
}

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// The page on a phone's CPU, ready on a calculator; the history is then linked, so that its
// work starts with the page idle.
async function openPhone() {
  const context = await browser.newContext({ viewport: { width: 390, height: 600 } });
  return { ...await openThrottled(context, pageUrl), close: () => context.close() };
}

const working = (page) => page.locator('[data-form="history"] [data-history-working]').evaluate((status) =>
  ({ text: status.textContent, bar: status.querySelector('progress') !== null }));

function totals(json) {
  return { history_draws: count(json.draws), history_cost: count(json.cost), history_won: count(json.won) };
}

async function shownTotals(page) {
  const panel = await readPanel(page, 'history');
  return { history_draws: panel.history_draws, history_cost: panel.history_cost,
           history_won: panel.history_won };
}

test('the dearest history at 4× CPU: 计算中 shows, the page scrolls and answers a tap, then betcalc\'s totals', async () => {
  const { page, problems, close } = await openPhone();
  try {
    // What the history panel said when the page answered the scroll and the tap, and how far its
    // bar went.
    await watchWorking(page, '[data-form="history"] [data-history-working]');
    await page.evaluate((hash) => { location.hash = hash; }, HISTORY);
    // 查询 tapped while it works, which starts the ticket anew, and the page scrolled.
    const query = await page.locator('[data-form="history"] button.query').boundingBox();
    await page.mouse.click(query.x + query.width / 2, query.y + query.height / 2);
    await page.mouse.wheel(0, 250);
    await page.waitForFunction(() => globalThis.answered.tap !== undefined && scrollY > 0, null,
                               { timeout: ANSWERS_WITHIN_MS });
    assert.deepEqual(await page.evaluate(() => globalThis.answered), { scroll: '计算中…', tap: '计算中…' });

    await settled(page, 60000);
    assert.deepEqual(await working(page), { text: '', bar: false });
    assert.deepEqual(await shownTotals(page), totals(history(DEAREST)));
    // The bar moved on as the slip's lines were played, and the work ended.
    const progress = await page.evaluate(() => globalThis.progress);
    assert.ok(progress.some((value) => value > 0 && value < 1), `bar at ${progress}`);
    assert.equal(progress.at(-1), null);
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

test('a stretch linked while the whole history is worked out replaces it', async () => {
  const { page, problems, close } = await openPhone();
  try {
    // Every count of draws the panel ever shows, and whether it was at work when the second
    // link came.
    await page.locator('[data-form="history"] [data-field="history_draws"]').evaluate((output) => {
      globalThis.shownDraws = [];
      new MutationObserver(() => output.textContent && globalThis.shownDraws.push(output.textContent))
        .observe(output, { childList: true, subtree: true, characterData: true });
    });
    const stretchLink = `#history/${[DEAREST, '26001', '26010'].map(encodeURIComponent).join('/')}`;
    const before = await page.evaluate(async ([whole, stretch]) => {
      location.hash = whole;
      await new Promise((later) => { setTimeout(later, 300); });
      const status = document.querySelector('[data-form="history"] [data-history-working]').textContent;
      location.hash = stretch;
      return status;
    }, [HISTORY, stretchLink]);
    assert.equal(before, '计算中…');
    await settled(page, 60000);
    const stretch = history(DEAREST, '--from', '26001', '--to', '26010');
    assert.deepEqual(await shownTotals(page), totals(stretch));
    assert.deepEqual(await page.evaluate(() => globalThis.shownDraws), [count(stretch.draws)]);
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});
