// The 对奖 tab's DOM: two grids of numbered balls for the ticket, a paste box for its notation,
// a line for the draw, and the answer laid out as the ticket's calculator lays out its own. It
// reads and computes nothing.

import {
  cellTable, element, outcomesSection, resultRow, showValue, summaryLine, summaryText,
} from 'betquery/view.js';

// Columns of the two grids, which the arrow keys follow.
export const GRID_COLUMNS = { basic: 6, special: 6 };
export const ZONE_SIZES = { basic: 35, special: 12 };
// The longest texts the two boxes take: every number of both zones, written with room to
// spare, but never a flood for the module.
export const TEXT_LENGTHS = { ticket: 300, draw: 100 };

const ZONE_NAMES = { basic: '前区', special: '后区' };
const STATE_NAMES = { none: '未选', drag: '托码', banker: '胆码' };
// A chosen ball is pressed, drag or banker alike; its name says which. ("mixed" would be read
// as half pressed, which a banker is not.)
const PRESSED = { none: 'false', drag: 'true', banker: 'true' };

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

function line(id, label, key, placeholder, ...after) {
  return element('div', { class: 'line' },
    element('label', { for: id }, label),
    element('div', { class: 'line-input' },
      element('input', { id, type: 'text', 'data-ticket-input': key, autocomplete: 'off',
                         maxlength: String(TEXT_LENGTHS[key]),
                         spellcheck: 'false', enterkeyhint: 'done', placeholder }),
      ...after));
}

export function renderTicketTab(tab) {
  const ticket = element('fieldset', { class: 'ticket-numbers' },
    element('legend', {}, '我的彩票'),
    element('p', { class: 'hint', id: 'ticket-hint' },
      '点一下选为托码，再点一下改为胆码，第三下取消。方向键移动，空格键选择。'),
    grid('basic'), grid('special'),
    element('p', { class: 'legend-keys', 'aria-hidden': 'true' },
      element('span', { class: 'ball sample', 'data-state': 'drag' }, '托'), ' 托码 ',
      element('span', { class: 'ball sample', 'data-state': 'banker' }, '胆'), ' 胆码'),
    line('ticket-paste', '投注号码（可粘贴）', 'ticket', '01 02 | 03 04 05 06 07 + 01 | 02 03',
      element('button', { type: 'button', class: 'small', 'data-ticket-action': 'read' }, '读入'),
      element('button', { type: 'button', class: 'small', 'data-ticket-action': 'clear' },
        '清空')));
  const draw = element('fieldset', { class: 'draw-numbers' },
    element('legend', {}, '开奖号码'),
    line('ticket-draw', '本期开奖号码', 'draw', '03 15 22 28 33 + 05 12'));
  return element('section', { class: 'calculator ticket', id: `panel-${tab.form}`,
                              role: 'tabpanel', 'aria-labelledby': `tab-${tab.form}`,
                              'data-form': tab.form, hidden: true },
    element('h2', { class: 'visually-hidden' }, tab.title),
    element('div', { class: 'inputs' }, ticket, draw),
    element('div', { class: 'answer' },
      element('p', { class: 'message', 'data-field': 'message', 'aria-live': 'polite' }),
      summaryLine(),
      element('dl', { class: 'results', 'data-ticket-results': '' }),
      element('p', { class: 'legend', 'data-legend': '' }),
      element('p', { class: 'priced-by', 'data-priced-by': '' }),
      element('div', { 'data-ticket-cells': '' })),
    outcomesSection(tab));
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
