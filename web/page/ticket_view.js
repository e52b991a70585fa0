// The 对奖 tab's DOM: two grids of numbered balls for the ticket, a paste box for its notation,
// a line for the draw, and the answer laid out as the ticket's calculator lays out its own. It
// reads and computes nothing.

import { typeTerms } from 'betquery/numbers.js';
import {
  cellTable, element, outcomesSection, resultRow, showValue, summaryLine, summaryText, termNodes,
} from 'betquery/view.js';
import { levelName } from 'betquery/yuan.js';

// Columns of the two grids, which the arrow keys follow.
export const GRID_COLUMNS = { basic: 6, special: 6 };
export const ZONE_SIZES = { basic: 35, special: 12 };
// The longest texts the two boxes take: a slip of a dozen lines or more, every number of both
// zones on one, written with room to spare, but never a flood for the module.
export const TEXT_LENGTHS = { ticket: 1000, draw: 100 };

const ZONE_NAMES = { basic: '前区', special: '后区' };

// A slip's line as terms that end at its "+", so that a narrow column breaks it between its
// zones and never inside one.
const zoneTerms = (ticket) => ticket.split(/(?<=\+)/).map((text) => ({ text }));
const STATE_NAMES = { none: '未选', drag: '托码', banker: '胆码', excluded: '杀号' };
// A chosen ball is pressed, drag, banker or kept out alike; its name says which. ("mixed" would
// be read as half pressed, which a banker is not.)
const PRESSED = { none: 'false', drag: 'true', banker: 'true', excluded: 'true' };

// A ball's number as the ticket and its notation write it.
export const twoDigits = (number) => String(number).padStart(2, '0');

function ball(zone, number) {
  return element('button', {
    type: 'button', class: 'ball', 'data-ball': `${zone}-${number}`, 'data-state': 'none',
    'aria-pressed': 'false', tabindex: number === 1 ? '0' : '-1',
    'aria-label': `${ZONE_NAMES[zone]} ${twoDigits(number)} ${STATE_NAMES.none}`,
  }, twoDigits(number));
}

function grid(zone) {
  const balls = Array.from({ length: ZONE_SIZES[zone] }, (_, i) => ball(zone, i + 1));
  return element('div', { class: `grid ${zone}`, role: 'group', 'data-grid': zone,
                          'aria-label': `${ZONE_NAMES[zone]}号码` }, ...balls);
}

// A text line; the ticket's takes a slip, one bet per line, so it is a text area.
function line(id, label, key, placeholder, hint, ...after) {
  const attributes = { id, 'data-ticket-input': key, autocomplete: 'off',
                       maxlength: String(TEXT_LENGTHS[key]), spellcheck: 'false',
                       enterkeyhint: 'done', placeholder, 'aria-describedby': `${id}-hint` };
  const box = key === 'ticket' ? element('textarea', { ...attributes, rows: '1' })
    : element('input', { ...attributes, type: 'text' });
  return element('div', { class: 'line' },
    element('label', { for: id }, label),
    element('div', { class: 'line-input' }, box, ...after),
    element('p', { class: 'hint', id: `${id}-hint` }, hint));
}

// Random picks of the shape chosen: 胆码 go into every line, 杀号 into none.
function pickGroup() {
  const shape = (zone, label) => element('span', { class: 'pick-shape' },
    element('label', { for: `pick-${zone}` }, label),
    element('select', { id: `pick-${zone}`, 'data-pick-shape': zone }));
  return element('div', { class: 'pick', role: 'group', 'aria-labelledby': 'pick-title' },
    element('p', { class: 'pick-title', id: 'pick-title' }, '机选'),
    element('p', { class: 'hint', id: 'pick-hint' }, '胆码每注必选，杀号每注不选，其余号码随机选出。'),
    element('div', { class: 'pick-controls' },
      shape('basic', '前区个数'), shape('special', '后区个数'),
      element('output', { 'data-field': 'pick_possible' })),
    element('div', { class: 'pick-buttons' },
      ...[[1, '机选'], [5, '机选5注'], [10, '机选10注']].map(([count, label]) => element('button', {
        type: 'button', class: 'small', 'data-pick-count': String(count),
        'aria-describedby': 'pick-hint pick-message' }, label))),
    element('p', { class: 'message', 'data-pick-message': '', id: 'pick-message' }),
    element('ol', { class: 'pick-lines', 'data-pick-lines': '', 'aria-label': '机选号码', hidden: true }));
}

export function renderTicketTab(tab) {
  const ticket = element('fieldset', { class: 'ticket-numbers' },
    element('legend', {}, '我的彩票'),
    element('p', { class: 'hint', id: 'ticket-hint' },
      '点一下选为托码，再点一下改为胆码，第三下杀号，第四下取消。方向键移动，空格键选择。'),
    grid('basic'), grid('special'),
    element('p', { class: 'legend-keys', 'aria-hidden': 'true' },
      element('span', { class: 'ball sample', 'data-state': 'drag' }, '托'), ' 托码 ',
      element('span', { class: 'ball sample', 'data-state': 'banker' }, '胆'), ' 胆码 ',
      element('span', { class: 'ball sample', 'data-state': 'excluded' }, '杀'), ' 杀号'),
    pickGroup(),
    line('ticket-paste', '投注号码（可粘贴）', 'ticket', '01 02 | 03 04 05 06 07 + 01 | 02 03',
      '多注号码每注一行，或用“;”隔开。',
      element('button', { type: 'button', class: 'small', 'data-ticket-action': 'read' }, '读入'),
      element('button', { type: 'button', class: 'small', 'data-ticket-action': 'clear' },
        '清空')));
  const draw = element('fieldset', { class: 'draw-numbers' },
    element('legend', {}, '开奖号码'),
    line('ticket-draw', '本期开奖号码', 'draw', '26095 或 03 15 22 28 33 + 05 12',
      '填期号（如26095）或开奖日期（如2026-08-22）按该期开奖和奖金计算，也可直接填开奖号码。'));
  return element('section', { class: 'calculator ticket', id: `panel-${tab.form}`,
                              role: 'tabpanel', 'aria-labelledby': `tab-${tab.form}`,
                              'data-form': tab.form, hidden: true },
    element('h2', { class: 'visually-hidden' }, tab.title),
    element('div', { class: 'inputs' }, ticket, draw),
    element('div', { class: 'answer' },
      element('p', { class: 'message', 'data-field': 'message', 'aria-live': 'polite' }),
      summaryLine(),
      element('dl', { class: 'results', 'data-ticket-results': '' }),
      element('div', { class: 'scroll', 'data-ticket-wins': '', hidden: true }),
      element('div', { class: 'scroll', 'data-ticket-lines': '', hidden: true }),
      element('p', { class: 'legend', 'data-legend': '' }),
      element('p', { class: 'priced-by', 'data-priced-by': '' }),
      element('div', { 'data-ticket-cells': '' })),
    outcomesSection(tab));
}

function countNodes(value, unit) {
  const number = element('span', { class: 'term' });
  showValue(number, 'count', value);
  return [number, element('span', { class: 'unit' }, unit)];
}

// An amount in yuan, or '---' where the history lacks it.
function amountNodes(value) {
  return value === null || value === undefined ? [element('span', { class: 'term' }, '---')]
    : countNodes(value, '元');
}

export class TicketView {
  constructor(panel) {
    this.panel = panel;
  }

  input(key) {
    return this.panel.querySelector(`[data-ticket-input="${key}"]`);
  }

  balls(zone) {
    return [...this.panel.querySelectorAll(`[data-grid="${zone}"] .ball`)];
  }

  // `chosen` maps zone to a Map of number to 'drag' or 'banker'; `drawn` to a Set of numbers.
  showBalls(chosen, drawn) {
    for (const zone of Object.keys(ZONE_SIZES)) {
      this.balls(zone).forEach((button, i) => {
        const state = chosen[zone].get(i + 1) ?? 'none';
        button.dataset.state = state;
        button.setAttribute('aria-pressed', PRESSED[state]);
        button.classList.toggle('drawn', drawn[zone].has(i + 1));
        button.setAttribute('aria-label', `${ZONE_NAMES[zone]} ${twoDigits(i + 1)} ` +
          STATE_NAMES[state] + (drawn[zone].has(i + 1) ? ' 已开出' : ''));
      });
    }
  }

  // Moves the grid's one tab stop to the ball and focuses it.
  focusBall(zone, number) {
    for (const button of this.balls(zone)) {
      button.tabIndex = button.dataset.ball === `${zone}-${number}` ? 0 : -1;
    }
    this.panel.querySelector(`[data-ball="${zone}-${number}"]`).focus();
  }

  // The draw's own row of the outcome table, if the draw is known.
  markOutcome(hitType) {
    for (const row of this.panel.querySelectorAll('[data-outcome-rows] tr')) {
      const drawn = hitType !== undefined &&
        row.querySelector('[data-outcome="hit_type"]').textContent === hitType;
      row.classList.toggle('drawn-outcome', drawn);
      if (drawn) {
        row.setAttribute('aria-current', 'true');
      } else {
        row.removeAttribute('aria-current');
      }
    }
  }

  // Each level won at a draw number: its name, single bets, and the amount per bet ('---'
  // where the history lacks it); null hides the table.
  showWins(wins, addOn) {
    const box = this.panel.querySelector('[data-ticket-wins]');
    box.hidden = !wins?.length;
    if (box.hidden) {
      box.replaceChildren();
      return;
    }
    const yuan = (value) => element('td', {}, ...amountNodes(value));
    const header = ['奖级', '中奖注数', '单注奖金', ...(addOn ? ['单注追加奖金'] : [])];
    box.replaceChildren(element('table', { class: 'wins', 'data-field': 'wins' },
      element('caption', {}, '中奖明细'),
      element('thead', {}, element('tr', {}, ...header.map((text) =>
        element('th', { scope: 'col' }, text)))),
      element('tbody', {}, ...wins.map((win) => element('tr', { 'data-win-level': String(win.level) },
        element('th', { scope: 'row' }, levelName(win.level)),
        element('td', {}, ...countNodes(win.bets, '注')),
        yuan(win.yuan),
        ...(addOn ? [yuan(win.addon_yuan)] : []))))));
  }

  // A slip's lines, each as the ticket of that line alone is answered; null hides them.
  showLines(lines) {
    const box = this.panel.querySelector('[data-ticket-lines]');
    box.hidden = !lines;
    if (!lines) {
      box.replaceChildren();
      return;
    }
    const inYuan = lines.some((each) => each.draw_number);
    const header = ['号码', '注数', '金额', ...(lines[0].draw ? ['中出', inYuan ? '奖金（税前）' : '奖金'] : [])];
    const prize = (each) => {
      if (!inYuan) {
        const cell = element('td', {});
        showValue(cell, 'amount', each.prize);
        return cell;
      }
      return element('td', {}, ...amountNodes(each.prize_yuan));
    };
    box.replaceChildren(element('table', { class: 'lines', 'data-field': 'slip_lines' },
      element('caption', {}, '各注明细'),
      element('thead', {}, element('tr', {}, ...header.map((text) =>
        element('th', { scope: 'col' }, text)))),
      element('tbody', {}, ...lines.map((each, i) => element('tr', { 'data-line': String(i + 1) },
        element('th', { scope: 'row', class: 'slip-ticket' }, ...termNodes(zoneTerms(each.ticket))),
        element('td', {}, ...countNodes(each.bets, '注')),
        element('td', {}, ...countNodes(each.cost, '元')),
        ...(each.draw ? [element('td', {}, ...termNodes(typeTerms(each.hit_type))),
                         prize(each)] : []))))));
  }

  // The shapes a pick may take, in the compound calculator's ranges, 5+2 first chosen.
  fillShapes(ranges) {
    for (const [zone, range, chosen] of [['basic', ranges.N, 5], ['special', ranges.M, 2]]) {
      const select = this.panel.querySelector(`[data-pick-shape="${zone}"]`);
      select.replaceChildren(...Array.from({ length: range.max - range.min + 1 }, (_, i) =>
        element('option', { value: String(range.min + i) }, String(range.min + i))));
      select.value = String(chosen);
    }
  }

  shape() {
    const count = (zone) => this.panel.querySelector(`[data-pick-shape="${zone}"]`).value;
    return `${count('basic')}+${count('special')}`;
  }

  // How many different lines the choice leaves, or null where the choice allows no pick, with
  // the reason.
  showPossible(possible, message) {
    const output = this.panel.querySelector('[data-field="pick_possible"]');
    output.replaceChildren(...(possible == null ? []
      : ['还有', ...countNodes(possible, '种选法')]));
    this.panel.querySelector('[data-pick-message]').textContent = message;
  }

  // The lines just picked, each in the players' notation; null hides them.
  showPicks(lines) {
    const list = this.panel.querySelector('[data-pick-lines]');
    list.hidden = !lines;
    list.replaceChildren(...(lines ?? []).map((line) =>
      element('li', { 'data-field': 'pick_line' }, line)));
  }

  setText(key, text) {
    const box = this.input(key);
    if (box.value !== text) {
      box.value = text;
    }
  }

  showMessage(message) {
    this.panel.querySelector('[data-field="message"]').textContent = message;
  }

  setPending(pending) {
    this.panel.classList.toggle('pending', pending);
  }

  // `rows` are {key, label, unit, value} in the order shown; `cells` the compound cell table
  // ({caption, keys}) with its values, or null.
  showResults(rows, cells, values) {
    const list = this.panel.querySelector('[data-ticket-results]');
    list.replaceChildren(...rows.map((row) => {
      const node = resultRow(row);
      const output = node.querySelector('output');
      showValue(output, output.dataset.kind, row.value);
      return node;
    }));
    const cellBox = this.panel.querySelector('[data-ticket-cells]');
    cellBox.replaceChildren();
    if (cells) {
      const table = cellTable(cells);
      for (const output of table.querySelectorAll('output[data-field]')) {
        showValue(output, 'amount', values[output.dataset.field]);
      }
      cellBox.append(table);
    }
    const summary = this.panel.querySelector('[data-summary]');
    const text = rows.length ? [rows[0].value, summaryText(this.panel)].filter(Boolean).join('，') : '';
    if (summary.textContent !== text) {
      summary.textContent = text;
    }
  }
}
