// Tables on a narrow phone: every table the page draws either fits the screen with all its
// columns, or says that it slides sideways and keeps its first column in view while the last
// columns slide in beside it, never under it; and the page itself never scrolls sideways.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { drawOf, ticketFor } from './support/draws.mjs';
import { keepAndAnswer } from './support/mine.mjs';
import { launch, openPage } from './support/page.mjs';
import { historyShown, showLastHundred, tenPoolWheel, wheelShown } from './support/tool_answers.mjs';

const draw = drawOf('26095');
const wide = ticketFor('wide', draw).notation;
const slip = `${wide}; ${ticketFor('compound', draw).notation}; ${ticketFor('mixed', draw).notation}`;
const encoded = (...parts) => parts.map(encodeURIComponent).join('/');

// Each table with the link that shows it and what a player does there first.
const tables = [
  { name: '对奖 levels won, with 追加', link: `#2026-addon/ticket/${encoded(wide, '26095')}`,
    table: '[data-field="wins"]' },
  { name: '对奖 a slip\'s lines with 中出 and 奖金', link: `#ticket/${encoded(slip, '26095')}`,
    table: '[data-field="slip_lines"]' },
  { name: '历史 the winning draws', link: `#history/${encoded(wide, '26001', '26133')}`,
    table: '[data-field="history_wins"]', act: historyShown },
  { name: '开奖 the levels, basic and 追加', link: '#draw/26095', table: '[data-field="draw_levels"]' },
  { name: '走势 the chart of 100 draws', link: '#trend', table: '.trend-chart', act: showLastHundred },
  // Tables of a few short numbers fit with every column.
  { name: '走势 the front numbers', link: '#trend', table: '[data-trend-numbers="front"]', act: showLastHundred,
    fits: true },
  { name: '走势 the back numbers', link: '#trend', table: '[data-trend-numbers="back"]', act: showLastHundred,
    fits: true },
  { name: '走势 the odd counts and 连号', link: '#trend', table: '[data-trend-odd]', act: showLastHundred,
    fits: true },
  { name: '旋转矩阵 the wheel\'s levels', link: tenPoolWheel, table: '[data-field="wheel_levels"]', act: wheelShown,
    fits: true },
  { name: '我的 a kept ticket with 税后', link: '#mine', table: '.my-results',
    act: (page) => keepAndAnswer(page, { name: '周末票', ticket: wide, from: '26090', to: '26100' }) },
];

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// Where the text of each row's cells lies, the hint above the table's box and how far the box scrolls.
function layout(table) {
  const box = table.closest('.scroll');
  const hint = box.previousElementSibling?.matches('[data-swipe-hint]') ? box.previousElementSibling : null;
  const rect = (node) => node.getBoundingClientRect().toJSON();
  return {
    width: window.innerWidth,
    pageWidth: document.documentElement.scrollWidth,
    box: { ...rect(box), scrollWidth: box.scrollWidth, clientWidth: box.clientWidth, scrollLeft: box.scrollLeft },
    hint: hint && !hint.hidden && hint.getClientRects().length ? { text: hint.textContent, ...rect(hint) } : null,
    // Each cell's text as it lies, which is what must be seen.
    rows: [...table.querySelectorAll('tbody > tr')].map((row) => [...row.cells].map((cell) => {
      const range = document.createRange();
      range.selectNodeContents(cell);
      return { text: cell.textContent, ...range.getBoundingClientRect().toJSON() };
    })),
  };
}

for (const width of [320, 360]) {
  for (const { name, link, table, act, fits: mustFit } of tables) {
    test(`${name} at ${width} px: fits, or slides with its first column in view`, async () => {
      const { page, problems, close } = await openPage(browser, link, { width, height: 700 });
      try {
        await act?.(page);
        const shown = page.locator(`[data-form]:not([hidden]) ${table}`).first();
        await shown.locator('tbody tr').first().waitFor();
        const before = await shown.evaluate(layout);
        assert.ok(before.rows.length > 0 && before.rows.every((row) => row.length >= 3), name);
        assert.ok(before.pageWidth <= before.width, `the page is ${before.pageWidth} px wide`);
        // The box clips what it does not show: a cell must lie within it, on the screen.
        const within = (cell, box) => cell.left >= Math.max(box.left, 0) - 0.5 &&
          cell.right <= Math.min(box.right, width) + 0.5;
        const fits = before.box.scrollWidth <= before.box.clientWidth + 1 &&
          before.rows.flat().every((cell) => within(cell, before.box));
        assert.ok(fits || !mustFit, `${before.box.scrollWidth} px in a box of ${before.box.clientWidth} px`);
        if (fits) {
          assert.equal(before.hint, null, 'a table that fits says nothing of sliding');
          assert.deepEqual(problems, []);
          return;
        }
        assert.match(before.hint?.text ?? '', /左右滑动/, 'a table wider than the screen says it slides');
        assert.ok(before.hint.left >= 0 && before.hint.right <= width, 'the word is on the screen');
        assert.ok(before.box.right <= width + 0.5, 'the box itself stays on the screen');
        // The player swipes the table to its end.
        await shown.scrollIntoViewIfNeeded();
        const box = await shown.evaluate((node) => node.closest('.scroll').getBoundingClientRect().toJSON());
        await page.mouse.move(box.left + box.width / 2, Math.max(box.top, 0) + Math.min(box.height / 2, 20));
        await page.mouse.wheel(4000, 0);
        await shown.evaluate((node) => new Promise((done, fail) => {
          const scroller = node.closest('.scroll');
          const until = performance.now() + 3000;
          const check = () => {
            if (scroller.scrollLeft >= scroller.scrollWidth - scroller.clientWidth - 1) {
              done();
            } else if (performance.now() > until) {
              fail(new Error(`the swipe left the table at ${scroller.scrollLeft}`));
            } else {
              requestAnimationFrame(check);
            }
          };
          check();
        }));
        const after = await shown.evaluate(layout);
        assert.ok(after.box.scrollLeft > 0);
        for (const row of after.rows) {
          const [first, ...rest] = row;
          const last = rest.at(-1);
          assert.ok(within(first, after.box), `${first.text}: the first column stays`);
          assert.ok(within(last, after.box) && last.left >= first.right - 0.5,
                    `${last.text}: the last column shows beside the first (${last.left} < ${first.right})`);
          // Every other cell can slide into the room the first column leaves.
          for (const cell of rest) {
            assert.ok(cell.width <= after.box.right - first.right, `${cell.text}: no room beside ${first.text}`);
          }
        }
        assert.deepEqual(problems, []);
      } finally {
        await close();
      }
    });
  }
}

// The page lays out no card of 我的 far off screen, so its table is measured only once the
// player scrolls to it: then it says that it slides, as the first card's does. At twice the
// browser's text size, where a card's table is wider than the phone.
test('我的 at 320 px and 200 % text: a card far down, once scrolled to, says that its table slides', async () => {
  const { page, problems, close } = await openPage(browser, '#mine', { width: 320, height: 700 });
  try {
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Page.setFontSizes', { fontSizes: { standard: 32, fixed: 26 } });
    for (const name of ['甲', '乙', '丙', '丁', '戊']) {
      await keepAndAnswer(page, { name, ticket: wide, from: '26090', to: '26100' });
    }
    const hinted = (card) => page.locator(`[data-my-ticket]:nth-child(${card}) .scroll`).evaluate((box) => ({
      laidOut: box.checkVisibility({ contentVisibilityAuto: true }),
      wide: box.hasAttribute('data-wide'),
      hint: box.previousElementSibling?.matches('[data-swipe-hint]:not([hidden])') ?? false,
    }));
    assert.deepEqual(await hinted(1), { laidOut: true, wide: true, hint: true });
    assert.deepEqual(await hinted(5), { laidOut: false, wide: false, hint: false }, 'the last card is not laid out yet');
    await page.locator('[data-my-ticket]:nth-child(5) .scroll').scrollIntoViewIfNeeded();
    await page.waitForFunction(() =>
      document.querySelector('[data-my-ticket]:nth-child(5) .scroll').hasAttribute('data-wide'));
    assert.deepEqual(await hinted(5), { laidOut: true, wide: true, hint: true });
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

// Scrolls the page so that the table's box, slid halfway, passes from the screen's top edge to
// its bottom one, and lists each point where it covers what stays in view: the groups' bar at
// the bottom and, on 走势, the sentence on equal chances at the top.
function barsCovered(table) {
  const box = table.closest('.scroll');
  box.scrollLeft = (box.scrollWidth - box.clientWidth) / 2;
  const bars = [...document.querySelectorAll('[data-groups], [data-form]:not([hidden]) [data-same-chance]')]
    .filter((bar) => bar.getClientRects().length > 0);
  const covered = new Set();
  const height = box.getBoundingClientRect().height;
  for (let top = 40 - height; top <= window.innerHeight - 20; top += 30) {
    window.scrollBy(0, box.getBoundingClientRect().top - top);
    for (const bar of bars) {
      const rect = bar.getBoundingClientRect();
      const y = rect.top + rect.height / 2;
      for (const x of [rect.left + 6, rect.left + rect.width / 4, rect.left + rect.width / 2, rect.right - 6]) {
        const hit = document.elementFromPoint(x, y);
        if (hit && !bar.contains(hit) && box.contains(hit)) {
          covered.add(`${bar.matches('[data-groups]') ? 'the groups\' bar' : 'the sentence'} under "${hit.textContent.trim().slice(0, 12)}"`);
        }
      }
    }
  }
  return [...covered];
}

for (const { name, link, table, act } of tables) {
  test(`${name} at 360 px: passes under the bars that stay in view, slid or not`, async () => {
    const { page, problems, close } = await openPage(browser, link, { width: 360, height: 700 });
    try {
      await act?.(page);
      const shown = page.locator(`[data-form]:not([hidden]) ${table}`).first();
      await shown.locator('tbody tr').first().waitFor();
      assert.deepEqual(await shown.evaluate(barsCovered), []);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });
}
