// The 旋转矩阵 tab's DOM: the pool on two grids of balls (or typed), the guarantee, and the
// wheel the core gives: its lines, count and cost, the proof in plain words, the bounds, the
// chance the guarantee applies and each level's chance. It reads and computes nothing.

import { grouped } from 'betquery/numbers.js';
import { twoDigits } from 'betquery/ticket_view.js';
import { element, outcomesSection } from 'betquery/view.js';
import { levelName } from 'betquery/yuan.js';

export const POOL_LENGTH = 200;
const ZONES = { basic: { size: 35, name: '前区' }, special: { size: 12, name: '后区' } };


function grid(zone) {
  const { size, name } = ZONES[zone];
  const balls = Array.from({ length: size }, (_, i) => element('button', {
    type: 'button', class: 'ball', 'data-wheel-ball': `${zone}-${i + 1}`, 'data-state': 'none',
    'aria-pressed': 'false', 'aria-label': `${name} ${twoDigits(i + 1)}`,
  }, twoDigits(i + 1)));
  return element('div', { class: `grid ${zone}`, role: 'group', 'aria-label': `${name}号码` },
    ...balls);
}

const RESULTS = [
  { field: 'wheel_count', label: '注数', unit: '行' },
  { field: 'wheel_cost', label: '购买所需金额', unit: '元' },
  { field: 'wheel_lower_bound', label: '至少需要', unit: '行' },
  { field: 'wheel_record', label: '已知最好', unit: '行' },
  { field: 'wheel_trigger', label: '保证生效的机会', unit: '' },
];

export function renderWheelTab(tab) {
  const pool = element('fieldset', { class: 'ticket-numbers' },
    element('legend', {}, '号码池'),
    grid('basic'), grid('special'),
    element('div', { class: 'line' },
      element('label', { for: 'wheel-pool' }, '号码池（可粘贴）'),
      element('div', { class: 'line-input' },
        element('input', { id: 'wheel-pool', type: 'text', 'data-wheel-input': 'pool',
                           autocomplete: 'off', spellcheck: 'false', enterkeyhint: 'done',
                           maxlength: String(POOL_LENGTH),
                           placeholder: '01 03 05 07 09 11 13 15 + 02 06' }),
        element('button', { type: 'button', class: 'small', 'data-wheel-action': 'random' },
          '机选'))));
  const guarantee = element('div', { class: 'line' },
    element('label', { for: 'wheel-guarantee' }, '保证'),
    element('div', { class: 'line-input' },
      element('select', { id: 'wheel-guarantee', 'data-wheel-input': 'guarantee' })));
  return element('section', { class: 'calculator wheel', id: `panel-${tab.form}`,
                              role: 'tabpanel', 'aria-labelledby': `tab-${tab.form}`,
                              'data-form': tab.form, hidden: true },
    element('h2', { class: 'visually-hidden' }, tab.title),
    element('div', { class: 'inputs' }, pool, guarantee),
    element('div', { class: 'answer' },
      element('p', { class: 'message', 'data-field': 'message', 'aria-live': 'polite' }),
      element('p', { class: 'proof', 'data-field': 'wheel_proof' }),
      element('dl', { class: 'results' }, ...RESULTS.map(({ field, label, unit }) =>
        element('div', { class: 'result' },
          element('dt', {}, label),
          element('dd', {}, element('output', { 'data-field': field }),
            element('span', { class: 'unit' }, unit))))),
      element('p', { class: 'wheel-send', 'data-wheel-send': '' }),
      element('ol', { class: 'wheel-lines', 'data-field': 'wheel_lines' }),
      element('div', { class: 'scroll', 'data-wheel-levels': '' }),
      element('p', { class: 'priced-by', 'data-field': 'wheel_return' })),
    outcomesSection(tab));
}

export class WheelView {
  constructor(panel) {
    this.panel = panel;
    // The outcome table every tab has stays hidden: a wheel's levels are shown instead.
    panel.querySelector('[data-outcomes]').hidden = true;
  }

  input(key) {
    return this.panel.querySelector(`[data-wheel-input="${key}"]`);
  }

  field(name) {
    return this.panel.querySelector(`[data-field="${name}"]`);
  }

  // `chosen` maps zone to a Set of numbers.
  showBalls(chosen) {
    for (const button of this.panel.querySelectorAll('[data-wheel-ball]')) {
      const [zone, number] = button.dataset.wheelBall.split('-');
      const on = chosen[zone].has(Number(number));
      button.dataset.state = on ? 'drag' : 'none';
      button.setAttribute('aria-pressed', String(on));
    }
  }

  // The guarantees the pool allows, 中p保t, with the one chosen.
  showGuarantees(guarantees, chosen) {
    const select = this.input('guarantee');
    select.replaceChildren(...guarantees.map((g) => {
      const [p, t] = g.split(':');
      return element('option', { value: g, ...(g === chosen ? { selected: true } : {}) },
        `中${p}保${t}`);
    }));
    select.disabled = guarantees.length === 0;
  }

  clear() {
    for (const name of ['wheel_proof', 'wheel_return', ...RESULTS.map((r) => r.field)]) {
      this.field(name).textContent = '';
    }
    this.field('wheel_lines').replaceChildren();
    this.panel.querySelector('[data-wheel-levels]').replaceChildren();
    this.panel.querySelector('[data-wheel-send]').replaceChildren();
  }

  showMessage(text) {
    this.field('message').textContent = text;
  }

  // The core's answer; `links` are the addresses of 对奖, 历史 and 我的 with the lines, or null when
  // the lines are too many for their ticket box.
  show(values, links) {
    this.clear();
    this.showMessage('');
    const [p, t] = values.guarantee.split(':');
    this.field('wheel_proof').textContent =
      `已逐一验证：从这 ${values.pool_size} 个号码中任取 ${p} 个（共 ${grouped(values.checked)} 种），都至少有一注中 ${t} 个。`;
    const texts = {
      wheel_count: grouped(values.lines.length),
      wheel_cost: grouped(values.cost), wheel_lower_bound: grouped(values.lower_bound),
      wheel_record: values.record === null ? '未知' : grouped(values.record),
      wheel_trigger: values.trigger_fraction,
    };
    for (const [name, text] of Object.entries(texts)) {
      this.field(name).textContent = text;
    }
    this.field('wheel_record').nextSibling.textContent = values.record === null ? '' : '行';
    this.field('wheel_lines').replaceChildren(...values.lines.map((line) =>
      element('li', { 'data-field': 'wheel_line' }, line)));
    const send = this.panel.querySelector('[data-wheel-send]');
    if (links) {
      send.append(element('a', { href: links.ticket, 'data-wheel-link': 'ticket' },
        '送去对奖'), ' · ', element('a', { href: links.history, 'data-wheel-link': 'history' },
        '历史对奖'), ' · ', element('a', { href: links.mine, 'data-wheel-link': 'mine' },
        '存入我的彩票'));
    } else {
      send.append('注数太多，无法送去对奖。');
    }
  }

  // `outcomes wheel`'s answer: each level's chance and what the wheel returns on average.
  showOutcomes(values) {
    const levels = this.panel.querySelector('[data-wheel-levels]');
    levels.replaceChildren(element('table', { 'data-field': 'wheel_levels' },
      element('caption', {}, '至少一注中得该奖的机会'),
      element('thead', {}, element('tr', {},
        ...['奖级', '开奖数', '机会'].map((h) => element('th', { scope: 'col' }, h)))),
      element('tbody', {}, ...values.levels.map((level) => element('tr', {},
        element('td', {}, levelName(level.level)),
        element('td', {}, grouped(level.draws)),
        element('td', {}, level.odds))))));
    this.field('wheel_return').textContent = values.return_rate === undefined
      || values.return_rate === null ? ''
      : `每投入 1 元平均返还 ${values.return_rate} 元，每注与任何投注相同；中奖机会 ${values.winning_odds}。`;
  }
}
