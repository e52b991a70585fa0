// The page follows the system's light or dark scheme: dark ground and light text when the
// system is dark, the windows' light look otherwise, and in both no serious or critical
// accessibility finding (axe's contrast rule among them) on any tab with its answers on show.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { seriousFindings } from './support/accessibility.mjs';
import { drawOf, ticketFor } from './support/draws.mjs';
import { keepAndAnswer } from './support/mine.mjs';
import { launch, openPage } from './support/page.mjs';
import { historyShown, pickFive, showLastHundred, tenPoolWheel, wheelShown } from './support/tool_answers.mjs';

const draw = drawOf('26095');
const ticket = ticketFor('mixed', draw).notation;
const encoded = (...parts) => parts.map(encodeURIComponent).join('/');

// Each tab with an answer that uses its colours: messages, bankers, drawn balls, tables, chart.
const tabs = [
  { name: '复式', link: '#compound/7/3' },
  { name: '混合胆托, refused', link: '#mixed/1/5/2/1/4/1/99' },
  { name: '对奖 at a draw, with 追加', link: `#2026-addon/ticket/${encoded(ticket, '26095')}` },
  { name: '历史', link: `#history/${encoded(ticket, '26001', '26133')}`, act: historyShown },
  { name: '开奖', link: '#draw/26095' },
  { name: '走势 over 100 draws', link: '#trend', act: showLastHundred },
  { name: '机选 with lines picked', link: '#pick', act: pickFive },
  { name: '旋转矩阵 with a wheel', link: tenPoolWheel, act: wheelShown },
  { name: '我的 with a kept ticket', link: '#mine',
    act: (page) => keepAndAnswer(page, { name: '周末票', ticket, from: '26090', to: '26100' }) },
];

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// The relative luminance of a computed CSS colour.
function luminance(colour) {
  const [r, g, b] = colour.match(/[\d.]+/g).slice(0, 3).map((part) => {
    const c = Number(part) / 255;
    return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

for (const scheme of ['light', 'dark']) {
  for (const { name, link, act } of tabs) {
    test(`${name} in the ${scheme} scheme: its colours, and axe finds nothing serious`, async () => {
      const { page, problems, close } = await openPage(browser, link, { width: 360, height: 740 });
      try {
        await page.emulateMedia({ colorScheme: scheme });
        await act?.(page);
        const colours = await page.evaluate(() => {
          const panel = document.querySelector('[data-form]:not([hidden])');
          const answer = panel.querySelector('.answer, .mine-part') ?? panel;
          return {
            ground: getComputedStyle(document.body).backgroundColor === 'rgba(0, 0, 0, 0)'
              ? getComputedStyle(document.documentElement).backgroundColor
              : getComputedStyle(document.body).backgroundColor,
            paper: getComputedStyle(answer).backgroundColor,
            text: getComputedStyle(answer).color,
          };
        });
        const [ground, paper, text] = [colours.ground, colours.paper, colours.text].map(luminance);
        if (scheme === 'dark') {
          assert.ok(ground < 0.05 && paper < 0.05 && text > 0.6, JSON.stringify(colours));
        } else {
          assert.ok(ground > 0.6 && paper > 0.6 && text < 0.05, JSON.stringify(colours));
        }
        const { findings, results } = await seriousFindings(page);
        assert.ok(results.passes.some((rule) => rule.id === 'color-contrast'), 'contrast was checked');
        assert.deepEqual(findings, [], link);
        assert.deepEqual(problems, []);
      } finally {
        await close();
      }
    });
  }
}
