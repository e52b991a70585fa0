// The 开奖 tab: a draw's announcement as `betcalc --json draw N` gives it, reached by a link, by
// its number or day typed in, and by the steps to the draws before and after; a level nobody
// won says so, a field the history lacks says 未公布; the player's newer draws are draws too.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { seriousFindings } from './support/accessibility.mjs';
import { betcalc } from './support/betcalc.mjs';
import { count } from './support/display.mjs';
import { LEVEL_NAMES } from './support/draws.mjs';
import { launch, openPage, pageUrl } from './support/page.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

const latest = betcalc('draw').json;
const twoDigits = (number) => String(number).padStart(2, '0');
const UNKNOWN = '未公布';

// What the tab must show for betcalc's answer: counts in 注 and amounts in 元 as the page groups
// them, 无人中奖 for an amount nobody won, 未公布 for what the history lacks, and — for an
// add-on the level does not announce while its own winners are known.
function expected(json) {
  const winners = (value) => (value === null ? UNKNOWN : `${count(value)}注`);
  const yuan = (value, won) => (value !== null ? `${count(value)}元` : won === 0 ? '无人中奖' : UNKNOWN);
  return {
    draw_number: json.draw,
    draw_date: json.date,
    balls: [...json.basic.map(twoDigits), ...json.special.map(twoDigits)],
    draw_sales: json.sales === null ? UNKNOWN : `${count(json.sales)}元`,
    draw_pool: json.pool === null ? UNKNOWN : `${count(json.pool)}元`,
    levels: json.levels.map((level) => {
      const none = level.addon_winners === null && level.addon_yuan === null && level.winners !== null;
      return {
        level: String(level.level), name: LEVEL_NAMES[level.level - 1],
        level_winners: winners(level.winners), level_yuan: yuan(level.yuan, level.winners),
        level_addon_winners: none ? '—' : winners(level.addon_winners),
        level_addon_yuan: none ? '—' : yuan(level.addon_yuan, level.addon_winners),
      };
    }),
  };
}

async function shown(page) {
  return page.locator('[data-form="draw"]').evaluate((root) => {
    const text = (key) => root.querySelector(`[data-field="${key}"]`).textContent;
    return {
      draw_number: text('draw_number'), draw_date: text('draw_date'),
      balls: [...root.querySelectorAll('[data-field="draw_numbers"] .drawn-ball')].map((ball) => ball.textContent),
      draw_sales: text('draw_sales'), draw_pool: text('draw_pool'),
      levels: [...root.querySelectorAll('tr[data-level]')].map((row) => ({
        level: row.dataset.level, name: row.querySelector('th').textContent,
        ...Object.fromEntries([...row.querySelectorAll('[data-field]')].map((cell) => [cell.dataset.field, cell.textContent])),
      })),
    };
  });
}

async function expectDraw(page, number, what) {
  await page.waitForFunction((want) => document.querySelector('[data-form="draw"] [data-field="draw_number"]')
    ?.textContent === want, number);
  const { status, json } = betcalc('draw', number);
  assert.equal(status, 0);
  assert.deepEqual(await shown(page), expected(json), what);
  assert.equal(await page.locator('[data-form="draw"] [data-field="message"]').textContent(), '', what);
}

test('a link opens a draw of each edition and pool, and #draw the latest', async () => {
  // Both pool tiers, a draw that lacks its prizes, the first draw and an edition's last.
  for (const number of ['26095', '26015', '26120', '07001', '10014', '19019']) {
    const { page, problems, close } = await openPage(browser, `#draw/${number}`);
    try {
      await expectDraw(page, number, number);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  }
  const { page, problems, close } = await openPage(browser, '#draw');
  try {
    await expectDraw(page, latest.draw, 'the latest');
    assert.equal(await page.evaluate(() => location.hash), '#draw');
    assert.deepEqual((await seriousFindings(page)).findings, []);
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

test('the shown answer says what nobody won and what the history lacks', () => {
  // The fixture's claims, so that the cases above cover both words.
  const won = betcalc('draw', '26095').json.levels[0];
  assert.equal(won.addon_winners, 0);
  assert.equal(expected(betcalc('draw', '26095').json).levels[0].level_addon_yuan, '无人中奖');
  const lacking = expected(betcalc('draw', '26120').json);
  assert.equal(lacking.draw_sales, UNKNOWN);
  assert.equal(lacking.levels[0].level_yuan, UNKNOWN);
});

test('the draws before and after are one tap away, and Back returns along them', async () => {
  const { page, problems, close } = await openPage(browser, '#draw/26095');
  try {
    const tap = (name) => page.getByRole('button', { name, exact: true }).click();
    await tap('上一期');
    await expectDraw(page, '26094', 'earlier');
    assert.equal(await page.evaluate(() => location.hash), '#draw/26094');
    await tap('下一期');
    await tap('下一期');
    await expectDraw(page, '26096', 'later twice');
    await tap('最新一期');
    await expectDraw(page, latest.draw, 'the latest');
    assert.equal(await page.evaluate(() => location.hash), '#draw');
    assert.equal(await page.getByRole('button', { name: '下一期', exact: true }).isDisabled(), true);
    assert.equal(await page.getByRole('button', { name: '最新一期', exact: true }).isDisabled(), true);
    await page.goBack();
    await expectDraw(page, '26096', 'Back');
    await page.evaluate(() => { location.hash = '#draw/07001'; });
    await expectDraw(page, '07001', 'the first draw');
    assert.equal(await page.getByRole('button', { name: '上一期', exact: true }).isDisabled(), true);
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

test('any draw by its number, seven digits or its day; one not held is named with the range', async () => {
  const { page, problems, close } = await openPage(browser, '#draw');
  try {
    const box = page.getByLabel('期号或开奖日期');
    const find = async (text) => {
      await box.fill('');
      await box.pressSequentially(text);
      await box.press('Enter');
    };
    await find('2026095');
    await expectDraw(page, '26095', 'seven digits');
    assert.equal(await page.evaluate(() => location.hash), '#draw/26095');
    await find(betcalc('draw', '19019').json.date);
    await expectDraw(page, '19019', 'by its day');
    const oldest = betcalc('draw', '07001').json.draw;
    const message = page.locator('[data-form="draw"] [data-field="message"]');
    await find('26400');
    assert.equal(await message.textContent(), `开奖记录中没有第26400期（记录从第${oldest}期到第${latest.draw}期）`);
    assert.equal(await page.locator('[data-form="draw"] [data-field="draw_levels"]').isVisible(), false);
    await find('明天');
    assert.match(await message.textContent(), /^没有找到这一期/);
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

test('a newer draw the player added is the latest, its unknown fields 未公布', async () => {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
  try {
    const row = ['26134', '2026-11-23', '03', '07', '22', '28', '33', '01', '12', ...Array(26).fill('')].join(',');
    await context.addInitScript((text) => {
      localStorage.setItem('betquery.newer-draws', JSON.stringify([text]));
    }, row);
    const page = await context.newPage();
    await page.goto(`${pageUrl}#draw`);
    await page.waitForFunction(() => document.querySelector('[data-form="draw"] [data-field="draw_number"]')
      ?.textContent === '26134');
    const got = await shown(page);
    assert.deepEqual(got.balls, ['03', '07', '22', '28', '33', '01', '12']);
    assert.equal(got.draw_sales, UNKNOWN);
    assert.ok(got.levels.every((level) => level.level_winners === UNKNOWN), JSON.stringify(got.levels));
    await page.getByRole('button', { name: '上一期', exact: true }).click();
    assert.equal(await page.locator('[data-form="draw"] [data-field="draw_number"]').textContent(), latest.draw);
  } finally {
    await context.close();
  }
});
