// The 走势 tab's DOM: the stretch chosen, the classic chart (a row per draw, a column per
// number, the drawn numbers as balls and each other cell the draws since that number was last
// drawn), the table per number, the odd counts, 连号, sum and span against what fair draws give,
// and the test's verdict in plain words. It reads and computes nothing.

import { grouped } from 'betquery/numbers.js';
import { twoDigits } from 'betquery/ticket_view.js';
import { element } from 'betquery/view.js';

export const TREND_TEXT_LENGTH = 20;
export const LAST_DRAWS = [30, 50, 100];
// Below this p the draws are said not to fit fair draws.
const FAIR_LEVEL = 0.001;
// Every number has the same chance in every draw, whatever its gap: the page says so always.
export const SAME_CHANCE =
  '每个前区号码每期开出的机会都是1/7，后区号码都是1/6，与遗漏多少期无关。';

const FRONT = 35;
const BACK = 12;
const numbers = (count) => Array.from({ length: count }, (_, i) => i + 1);

function rangeBox(id, label, key) {
  return element('div', { class: 'line' },
    element('label', { for: id }, label),
    element('div', { class: 'line-input' },
      element('input', { id, type: 'text', inputmode: 'numeric', 'data-trend-input': key,
                         autocomplete: 'off', spellcheck: 'false', enterkeyhint: 'search',
                         maxlength: String(TREND_TEXT_LENGTH) })));
}

export function renderTrendTab(tab) {
  const choose = element('form', { class: 'inputs trend-range', novalidate: true, 'aria-label': '选择开奖期' },
    element('div', { class: 'draw-steps', role: 'group', 'aria-label': '最近的开奖' },
      ...LAST_DRAWS.map((count) => element('button', { type: 'button', class: 'small', 'data-last': String(count),
                                                      'aria-pressed': 'false' }, `近${count}期`))),
    rangeBox('trend-from', '起始期号', 'from'),
    rangeBox('trend-to', '截止期号', 'to'),
    element('button', { type: 'submit', class: 'query' }, '查看'));
  const head = (zone, count) => numbers(count).map((number) =>
    element('th', { scope: 'col', class: zone }, twoDigits(number)));
  return element('section', { class: 'calculator trend', id: `panel-${tab.form}`, role: 'tabpanel',
                              'aria-labelledby': `tab-${tab.form}`, 'data-form': tab.form, hidden: true },
    element('h2', { class: 'visually-hidden' }, tab.title),
    element('p', { class: 'same-chance', 'data-same-chance': '' }, SAME_CHANCE),
    choose,
    element('div', { class: 'answer' },
      element('p', { class: 'message', 'data-field': 'message', 'aria-live': 'polite' }),
      element('h3', { class: 'history-title' }, element('output', { 'data-field': 'trend_draws' }),
              element('span', { 'data-trend-stretch': '' })),
      element('p', { class: 'verdict', 'data-trend-verdict': 'front' }),
      element('p', { class: 'verdict', 'data-trend-verdict': 'back' }),
      element('p', { class: 'legend' },
        'p 是公平摇奖时出现至少这么大偏差的机会：p 越小越不像公平摇奖，p 小于0.001才说不相符。'),
      element('figure', { class: 'chart-figure' },
        element('figcaption', { 'data-chart-caption': '' }),
        element('div', { class: 'scroll trend-chart-box', tabindex: '0', 'aria-label': '走势图，可左右滑动' },
          element('table', { class: 'trend-chart' },
            element('thead', {}, element('tr', {}, element('th', { scope: 'col', class: 'draw-column' }, '期号'),
              ...head('front', FRONT), ...head('back', BACK))),
            element('tbody', { 'data-chart-rows': '' })))),
      ...[['front', '前区号码'], ['back', '后区号码']].map(([zone, label]) => element('div', { class: 'scroll', tabindex: '0', role: 'region', 'aria-label': label },
        element('table', { class: 'per-number', 'data-trend-numbers': zone }))),
      element('div', { class: 'scroll', tabindex: '0', role: 'region', 'aria-label': '前区奇数个数' },
        element('table', { 'data-trend-odd': '' })),
      element('dl', { class: 'results', 'data-trend-means': '' })));
}

// Each heading may break between its two words, so that the five columns fit a 320 px phone.
const NUMBER_HEADINGS = [['号码'], ['出现', '次数'], ['理论', '次数'], ['当前', '遗漏'], ['最大', '遗漏']];

function numberTable(caption, zone, entries) {
  return [element('caption', {}, caption),
    element('thead', {}, element('tr', {}, ...NUMBER_HEADINGS.map((words) => element('th', { scope: 'col' },
      ...words.flatMap((word, i) => (i > 0 ? [element('wbr'), word] : [word])))))),
    element('tbody', {}, ...entries.map((entry) => element('tr', {},
      element('th', { scope: 'row' }, twoDigits(entry.number)),
      element('td', { 'data-field': `${zone}_count`, 'data-number': String(entry.number) }, String(entry.count)),
      element('td', {}, String(entry.expected)),
      element('td', { 'data-field': `${zone}_gap`, 'data-number': String(entry.number) }, String(entry.gap)),
      element('td', { 'data-field': `${zone}_longest_gap`, 'data-number': String(entry.number) },
              String(entry.longest_gap)))))];
}

// A share as a percentage, as the core gave it to six digits.
const percent = (share) => `${Number((share * 100).toPrecision(4))}%`;

export class TrendView {
  constructor(panel) {
    this.panel = panel;
  }

  input(key) {
    return this.panel.querySelector(`[data-trend-input="${key}"]`);
  }

  setTexts(from, to, last) {
    this.input('from').value = from;
    this.input('to').value = to;
    for (const button of this.panel.querySelectorAll('[data-last]')) {
      button.setAttribute('aria-pressed', String(Number(button.dataset.last) === last));
    }
  }

  // `stats` is betcalc's answer of `stats`; `chart` its chart rows, of the stretch's last draws
  // when it is longer than the chart shows.
  show(stats, chart) {
    this.panel.classList.remove('refused');
    this.panel.querySelector('[data-field="message"]').textContent = '';
    this.panel.querySelector('[data-field="trend_draws"]').textContent = `${grouped(stats.draws)}期`;
    this.panel.querySelector('[data-trend-stretch]').textContent = `（第${stats.from}期至第${stats.to}期）`;
    for (const zone of ['front', 'back']) {
      const test = stats.chi_square[zone];
      const fits = test.p_value >= FAIR_LEVEL;
      this.panel.querySelector(`[data-trend-verdict="${zone}"]`).replaceChildren(
        `${zone === 'front' ? '前区' : '后区'}：这段开奖与公平摇奖${fits ? '相符' : '不相符'}（p = `,
        element('output', { 'data-field': `${zone}_p_value` }, String(test.p_value)), '）');
    }
    const rows = chart.chart;
    this.panel.querySelector('[data-chart-caption]').textContent = rows.length < stats.draws
      ? `走势图：本段最后${rows.length}期（第${chart.from}期起算遗漏）` : '走势图';
    this.panel.querySelector('[data-chart-rows]').replaceChildren(...rows.map((row) => {
      const cells = (zone, gaps) => gaps.map((gap, i) => (gap === 0
        ? element('td', { class: `hit ${zone}` }, element('span', { class: 'chart-ball' }, twoDigits(i + 1)))
        : element('td', { class: 'gap' }, String(gap))));
      return element('tr', { 'data-draw': row.draw },
        element('th', { scope: 'row', class: 'draw-column' }, row.draw),
        ...cells('front', row.front_gaps), ...cells('back', row.back_gaps));
    }));
    this.panel.querySelector('[data-trend-numbers="front"]').replaceChildren(
      ...numberTable('前区号码', 'front', stats.front));
    this.panel.querySelector('[data-trend-numbers="back"]').replaceChildren(
      ...numberTable('后区号码', 'back', stats.back));
    this.panel.querySelector('[data-trend-odd]').replaceChildren(
      element('caption', {}, '前区奇数个数'),
      element('thead', {}, element('tr', {}, ...['奇数个数', '期数', '公平摇奖时的占比']
        .map((text) => element('th', { scope: 'col' }, text)))),
      element('tbody', {},
        ...stats.odd.map((entry) => element('tr', {},
          element('th', { scope: 'row' }, `${entry.odd}个`),
          element('td', { 'data-field': 'odd_draws', 'data-odd': String(entry.odd) }, `${entry.draws}期`),
          element('td', {}, percent(entry.share)))),
        element('tr', {}, element('th', { scope: 'row' }, '有连号'),
          element('td', { 'data-field': 'consecutive_draws' }, `${stats.consecutive.draws}期`),
          element('td', {}, percent(stats.consecutive.share)))));
    const mean = (label, key, value, fair) => element('div', { class: 'result' },
      element('dt', {}, label),
      element('dd', {}, element('output', { 'data-field': key }, String(value)), `（公平摇奖平均${fair}）`));
    this.panel.querySelector('[data-trend-means]').replaceChildren(
      mean('前区和值平均', 'sum_mean', stats.sum.mean, stats.sum.expected),
      mean('前区跨度平均', 'span_mean', stats.span.mean, stats.span.expected));
  }

  refuse(message) {
    this.panel.classList.add('refused');
    this.panel.querySelector('[data-field="message"]').textContent = message;
  }
}
