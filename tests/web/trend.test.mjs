// The 走势 tab: what a stretch of draws says, as `betcalc --json stats` gives it, for the last
// 30, 50 or 100 draws or any stretch, reached by links, buttons and typed ends; its chart
// scrolls sideways in its own box with the draw column kept, the sentence on equal chances stays
// in view and no "due" wording appears; the player's newer draws count; every tab that uses the
// draws names the last one held and the next, and a first visit starts the calculators on the
// rules the next draw is expected under.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { seriousFindings } from './support/accessibility.mjs';
import { betcalc } from './support/betcalc.mjs';
import { launch, openPage, pageUrl, repo } from './support/page.mjs';
import { openTool } from './support/tabs.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

const shipped = readFileSync(join(repo, 'data/draws.csv'), 'utf8').trim().split('\n').slice(1)
  .map((row) => row.split(',')[0]);
const lastOf = (count, list = shipped) => [list.at(-count), list.at(-1)];
const SAME_CHANCE = '每个前区号码每期开出的机会都是1/7，后区号码都是1/6，与遗漏多少期无关。';

// What the tab shows, read through its fields.
async function shown(page) {
  return page.locator('[data-form="trend"]').evaluate((root) => {
    const per = (field) => Object.fromEntries([...root.querySelectorAll(`[data-field="${field}"]`)]
      .map((cell) => [cell.dataset.number, cell.textContent]));
    return {
      draws: root.querySelector('[data-field="trend_draws"]').textContent,
      front_count: per('front_count'), front_gap: per('front_gap'),
      back_count: per('back_count'), back_gap: per('back_gap'),
      front_p_value: root.querySelector('[data-field="front_p_value"]').textContent,
      back_p_value: root.querySelector('[data-field="back_p_value"]').textContent,
      verdicts: [...root.querySelectorAll('[data-trend-verdict]')].map((node) => node.textContent),
      rows: [...root.querySelectorAll('[data-chart-rows] tr')].map((row) => ({
        draw: row.dataset.draw,
        balls: [...row.querySelectorAll('.chart-ball')].map((ball) => Number(ball.textContent)),
        gaps: [...row.querySelectorAll('td')].map((cell) => (cell.querySelector('.chart-ball') ? 0 : Number(cell.textContent))),
      })),
    };
  });
}

// What the tab must show for betcalc's stats of the stretch and the chart of its last 100 draws
// at most, whose gaps count from the chart's first draw.
function expected(from, to) {
  const { status, json } = betcalc('stats', '--from', from, '--to', to);
  assert.equal(status, 0, JSON.stringify(json));
  const chartFrom = shipped[Math.max(shipped.indexOf(from), shipped.indexOf(to) - 99)] ?? from;
  const { chart } = betcalc('stats', '--from', chartFrom, '--to', to, '--chart').json;
  const per = (entries, key) => Object.fromEntries(entries.map((entry) => [String(entry.number), String(entry[key])]));
  const verdict = (zone, name) => `${name}：这段开奖与公平摇奖${json.chi_square[zone].p_value >= 0.001 ? '相符' : '不相符'}` +
    `（p = ${json.chi_square[zone].p_value}）`;
  return {
    draws: `${json.draws.toLocaleString('zh-CN')}期`,
    front_count: per(json.front, 'count'), front_gap: per(json.front, 'gap'),
    back_count: per(json.back, 'count'), back_gap: per(json.back, 'gap'),
    front_p_value: String(json.chi_square.front.p_value), back_p_value: String(json.chi_square.back.p_value),
    verdicts: [verdict('front', '前区'), verdict('back', '后区')],
    rows: chart.map((row) => {
      const draw = betcalc('draw', row.draw).json;
      return { draw: row.draw, balls: [...draw.basic, ...draw.special], gaps: [...row.front_gaps, ...row.back_gaps] };
    }),
  };
}

async function expectStretch(page, from, to, what) {
  await page.waitForFunction(([first, last]) => {
    const root = document.querySelector('[data-form="trend"]');
    return root.querySelector('[data-trend-stretch]').textContent === `（第${first}期至第${last}期）` &&
      root.querySelector('[data-chart-rows] tr:last-child')?.dataset.draw === last;
  }, [from, to]);
  assert.deepEqual(await shown(page), expected(from, to), what);
}

test('#trend is the last 30 draws; 近50期 and 近100期 name their stretch in the address', async () => {
  const { page, problems, close } = await openPage(browser, '#trend', { width: 360, height: 640 });
  try {
    await expectStretch(page, ...lastOf(30), 'the last 30');
    const pressed = () => page.locator('[data-last][aria-pressed="true"]').allTextContents();
    assert.deepEqual(await pressed(), ['近30期']);
    for (const count of [50, 100]) {
      await page.getByRole('button', { name: `近${count}期` }).click();
      await expectStretch(page, ...lastOf(count), `the last ${count}`);
      assert.equal(await page.evaluate(() => location.hash), `#trend/${lastOf(count).join('/')}`);
      assert.deepEqual(await pressed(), [`近${count}期`]);
    }
    await page.getByRole('button', { name: '近30期' }).click();
    await expectStretch(page, ...lastOf(30), 'back to 30');
    assert.equal(await page.evaluate(() => location.hash), '#trend');
    await page.goBack();
    await expectStretch(page, ...lastOf(100), 'Back');
    assert.deepEqual((await seriousFindings(page)).findings, []);
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

test('a year that fails the test is said not to fit fair draws, one that passes to fit', async () => {
  const stretches = [['08001', '08154'], ['12001', '12154'], ['14001', '14154']];
  const verdicts = [];
  for (const [from, to] of stretches) {
    const { page, problems, close } = await openPage(browser, `#trend/${from}/${to}`);
    try {
      await expectStretch(page, from, to, `${from}–${to}`);
      assert.equal((await shown(page)).rows.length, 100, 'the chart shows the last 100 draws');
      verdicts.push((await shown(page)).verdicts[0]);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  }
  assert.match(verdicts[0], /不相符/);
  assert.match(verdicts[1], /不相符/);
  assert.match(verdicts[2], /：这段开奖与公平摇奖相符/);
});

test('a stretch typed by numbers or days; one not held or the wrong way round is refused', async () => {
  const { page, problems, close } = await openPage(browser, '#trend');
  try {
    const typeStretch = async (from, to) => {
      for (const [label, text] of [['起始期号', from], ['截止期号', to]]) {
        const box = page.getByLabel(label);
        await box.fill('');
        await box.pressSequentially(text);
      }
      await page.getByRole('button', { name: '查看' }).click();
    };
    await typeStretch('2026001', betcalc('draw', '26040').json.date);
    await expectStretch(page, '26001', '26040', 'typed');
    assert.equal(await page.evaluate(() => location.hash), '#trend/26001/26040');
    const message = page.locator('[data-form="trend"] [data-field="message"]');
    await typeStretch('26040', '26001');
    assert.equal(await message.textContent(), '起始期号晚于截止期号，请重新填写。');
    await typeStretch('26001', '26300');
    assert.match(await message.textContent(), /^开奖记录中没有第26300期/);
    assert.equal(await page.locator('[data-chart-rows]').isVisible(), false);
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

test('at 360 px the chart scrolls sideways in its own box, the draw column kept, the sentence in view', async () => {
  const { page, problems, close } = await openPage(browser, `#trend/${lastOf(100).join('/')}`, { width: 360, height: 640 });
  try {
    await expectStretch(page, ...lastOf(100), 'the last 100');
    const box = page.locator('.trend-chart-box');
    const sizes = await box.evaluate((node) => ({ scroll: node.scrollWidth, client: node.clientWidth }));
    assert.ok(sizes.scroll > sizes.client * 2, JSON.stringify(sizes));
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth),
              'the page itself does not scroll sideways');
    await box.evaluate((node) => { node.scrollLeft = 600; });
    const kept = await page.evaluate(() => {
      const chart = document.querySelector('.trend-chart-box').getBoundingClientRect();
      const cell = document.querySelector('[data-chart-rows] tr th').getBoundingClientRect();
      return { chart: chart.left, cell: cell.left };
    });
    assert.ok(Math.abs(kept.cell - kept.chart) <= 2, JSON.stringify(kept));
    for (const y of [0, 1500, 100000]) {
      await page.evaluate((top) => window.scrollTo(0, top), y);
      const rect = await page.getByText(SAME_CHANCE).boundingBox();
      assert.ok(rect.y >= 0 && rect.y + rect.height <= 640, `scrolled to ${y}: ${JSON.stringify(rect)}`);
    }
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

test('no tab speaks of numbers being due', async () => {
  const { page, problems, close } = await openPage(browser, '#trend');
  try {
    for (const name of ['走势', '开奖', '对奖', '历史', '我的', '复式']) {
      await openTool(page, name);
      const text = await page.evaluate(() => document.body.innerText);
      for (const word of ['欲出', '回补', '该出', '必出', '热号', '冷号', 'due']) {
        assert.ok(!text.includes(word), `${name}: ${word}`);
      }
    }
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

const newer = (number, date, pool) =>
  [number, date, '03', '07', '22', '28', '33', '01', '12', '', pool, ...Array(24).fill('')].join(',');

// A page whose player added these newer draws, on a first visit unless the rules are given.
async function openWithNewer(rows, hash, remembered = null) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
  await context.addInitScript(([kept, rules]) => {
    localStorage.setItem('betquery.newer-draws', JSON.stringify(kept));
    if (rules) {
      localStorage.setItem('betquery.rules', rules);
    }
  }, [rows, remembered]);
  const page = await context.newPage();
  await page.goto(pageUrl + hash);
  await page.waitForSelector('[data-forms]:not([aria-busy]) > [data-form]:not([hidden])');
  return { page, close: () => context.close() };
}

test('every tab that uses the draws names the last held and the next, newer draws counted in', async () => {
  for (const rows of [[], [newer('26134', '2026-11-23', '')]]) {
    const { page, close } = await openWithNewer(rows, '#trend');
    try {
      const { json } = betcalc('stats');
      const latest = rows.length ? { draw: '26134', date: '2026-11-23' } : json.latest;
      const next = rows.length ? { draw: '26135', date: '2026-11-25' } : { draw: json.next.draw, date: json.next.expected_date };
      const line = `数据截至第${latest.draw}期（${latest.date}）；下一期第${next.draw}期，预计${next.date}开奖`;
      for (const name of ['走势', '开奖', '对奖', '历史', '我的']) {
        await openTool(page, name);
        assert.equal(await page.locator('[data-field="data_line"]').textContent(), line, name);
        assert.equal(await page.locator('[data-field="data_line"]').isVisible(), true, name);
      }
      await openTool(page, '复式');
      assert.equal(await page.locator('[data-field="data_line"]').isVisible(), false);
      await openTool(page, '走势');
      assert.equal((await shown(page)).rows.at(-1).draw, latest.draw);
    } finally {
      await close();
    }
  }
});

test('a first visit starts the calculators on the next draw\'s rules and last known pool tier', async () => {
  const bar = (page) => page.evaluate(() => ({
    edition: document.querySelector('[data-rule="edition"]').value,
    high: document.querySelector('[data-rule="high"]').checked,
  }));
  const next = betcalc('stats').json.next;
  const cases = [
    { rows: [], hash: '', want: { edition: next.rules, high: next.pool_high === true } },
    { rows: [newer('26134', '2026-11-23', '850000000'), newer('26135', '2026-11-25', '')], hash: '',
      want: { edition: '2026', high: true } },
    { rows: [newer('26134', '2026-11-23', '750000000')], hash: '', want: { edition: '2026', high: false } },
    // A link without rules keeps the windows' table; rules chosen before are kept.
    { rows: [newer('26134', '2026-11-23', '850000000')], hash: '#compound/7/3', want: { edition: '2007', high: false } },
    { rows: [newer('26134', '2026-11-23', '850000000')], hash: '', remembered: '2019', want: { edition: '2019', high: false } },
  ];
  assert.equal(next.rules, '2026');
  for (const each of cases) {
    const { page, close } = await openWithNewer(each.rows, each.hash, each.remembered);
    try {
      assert.deepEqual(await bar(page), each.want, JSON.stringify(each));
    } finally {
      await close();
    }
  }
});
