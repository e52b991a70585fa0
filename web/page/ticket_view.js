// The 对奖 tab's DOM: two grids of numbered balls for the ticket, a paste box for its notation,
// a line for the draw, and the answer laid out as the ticket's calculator lays out its own. It
// reads and computes nothing.

import { typeTerms } from 'betquery/numbers.js';
import {
  cellTable, element, outcomesSection, resultRow, showValue, summaryLine, summaryText, termNodes,
} from 'betquery/view.js';
import { renderPickGroup } from 'betquery/pick_view.js';
import { showUndo, undoButton } from 'betquery/undo.js';
import { levelName } from 'betquery/yuan.js';

// Columns of the two grids, which the arrow keys follow.
export const GRID_COLUMNS = { basic: 6, special: 6 };
export const ZONE_SIZES = { basic: 35, special: 12 };
// The longest texts the two boxes take: a slip of a dozen lines or more, every number of both
// zones on one, written with room to spare, but never a flood for the module.
export const TEXT_LENGTHS = { ticket: 1000, draw: 100 };

export const ZONE_NAMES = { basic: '前区', special: '后区' };
export const STATE_NAMES = { none: '未选', drag: '托码', banker: '胆码', excluded: '杀号' };

// A slip's line as terms that end at its "+", so that a narrow column breaks it between its
// zones and never inside one.
const zoneTerms = (ticket) => ticket.split(/(?<=\+)/).map((text) => ({ text }));

// A chosen ball is pressed, drag, banker or kept out alike; its name says which. ("mixed" would
// be read as half pressed, which a banker is not.)
export const PRESSED = { none: 'false', drag: 'true', banker: 'true', excluded: 'true' };

// A ball's number as the ticket and its notation write it.
export const twoDigits = (number) => String(number).padStart(2, '0');

// `attribute` names the ball for its panel's handlers (data-ball on 对奖).
export function ball(zone, number, attribute = 'data-ball') {
  return element('button', {
    type: 'button', class: 'ball', [attribute]: `${zone}-${number}`, 'data-state': 'none',
    'aria-pressed': 'false', tabindex: number === 1 ? '0' : '-1',
    'aria-label': `${ZONE_NAMES[zone]} ${twoDigits(number)} ${STATE_NAMES.none}`,
  }, twoDigits(number));
}

export function grid(zone, attribute = 'data-ball') {
  const balls = Array.from({ length: ZONE_SIZES[zone] }, (_, i) => ball(zone, i + 1, attribute));
  return element('div', { class: `grid ${zone}`, role: 'group', 'data-grid': zone,
                          'aria-label': `${ZONE_NAMES[zone]}号码` }, ...balls);
}

// Moves the grid's one tab stop to the ball and focuses it.
export function focusBall(panel, attribute, zone, number) {
  const name = `${zone}-${number}`;
  for (const button of panel.querySelectorAll(`[data-grid="${zone}"] .ball`)) {
    button.tabIndex = button.getAttribute(attribute) === name ? 0 : -1;
  }
  panel.querySelector(`[${attribute}="${name}"]`).focus();
}

// The ball a key moves to from the ball at `at`: arrow keys along the grid, Home and End to its
// ends; undefined for a key that moves nothing, null past the grid's edge.
export function ballAfterKey(key, zone, at) {
  const columns = GRID_COLUMNS[zone];
  const moves = { ArrowRight: 1, ArrowLeft: -1, ArrowDown: columns, ArrowUp: -columns };
  const next = key in moves ? at + moves[key] : { Home: 1, End: ZONE_SIZES[zone] }[key];
  if (next === undefined) {
    return undefined;
  }
  return next >= 1 && next <= ZONE_SIZES[zone] ? next : null;
}

// A ball's state shown: its colour, pressed or not, and its name with the state.
export function showBall(button, zone, number, state, drawn = false) {
  button.dataset.state = state;
  button.setAttribute('aria-pressed', PRESSED[state]);
  button.classList.toggle('drawn', drawn);
  button.setAttribute('aria-label', `${ZONE_NAMES[zone]} ${twoDigits(number)} ` +
    STATE_NAMES[state] + (drawn ? ' 已开出' : ''));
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
    renderPickGroup('pick'),
    line('ticket-paste', '投注号码（可粘贴）', 'ticket', '01 02 | 03 04 05 06 07 + 01 | 02 03',
      '多注号码每注一行，或用“;”隔开。',
      element('button', { type: 'button', class: 'small', 'data-ticket-action': 'read' }, '读入'),
      element('button', { type: 'button', class: 'small', 'data-ticket-action': 'clear' },
        '清空')),
    // A tap on the grids takes the place of a slip, which stays to be brought back for a while.
    element('div', { class: 'said', 'data-ticket-replaced': '', hidden: true },
      element('p', { class: 'hint' }),
      undoButton({ 'data-ticket-action': 'undo' })));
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
        showBall(button, zone, i + 1, chosen[zone].get(i + 1) ?? 'none', drawn[zone].has(i + 1));
      });
    }
  }

  focusBall(zone, number) {
    focusBall(this.panel, 'data-ball', zone, number);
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

  setText(key, text) {
    const box = this.input(key);
    if (box.value !== text) {
      box.value = text;
    }
  }

  showMessage(message) {
    this.panel.querySelector('[data-field="message"]').textContent = message;
  }

  // Says that the grids took the place of a slip of `lines` lines, and offers it back; null: no
  // more.
  showReplaced(lines) {
    const said = this.panel.querySelector('[data-ticket-replaced]');
    said.hidden = lines === null;
    said.querySelector('p').textContent = lines === null ? '' : `原来的${lines}行号码已换成网格上选的号码`;
    showUndo(said.querySelector('[data-ticket-action="undo"]'), lines === null ? null : `恢复原来的${lines}行号码`);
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
