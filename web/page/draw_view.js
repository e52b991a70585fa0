// The 开奖 tab's DOM: the box that finds a draw, the steps to the draws before and after, and
// the draw's announcement as the core gives it. It reads and computes nothing.

import { grouped } from 'betquery/numbers.js';
import { twoDigits } from 'betquery/ticket_view.js';
import { element } from 'betquery/view.js';
import { levelName } from 'betquery/yuan.js';

export const DRAW_TEXT_LENGTH = 20;
const UNKNOWN = '未公布';
const NOBODY = '无人中奖';
// A level of the rules that announces no add-on of its own.
const NO_ADD_ON = '—';

const step = (key, label) => element('button', { type: 'button', class: 'small', 'data-draw-step': key }, label);

export function renderDrawTab(tab) {
  const find = element('form', { class: 'inputs draw-find', novalidate: true, 'aria-label': '查找开奖' },
    element('div', { class: 'line' },
      element('label', { for: 'draw-find' }, '期号或开奖日期'),
      element('div', { class: 'line-input' },
        element('input', { id: 'draw-find', type: 'text', 'data-draw-input': '', autocomplete: 'off',
                           spellcheck: 'false', enterkeyhint: 'search',
                           maxlength: String(DRAW_TEXT_LENGTH), 'aria-describedby': 'draw-find-hint' }),
        element('button', { type: 'submit', class: 'small' }, '查看')),
      element('p', { class: 'hint', id: 'draw-find-hint' }, '如 26095、2026095 或 2026-08-22；留空为最新一期。')),
    element('div', { class: 'draw-steps' },
      step('earlier', '上一期'), step('later', '下一期'), step('latest', '最新一期')));
  const fact = (key, label) => element('div', { class: 'result' },
    element('dt', {}, label), element('dd', {}, element('output', { 'data-field': key })));
  return element('section', { class: 'calculator draw', id: `panel-${tab.form}`, role: 'tabpanel',
                              'aria-labelledby': `tab-${tab.form}`, 'data-form': tab.form, hidden: true },
    element('h2', { class: 'visually-hidden' }, tab.title),
    find,
    element('div', { class: 'answer' },
      element('p', { class: 'message', 'data-field': 'message', 'aria-live': 'polite' }),
      element('h3', { class: 'draw-title' }, '第', element('output', { 'data-field': 'draw_number' }), '期',
              element('output', { class: 'draw-date', 'data-field': 'draw_date' })),
      element('p', { class: 'draw-balls', 'data-field': 'draw_numbers' }),
      element('dl', { class: 'results' },
        fact('draw_rules', '计奖规则'), fact('draw_sales', '本期销售额'), fact('draw_pool', '奖池滚存')),
      element('div', { class: 'scroll', tabindex: '0', role: 'region', 'aria-label': '各奖级中奖情况' },
        element('table', { class: 'levels', 'data-field': 'draw_levels' },
          element('caption', {}, '各奖级中奖情况'),
          element('thead', {},
            element('tr', {}, element('th', { scope: 'col', rowspan: '2' }, '奖级'),
                    element('th', { scope: 'colgroup', colspan: '2' }, '基本投注'),
                    element('th', { scope: 'colgroup', colspan: '2' }, '追加投注')),
            element('tr', {}, ...['中奖注数', '单注奖金', '中奖注数', '单注奖金'].map((text) =>
              element('th', { scope: 'col' }, text)))),
          element('tbody', { 'data-draw-levels': '' }))),
      element('p', { class: 'legend' }, '“未公布”：开奖记录中没有这一项。“—”：这一奖级不设单独的追加奖金。')));
}

const count = (value) => (value === null ? UNKNOWN : `${grouped(value)}注`);
const yuan = (value, winners) =>
  (value !== null ? `${grouped(value)}元` : winners === 0 ? NOBODY : UNKNOWN);
const ball = (zone, number) => element('span', { class: `drawn-ball ${zone}` }, twoDigits(number));

export class DrawView {
  constructor(panel) {
    this.panel = panel;
    this.input = panel.querySelector('[data-draw-input]');
  }

  field(key) {
    return this.panel.querySelector(`[data-field="${key}"]`);
  }

  // `draw` is betcalc's answer to `draw N`; `rules` the words of its rules and pool; `near` the
  // numbers of the draws before and after it (null at an end).
  show(draw, rules, near) {
    this.panel.classList.remove('refused');
    this.field('message').textContent = '';
    this.field('draw_number').textContent = draw.draw;
    this.field('draw_date').textContent = draw.date;
    this.field('draw_numbers').replaceChildren(
      ...draw.basic.map((number) => ball('front', number)), element('span', { class: 'plus' }, '+'),
      ...draw.special.map((number) => ball('back', number)));
    this.field('draw_numbers').setAttribute('aria-label',
      `前区${draw.basic.map(twoDigits).join(' ')}，后区${draw.special.map(twoDigits).join(' ')}`);
    this.field('draw_rules').textContent = rules;
    this.field('draw_sales').textContent = draw.sales === null ? UNKNOWN : `${grouped(draw.sales)}元`;
    this.field('draw_pool').textContent = draw.pool === null ? UNKNOWN : `${grouped(draw.pool)}元`;
    this.panel.querySelector('[data-draw-levels]').replaceChildren(...draw.levels.map((level) => {
      // A level whose winners are known but whose add-on is not announced has none of its own.
      const addOnless = level.addon_winners === null && level.addon_yuan === null && level.winners !== null;
      return element('tr', { 'data-level': String(level.level) },
        element('th', { scope: 'row' }, levelName(level.level)),
        element('td', { 'data-field': 'level_winners' }, count(level.winners)),
        element('td', { 'data-field': 'level_yuan' }, yuan(level.yuan, level.winners)),
        element('td', { 'data-field': 'level_addon_winners' }, addOnless ? NO_ADD_ON : count(level.addon_winners)),
        element('td', { 'data-field': 'level_addon_yuan' },
                addOnless ? NO_ADD_ON : yuan(level.addon_yuan, level.addon_winners)));
    }));
    for (const [key, number] of Object.entries(near)) {
      const button = this.panel.querySelector(`[data-draw-step="${key}"]`);
      button.disabled = number === null;
      button.dataset.to = number ?? '';
    }
  }

  refuse(message) {
    this.panel.classList.add('refused');
    this.field('message').textContent = message;
  }
}
