// A phone's font setting at 100, 150 and 200 %, on a 320 and a 360 px screen, for every tool
// with an answer on show: the page never scrolls sideways, no text is squeezed to a character
// or two a line, a ball's digits stay inside the ball and clear of the banker's badge, the
// targets keep 44 px, axe finds nothing serious, and the groups bar still opens every tool; and
// the README's pictures of the page at twice the size.
//
// The size is set as the browser's own default font size (CDP Page.setFontSizes), which is what
// a browser's text-size setting changes, not as a style on the page: every rem and em of the
// page follows it, and so would an em breakpoint, which a style on <html> does not move.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { seriousFindings } from './support/accessibility.mjs';
import { drawOf, ticketFor } from './support/draws.mjs';
import { keepAndAnswer } from './support/mine.mjs';
import { launch, openPage, screenshotDir } from './support/page.mjs';
import { openTool } from './support/tabs.mjs';
import { historyShown } from './support/tool_answers.mjs';

const draw = drawOf('26095');
const ticket = ticketFor('mixed', draw).notation;
const encoded = (...parts) => parts.map(encodeURIComponent).join('/');

// Every tool with an answer on show; `badges` where bankers are among the balls on show; `shot`
// a README picture, of the screen from `shotAt` down.
const tools = [
  { name: '复式', link: '#compound/7/3',
    shot: 'web-large-text-compound.png', shotAt: '[data-form="compound"] .inputs' },
  { name: '前区胆托', link: '#front/1/5/2/1/4/2' },
  { name: '后区胆托', link: '#rear/5/2/5/1/1' },
  { name: '混合胆托', link: '#mixed/1/5/2/1/4/1/1' },
  { name: '对奖', link: `#2026-addon/ticket/${encoded(ticket, '26095')}`, badges: true,
    shot: 'web-large-text-ticket.png', shotAt: '[data-form="ticket"] .ticket-numbers' },
  { name: '历史', link: `#history/${encoded(ticket, '26001', '26133')}`, act: historyShown },
  { name: '开奖', link: '#draw/26095',
    shot: 'web-large-text-draw.png', shotAt: '[data-form="draw"] .draw-title' },
  { name: '走势', link: '#trend' },
  { name: '机选', link: '#pick', badges: true,
    act: async (page) => {
      await page.click('[data-pick-ball="basic-7"]');
      await page.getByRole('button', { name: '机选5注' }).click();
    } },
  { name: '旋转矩阵', link: `#wheel/${encoded('01 03 05 07 09 11 13 + 02 06', '4:3')}` },
  { name: '我的', link: '#mine',
    act: (page) => keepAndAnswer(page, { name: '周末票', ticket, from: '26090', to: '26100' }) },
];
const sizes = [100, 150, 200];

// Sets the browser's default font size (16 px at 100 %) and checks that the page follows it.
async function textAt(page, cdp, percent) {
  const px = 16 * percent / 100;
  await cdp.send('Page.setFontSizes', { fontSizes: { standard: px, fixed: Math.round(13 * percent / 100) } });
  const root = await page.evaluate(() => parseFloat(getComputedStyle(document.documentElement).fontSize));
  assert.equal(root, px, 'the root font size follows the setting');
}

// What the screen shows: the page's width, every text's lines, the balls' digits and badges,
// the targets and the groups bar.
function measure() {
  const seen = (node) => node.getClientRects().length > 0 && !node.closest('.visually-hidden, [hidden]');
  const rectOf = (range) => [...range.getClientRects()].filter((rect) => rect.width > 0);
  // The lines a text takes: its pieces' boxes, one line for those that share a band.
  const lines = (rects) => {
    let count = 0;
    let bottom = -Infinity;
    for (const rect of [...rects].sort((a, b) => a.top - b.top)) {
      if (rect.top >= bottom - 1) {
        count += 1;
        bottom = rect.bottom;
      } else {
        bottom = Math.max(bottom, rect.bottom);
      }
    }
    return count;
  };
  // Each text with the lines it takes and the room its box leaves it, in characters of its size.
  const boxOf = (node) => {
    let element = node.parentElement;
    while (['inline', 'contents'].includes(getComputedStyle(element).display)) {
      element = element.parentElement;
    }
    return element;
  };
  const texts = [];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const text = node.textContent.replace(/\s+/g, ' ').trim();
    const parent = node.parentElement;
    if ([...text].length < 2 || !seen(parent) || parent.closest('script, style, select, textarea, svg')) {
      continue;
    }
    const range = document.createRange();
    range.selectNodeContents(node);
    const holder = boxOf(node);
    const style = getComputedStyle(holder);
    const room = (holder.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight)) /
      parseFloat(getComputedStyle(parent).fontSize);
    texts.push({ text, chars: [...text].length, lines: lines(rectOf(range)), room,
                 where: holder.className || holder.tagName });
  }
  const box = (rect) => ({ left: rect.left, top: rect.top, right: rect.right, bottom: rect.bottom });
  const balls = [...document.querySelectorAll('.ball:not(.sample), .drawn-ball, .chart-ball')].filter(seen);
  const shownBalls = balls.map((ball) => {
    const range = document.createRange();
    range.selectNodeContents(ball);
    const digits = rectOf(range).map(box);
    const badgeStyle = getComputedStyle(ball, '::after');
    let badge = null;
    if (badgeStyle.content !== 'none' && badgeStyle.display !== 'none') {
      // The badge lies from the ball's padding edge, where its position is measured from.
      const outer = ball.getBoundingClientRect();
      const left = outer.left + ball.clientLeft + parseFloat(badgeStyle.left);
      const top = outer.top + ball.clientTop + parseFloat(badgeStyle.top);
      badge = { left, top, right: left + parseFloat(badgeStyle.width),
                bottom: top + parseFloat(badgeStyle.height) };
    }
    return { name: ball.getAttribute('aria-label') ?? ball.textContent,
             grid: ball.parentElement.dataset.grid ?? '', ball: box(ball.getBoundingClientRect()),
             digits: digits[0] ?? null, lines: digits.length, badge };
  });
  const targets = [...document.querySelectorAll(
    'button, a[href], [role="tab"], summary, select, input, textarea, label.small, [data-ball]')]
    .filter(seen)
    .map((node) => (getComputedStyle(node).opacity === '0' && node.labels?.length ? node.labels[0] : node))
    .map((node) => ({ name: node.textContent.trim().slice(0, 20) || node.id,
                      ...box(node.getBoundingClientRect()) }));
  const groups = [...document.querySelectorAll('[data-groups] [data-group]')].map((group) =>
    ({ name: group.textContent, ...box(group.getBoundingClientRect()) }));
  return {
    width: window.innerWidth, height: window.innerHeight,
    pageWidth: document.documentElement.scrollWidth,
    texts, balls: shownBalls, targets, groups,
    bar: box(document.querySelector('.groups').getBoundingClientRect()),
  };
}

const overlap = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 &&
  b.top < a.bottom - 0.5;
const within = (inner, outer) => inner.left >= outer.left - 0.5 && inner.right <= outer.right + 0.5 &&
  inner.top >= outer.top - 0.5 && inner.bottom <= outer.bottom + 0.5;

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

for (const width of [320, 360]) {
  for (const tool of tools) {
    describe(`${tool.name} at ${width} px`, () => {
      let opened;
      let cdp;
      let baseline;
      before(async () => {
        opened = await openPage(browser, tool.link, { width, height: 740 });
        cdp = await opened.page.context().newCDPSession(opened.page);
        await tool.act?.(opened.page);
      });
      after(async () => { await opened?.close(); });

      for (const percent of sizes) {
        test(`text at ${percent} %: on the screen, not squeezed, digits clear, targets kept`, async () => {
          const { page, problems } = opened;
          await textAt(page, cdp, percent);
          const shown = await page.evaluate(measure);
          assert.ok(shown.pageWidth <= shown.width, `the page is ${shown.pageWidth} px wide`);

          // A text that wraps has room for three characters a line at least (for all of a shorter one).
          assert.ok(shown.texts.length > 20, `${shown.texts.length} texts`);
          const squeezed = shown.texts
            .filter((text) => text.lines > 1 && text.room < Math.min(text.chars, 3) - 0.05)
            .map((text) => `${text.where}: "${text.text}" in ${text.lines} lines, ${text.room.toFixed(1)} em wide`);
          assert.deepEqual(squeezed, []);

          for (const ball of shown.balls) {
            assert.equal(ball.lines, 1, `${ball.name}: its digits on one line`);
            assert.ok(within(ball.digits, ball.ball), `${ball.name}: its digits inside the ball`);
          }
          const badged = shown.balls.filter((ball) => ball.badge);
          if (tool.badges) {
            assert.ok(badged.length > 0, 'a banker is on show');
          }
          for (const { name, grid, badge } of badged) {
            for (const other of shown.balls.filter((ball) => ball.grid === grid)) {
              assert.ok(!overlap(badge, other.digits),
                        `the badge of ${name} covers the digits of ${other.name}`);
            }
          }

          // A target that is 44 px each way at 100 % stays so at any size; at 360 px every one is
          // (on 320 px the six balls of a grid row are narrower).
          const sizes = shown.targets.map((target) => ({ name: target.name, width: target.right - target.left,
                                                         height: target.bottom - target.top }));
          baseline ??= sizes;
          assert.equal(sizes.length, baseline.length, 'the same targets at every size');
          const whole = (target) => target.width >= 44 && target.height >= 44;
          assert.ok(baseline.filter(whole).length >= 8, 'targets are measured');
          const broken = sizes.filter((target, i) => (width === 360 || whole(baseline[i])) && !whole(target))
            .map((target) => `${target.name}: ${target.width.toFixed(1)}×${target.height.toFixed(1)}`);
          assert.deepEqual(broken, []);

          // The groups bar: every group on the screen, on one line, and the bar leaves the page room.
          for (const group of shown.groups) {
            assert.ok(group.left >= 0 && group.right <= shown.width, `${group.name} is on the screen`);
            assert.ok(group.bottom - group.top >= 44, `${group.name} is a whole target`);
          }
          assert.ok(shown.bar.bottom - shown.bar.top <= shown.height / 4,
                    `the groups bar takes ${shown.bar.bottom - shown.bar.top} px`);

          // Larger text keeps axe's contrast and the rest of its serious rules.
          if (percent === 200 && width === 360) {
            const { findings, results } = await seriousFindings(page);
            assert.ok(results.passes.some((rule) => rule.id === 'color-contrast'), 'contrast was checked');
            assert.deepEqual(findings, []);
          }

          if (tool.shot && percent === 200 && width === 360) {
            if (tool.shotAt) {
              await page.locator(tool.shotAt).evaluate((node) => node.scrollIntoView({ block: 'start' }));
            }
            // The screen as a phone shows it: a full-page picture would put the font size back.
            await page.screenshot({ path: join(screenshotDir, tool.shot) });
          }
          assert.deepEqual(problems, []);
        });
      }
    });
  }
}

// With the text at twice the size a player still reaches every tool in two taps.
for (const width of [320, 360]) {
  test(`at 200 % on ${width} px every tool opens from the groups bar and its tab`, async () => {
    const { page, problems, close } = await openPage(browser, '#compound/7/3', { width, height: 740 });
    try {
      const cdp = await page.context().newCDPSession(page);
      await textAt(page, cdp, 200);
      for (const { name } of tools) {
        await openTool(page, name);
        const tab = page.getByRole('tab', { name, exact: true });
        assert.equal(await tab.getAttribute('aria-selected'), 'true', name);
        const panel = page.locator(`#${await tab.getAttribute('aria-controls')}`);
        assert.ok(await panel.isVisible(), `${name} is on show`);
      }
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });
}

// A table that only slides at the larger size is reached with Tab and slid with the arrow keys.
test('at 200 % on 360 px the keys reach a table of 复式 that slides, and slide it', async () => {
  const { page, problems, close } = await openPage(browser, '#compound/7/3', { width: 360, height: 740 });
  try {
    const cdp = await page.context().newCDPSession(page);
    await textAt(page, cdp, 200);
    const box = page.locator('[data-form="compound"] .scroll[data-wide]').first();
    await box.waitFor();
    let reached = false;
    for (let presses = 0; presses < 40 && !reached; presses += 1) {
      await page.keyboard.press('Tab');
      reached = await box.evaluate((node) => document.activeElement === node);
    }
    assert.ok(reached, 'Tab reaches the table\'s box');
    await page.keyboard.press('ArrowRight');
    await box.evaluate((node) => new Promise((done, fail) => {
      const until = performance.now() + 2000;
      const check = () => {
        if (node.scrollLeft > 0) {
          done();
        } else if (performance.now() > until) {
          fail(new Error('the box did not slide'));
        } else {
          requestAnimationFrame(check);
        }
      };
      check();
    }));
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});
