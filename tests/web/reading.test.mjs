// The page as a Chinese player reads it on a phone: no English, counts and amounts grouped
// with commas, 元 on the yuan part alone, odds as 1/X with the round form where there is room,
// a legend wherever letters appear, one word (托) for drags; and at 320 and 360 px no number,
// letter term or hit term cut across lines and no sideways scroll, for the longest texts.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { betcalc } from './support/betcalc.mjs';
import { pagesAtOnce } from './support/concurrency.mjs';
import { launch, openPage, readPanel } from './support/page.mjs';
import { openTool } from './support/tabs.mjs';
import { settled } from './support/work.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const ticketLink = (rules, ticket, draw) =>
  `#${rules}ticket/${encodeURIComponent(ticket)}/${encodeURIComponent(draw)}`;

// The longest texts of every form and of 对奖: the add-on at 99 times, the 2026 high pool, the cap.
const capped = ['#compound/18/12',
                ticketLink('', '1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 + 1 2', '01 02 03 04 05 + 01 02')];
const longest = [
  '#2019-addon-x99/compound/9/12', '#2026-high-addon-x99/compound/9/12',
  '#2019-addon-x99/front/4/20/12/3/2/2', '#2026-high-addon-x99/front/1/5/2/1/4/2',
  '#2019-addon-x99/rear/12/8/5/1/1', '#rear/5/12/5/1/1',
  '#2019-addon-x99/mixed/2/10/12/2/3/1/1', '#2026-high-addon-x99/mixed/1/5/2/1/4/1/1',
  ticketLink('2019-addon-x99/', '01 02 03 04 05 06 07 08 09 + 01 02 03 04 05 06 07 08 09 10 11 12',
             '01 02 03 04 05 + 01 02'),
  ticketLink('2019-addon-x99/', '01 02 | 03 04 05 06 07 08 09 10 + 01 | 02 03 04 05 06 07 08 09 10 11 12',
             '01 02 03 04 05 + 01 02'),
  // In yuan at a draw number: a first prize and every level below it, and a slip.
  ticketLink('2019-addon-x99/', '01 04 06 08 10 14 + 01 04 05', '26095'),
  ticketLink('2019-addon-x99/', '01 04 06 08 10 14 + 01 04 05; 01 02 | 03 04 05 06 07 08 09 10 + 01 | 02 03 04 05 06 07 08 09 10 11 12',
             '2026095'),
  // 历史 over both 2026 pool tiers, a dear ticket at 99 times.
  `#2019-addon-x99/history/${encodeURIComponent('01 02 03 04 05 06 07 08 09 10 11 + 01 02 03 04 05 06 07')}/26001/26133`,
];

// In the calculator on show: every term of a result, a table cell or heading that holds a number
// or a letter (a piece of its text up to and including a "+", or the round odds in brackets),
// measured with a Range: those whose client rects lie on more than one line.
function brokenTerms() {
  const panel = document.querySelector('[data-form]:not([hidden])');
  const broken = [];
  let measured = 0;
  for (const node of panel.querySelectorAll('output, dd, td, th')) {
    if (node.getClientRects().length === 0) {
      continue;
    }
    const spots = [];
    const walker = document.createTreeWalker(node, NodeFilter.SHOW_TEXT);
    for (let text = walker.nextNode(); text; text = walker.nextNode()) {
      for (let i = 0; i < text.data.length; ++i) {
        spots.push([text, i]);
      }
    }
    for (const match of node.textContent.matchAll(/（[^）]*）|[^+（]+\+?/g)) {
      if (!/[0-9a-z]/.test(match[0])) {
        continue;
      }
      const range = document.createRange();
      const [startNode, startOffset] = spots[match.index];
      const [endNode, endOffset] = spots[match.index + match[0].length - 1];
      range.setStart(startNode, startOffset);
      range.setEnd(endNode, endOffset + 1);
      const rects = [...range.getClientRects()].filter((rect) => rect.width > 0);
      if (rects.length === 0) {
        continue;
      }
      measured += 1;
      const tops = rects.map((rect) => rect.top);
      if (Math.max(...tops) - Math.min(...tops) > Math.min(...rects.map((rect) => rect.height)) / 2) {
        broken.push(match[0]);
      }
    }
  }
  const outside = [...panel.querySelectorAll('table')].filter((table) => !table.closest('.scroll'))
    .map((table) => table.className || 'table');
  const scrollers = [...panel.querySelectorAll('.scroll')].filter((box) => box.getClientRects().length)
    .map((box) => box.getBoundingClientRect().right);
  return { broken, measured, outside, scrollers,
           scrollWidth: document.documentElement.scrollWidth,
           clientWidth: document.documentElement.clientWidth };
}

describe('at phone widths nothing is cut and nothing scrolls sideways', { concurrency: pagesAtOnce }, () => {
  for (const width of [320, 360]) {
    for (const link of [...longest, ...capped]) {
      test(`${width} px ${decodeURIComponent(link)}`, async () => {
        const { page, problems, close } = await openPage(browser, link, { width, height: 740 });
        try {
          await settled(page);
          const layout = await page.evaluate(brokenTerms);
          assert.ok(capped.includes(link) || layout.measured > 3, `measured ${layout.measured} terms`);
          assert.deepEqual(layout.broken, []);
          assert.ok(layout.scrollWidth <= layout.clientWidth,
                    `scroll width ${layout.scrollWidth} > ${layout.clientWidth}`);
          assert.deepEqual(layout.outside, [], 'every table inside a box of its own that scrolls');
          for (const right of layout.scrollers) {
            assert.ok(right <= width, `a table's box reaches ${right}`);
          }
          assert.deepEqual(problems, []);
        } finally {
          await close();
        }
      });
    }
  }
});

// Every text a player can see or hear on each tab of the page.
async function everyText(page) {
  const texts = [];
  for (const name of ['复式', '前区胆托', '后区胆托', '混合胆托', '对奖', '历史', '开奖', '走势', '机选', '旋转矩阵', '我的']) {
    await openTool(page, name);
    await settled(page);
    texts.push(await page.evaluate(() => [document.title, document.body.innerText,
      ...[...document.querySelectorAll('[aria-label], [title], [placeholder], [alt]')].flatMap((node) =>
        ['aria-label', 'title', 'placeholder', 'alt'].map((name) => node.getAttribute(name) ?? ''))]
      .join('\n')));
  }
  return texts.join('\n');
}

test('no English on any tab, and 托 the one word for drags', async () => {
  for (const link of [...longest, ...capped, '#compound/5/12', '#front/1/14/5/1/4/2',
                      ticketLink('', '01 | 01 02 03 04 05 + 01 02', '01 02 03 04 05 + 01 02')]) {
    const { page, problems, close } = await openPage(browser, link, { width: 1280, height: 800 });
    try {
      const text = await everyText(page);
      assert.deepEqual(text.match(/[A-Za-z]{2,}/g), null, link);
      assert.ok(!text.includes('拖'), link);
      assert.ok(text.includes('托码'), link);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  }
  const { page, close } = await openPage(browser,
    ticketLink('', '01 | 01 02 03 04 05 + 01 02', '01 02 03 04 05 + 01 02'));
  assert.equal((await readPanel(page, 'ticket')).message, '前区号码1不能既是胆码又是托码');
  await close();
});

test('counts and amounts of four digits or more are grouped; 元 follows the yuan part alone', async () => {
  const { page, problems, close } = await openPage(browser, '#2019-addon-x99/compound/9/12');
  try {
    const shown = await readPanel(page, 'compound');
    const want = betcalc('--rules', '2019', '--addon', '--multiple', '99', 'compound', '9', '12').json;
    assert.equal(String(want.bets), '8316');
    assert.equal(shown.bets, '8,316');
    assert.equal(String(want.cost), '2469852');
    assert.equal(shown.cost, '2,469,852');
    assert.equal(want['5+2'], '178.2a+3564b+76044375');
    assert.equal(shown['5+2'], '178.2a+3,564b+76,044,375元');
    const page_ = await page.evaluate(() => [...document.querySelectorAll(
      '[data-form="compound"] dd, [data-form="compound"] td, [data-form="compound"] output')]
      .map((node) => node.textContent));
    for (const text of page_) {
      assert.equal(/\d{4}/.test(text), false, text);
      assert.equal(/(?<!\d)元/.test(text), false, text);
    }
    // No yuan part, no 元.
    const rear = await openPage(browser, '#rear/5/2/5/1/1');
    assert.equal((await readPanel(rear.page, 'rear')).prize, 'a+b');
    await rear.close();
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

test('odds read 1/X, with the round form beside them where there is room; 每期必中', async () => {
  const odds = (page) => page.locator('[data-form="compound"] [data-outcome-rows] tr').first()
    .locator('[data-outcome="odds"]');
  const wide = await openPage(browser, '#compound/5/2', { width: 1280, height: 800 });
  assert.equal(await odds(wide.page).innerText(), '1/21,425,712（约2142.6万分之一）');
  await wide.close();
  const narrow = await openPage(browser, '#compound/5/2', { width: 360, height: 740 });
  assert.equal(await odds(narrow.page).innerText(), '1/21,425,712');
  await narrow.close();
  // Two special numbers of twelve are hit in every draw: the 0+2 prize at least.
  const every = await openPage(browser, '#compound/5/12');
  assert.equal(betcalc('outcomes', 'compound', '5', '12').json.winning_odds, '1/1');
  assert.equal((await readPanel(every.page, 'compound')).outcomes.winning_odds, '每期必中');
  assert.deepEqual(every.problems, []);
  await every.close();
});

test('a legend wherever letters appear, naming the add-on when it is priced', async () => {
  const legends = (page, form) => page.locator(`[data-form="${form}"] [data-legend]`)
    .evaluateAll((nodes) => nodes.filter((node) => node.checkVisibility()).map((node) => node.textContent));
  const { page, problems, close } = await openPage(browser, '#compound/7/3');
  const plain = await legends(page, 'compound');
  assert.equal(plain.length, 2, 'under the prize cells and the outcomes');
  for (const text of plain) {
    assert.ok(text.startsWith('a、b、c：一等奖、二等奖、三等奖的单注奖金'), text);
    assert.ok(!text.includes('追加'), text);
  }
  await page.evaluate(() => { location.hash = '#2019-addon/compound/7/3'; });
  await page.waitForFunction(() => document.querySelector('[data-form="compound"] .prizes [data-legend]')
    .textContent.startsWith('a、b：'));
  for (const text of await legends(page, 'compound')) {
    assert.ok(text.includes('1.8a') && text.includes('追加'), text);
  }
  // A prize without letters has no legend.
  await page.evaluate(() => { location.hash = '#front/4/5/2/0/0/0'; });
  await page.waitForFunction(() => location.hash === '#front/4/5/2/0/0/0');
  await page.waitForFunction(() => document.querySelector('[data-form="front"] [data-field="prize"]')?.textContent === '0元');
  const front = await page.locator('[data-form="front"] .answer > [data-legend]').textContent();
  assert.equal(front, '');
  assert.deepEqual(problems, []);
  await close();
});

test('the tab list keeps its navigation landmark', async () => {
  const { page, problems, close } = await openPage(browser);
  const nav = page.getByRole('navigation', { name: '投注方式' });
  // The tabs are the tools of the group on show, the four calculators, out of all eleven.
  assert.equal(await nav.getByRole('tab').count(), 4);
  assert.equal(await nav.getByRole('tab', { includeHidden: true }).count(), 11);
  assert.equal(await page.getByRole('tablist').count(), 1);
  assert.deepEqual(problems, []);
  await close();
});

test('one summary line speaks for the results; the results themselves are read on request', async () => {
  const { page, problems, close } = await openPage(browser, '#front/1/5/2/1/4/2');
  const summary = page.locator('[data-form="front"] [data-summary]');
  assert.equal(await summary.getAttribute('aria-live'), 'polite');
  assert.equal(await summary.textContent(), '5注，10元，奖金a+12,000元');
  assert.equal(await page.locator('[data-form="front"] .results').getAttribute('aria-live'), null);
  await page.locator('[data-form="front"] input[data-field="T"]').fill('20');
  const want = betcalc('front', '1', '20', '2', '1', '4', '2').json;
  const group = (digits) => Number(digits).toLocaleString('zh-CN');
  assert.equal(await summary.textContent(),
               `${group(want.bets)}注，${group(want.cost)}元，奖金${want.prize.replace(/\d{4,}/g, group)}元`);
  await page.locator('[data-form="front"] input[data-field="T"]').fill('40');
  await page.keyboard.press('Enter');
  assert.equal(await summary.textContent(), '', 'a refusal is the message\'s to say');
  assert.deepEqual(problems, []);
  await close();
});
