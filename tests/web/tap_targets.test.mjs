// On a 360 px phone every thing a finger taps is at least 44 px each way: the buttons, links,
// tabs, balls, boxes and choices of every tab with its answers on show; and the chart's labels
// are drawn at a size that can be read.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { drawOf, ticketFor } from './support/draws.mjs';
import { keepAndAnswer } from './support/mine.mjs';
import { launch, openPage } from './support/page.mjs';
import { historyShown, pickFive, showLastHundred, tenPoolWheel, wheelShown } from './support/tool_answers.mjs';

const draw = drawOf('26095');
const ticket = ticketFor('mixed', draw).notation;
const encoded = (...parts) => parts.map(encodeURIComponent).join('/');

const tabs = [
  { name: '复式', link: '#compound/7/3' },
  { name: '前区胆托', link: '#front/1/5/2/1/4/2' },
  { name: '后区胆托', link: '#rear/5/2/5/1/1' },
  { name: '混合胆托', link: '#mixed/1/5/2/1/4/1/1' },
  { name: '对奖 at a draw', link: `#2026-addon/ticket/${encoded(ticket, '26095')}` },
  { name: '历史 with its winning draws', link: `#history/${encoded(ticket, '26001', '26133')}`, act: historyShown },
  { name: '开奖', link: '#draw/26095' },
  { name: '走势 over 100 draws', link: '#trend', act: showLastHundred },
  { name: '机选 with lines picked', link: '#pick', act: pickFive },
  { name: '旋转矩阵 with a wheel', link: tenPoolWheel, act: wheelShown },
  { name: '我的 with a kept ticket', link: '#mine',
    act: async (page) => {
      await keepAndAnswer(page, { name: '周末票', ticket, from: '26090', to: '26100' });
      await page.locator('[data-mine-form="draw"] summary').click();
    } },
];

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

for (const { name, link, act } of tabs) {
  test(`${name} at 360 px: every target at least 44×44, chart labels readable`, async () => {
    const { page, problems, close } = await openPage(browser, link, { width: 360, height: 740 });
    try {
      await act?.(page);
      const measured = await page.evaluate(() => {
        const seen = (node) => node.getClientRects().length > 0 && !node.closest('.visually-hidden, [hidden]');
        const targets = [...document.querySelectorAll(
          'button, a[href], [role="tab"], summary, select, input, textarea, label.small, [data-ball]')]
          .filter(seen)
          // A box the style hides behind its label is tapped through the label.
          .map((node) => (getComputedStyle(node).opacity === '0' && node.labels?.length ? node.labels[0] : node))
          .map((node) => ({ name: node.dataset.field ?? node.dataset.ball ?? node.id ?? '',
                            text: node.textContent.trim().slice(0, 20), ...node.getBoundingClientRect().toJSON() }));
        const labels = [...document.querySelectorAll('svg text')].filter(seen).map((text) => {
          const svg = text.ownerSVGElement;
          const scale = svg.getBoundingClientRect().width / svg.viewBox.baseVal.width;
          return { text: text.textContent, px: parseFloat(getComputedStyle(text).fontSize) * scale };
        }).concat([...document.querySelectorAll('.trend-chart th')].filter(seen).map((cell) => (
          // The trend chart's numbers and draws label its columns and rows as text in a table.
          { text: cell.textContent, px: parseFloat(getComputedStyle(cell).fontSize) })));
        return { targets, labels, tab: document.querySelector('[data-forms] > [data-form]:not([hidden])').dataset.form };
      });
      assert.ok(measured.targets.length >= 8, `${measured.targets.length} targets`);
      const small = measured.targets.filter((target) => target.width < 44 || target.height < 44)
        .map((target) => `${target.name || target.text}: ${target.width.toFixed(1)}×${target.height.toFixed(1)}`);
      assert.deepEqual(small, [], `on ${measured.tab}`);
      for (const label of measured.labels) {
        assert.ok(label.px >= 12, `the chart's "${label.text}" at ${label.px.toFixed(1)} px`);
      }
      if (measured.tab === 'trend') {
        assert.equal(measured.labels.length, 1 + 35 + 12 + 100, 'the chart\'s heads and its 100 draws are measured');
      }
      if (measured.tab === 'history') {
        assert.ok(measured.labels.length >= 3, 'the chart is on show');
        assert.ok(measured.targets.some((target) => /^\d{5}$/.test(target.text)), 'the draws\' links are measured');
      }
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });
}
