// The 我的 tab's DOM: the tickets kept on the device with their results draw by draw, and the
// newer draws added after the page's own history, each with its form. It computes nothing.

import { grouped } from 'betquery/numbers.js';
import { Steps } from 'betquery/steps.js';
import { showUndo, undoButton } from 'betquery/undo.js';
import { element, showValue, showWorking } from 'betquery/view.js';
import { levelName } from 'betquery/yuan.js';

// The amounts a draw's announcement gives, by the file's column names.
const AMOUNT_FIELDS = [
  ['c1', '一等奖中奖注数'], ['y1', '一等奖单注奖金（元）'],
  ['c2', '二等奖中奖注数'], ['y2', '二等奖单注奖金（元）'],
  ['ac1', '追加一等奖中奖注数'], ['ay1', '追加一等奖单注奖金（元）'],
  ['ac2', '追加二等奖中奖注数'], ['ay2', '追加二等奖单注奖金（元）'],
  ['pool', '奖池（元）'], ['sales', '销售额（元）'],
];

// Said of a ticket or a draw the device did not keep.
const ONLY_HERE = '只在本页，未能保存在本机';

const NUMERIC = { inputmode: 'numeric' };
// A term never breaks inside.
const term = (...texts) => element('span', { class: 'term' }, ...texts);

// The form field of each column of a draw's row, for the message's mark.
export function fieldOfColumn(column) {
  if (/^f\d$/.test(column ?? '')) {
    return 'basic';
  }
  if (/^b\d$/.test(column ?? '')) {
    return 'special';
  }
  return column;
}

function textField(form, name, label, attributes = {}) {
  const id = `mine-${form}-${name}`;
  return element('div', { class: 'line' },
    element('label', { for: id }, label),
    element('div', { class: 'line-input' },
      element('input', { id, type: 'text', 'data-mine-field': name, autocomplete: 'off',
                         spellcheck: 'false', maxlength: '100', ...attributes })));
}

function message(section) {
  return element('div', { class: 'said' },
    element('p', { class: 'message', 'data-field': 'message', 'data-message': section,
                   'aria-live': 'polite' }),
    undoButton({ 'data-undo': section }));
}

// What the device held and the page could not read: said until the player keeps what was read.
function notice(section) {
  return element('div', { class: 'notice', 'data-store-notice': section, hidden: true },
    element('p', { class: 'message', 'data-notice-text': '' }),
    element('button', { type: 'button', class: 'small', 'data-keep-readable': section }, ''));
}

function ticketsSection() {
  const form = element('form', { class: 'mine-form', 'data-mine-form': 'ticket', novalidate: true,
                                 'aria-labelledby': 'mine-tickets-title' },
    textField('ticket', 'name', '名称', { placeholder: '如：周一守号' }),
    textField('ticket', 'ticket', '投注号码', { placeholder: '03 08 15 22 27 31 + 04 09',
                                                maxlength: '3000' }),
    element('div', { class: 'pair' },
      textField('ticket', 'from', '从第几期', { ...NUMERIC, placeholder: '26090' }),
      textField('ticket', 'to', '到第几期', { ...NUMERIC, placeholder: '26094' })),
    element('div', { class: 'pair' },
      element('div', { class: 'rule toggle' },
        element('input', { id: 'mine-ticket-addon', type: 'checkbox', 'data-mine-field': 'addOn' }),
        element('label', { for: 'mine-ticket-addon' }, '追加')),
      textField('ticket', 'multiple', '倍投（倍）', { ...NUMERIC, placeholder: '1' })),
    element('button', { type: 'submit', class: 'query' }, '保存这张彩票'));
  return element('section', { class: 'mine-part', 'aria-labelledby': 'mine-tickets-title' },
    element('h3', { id: 'mine-tickets-title' }, '我的彩票'),
    element('p', { class: 'hint' }, '保存在本机，按所买的每一期核对；可以是一注，也可以是每行一注的一张彩票。'),
    notice('tickets'), form, message('tickets'),
    element('p', { class: 'working', role: 'status', 'data-mine-working': '' }),
    element('div', { class: 'my-tickets', 'data-my-tickets': '' }));
}

function drawsSection() {
  const amounts = element('details', { class: 'amounts' },
    element('summary', {}, '已公布的奖金与奖池（可不填）'),
    ...AMOUNT_FIELDS.map(([name, label]) =>
      textField('draw', name, label, NUMERIC)));
  const form = element('form', { class: 'mine-form', 'data-mine-form': 'draw', novalidate: true,
                                 'aria-labelledby': 'mine-draws-title' },
    element('div', { class: 'pair' },
      textField('draw', 'draw', '期号', { ...NUMERIC, placeholder: '26134' }),
      textField('draw', 'date', '开奖日期', { placeholder: '2026-11-23' })),
    textField('draw', 'basic', '前区号码（5个）', { ...NUMERIC, placeholder: '03 07 22 28 33' }),
    textField('draw', 'special', '后区号码（2个）', { ...NUMERIC, placeholder: '01 12' }),
    amounts,
    element('button', { type: 'submit', class: 'query' }, '加入这一期'));
  return element('section', { class: 'mine-part', 'aria-labelledby': 'mine-draws-title' },
    element('h3', { id: 'mine-draws-title' }, '新开奖'),
    element('p', { class: 'hint', 'data-carried': '' }),
    notice('draws'), form, message('draws'),
    // The browser's own file button speaks the browser's language; the label is the page's.
    element('div', { class: 'file-pick' },
      element('p', { class: 'hint', id: 'mine-file-hint' },
        '也可打开较新的开奖文件（与本页开奖数据格式相同）。'),
      element('input', { id: 'mine-file', type: 'file', class: 'visually-hidden',
                         accept: '.csv,text/csv,text/plain', 'data-mine-file': '',
                         'aria-describedby': 'mine-file-hint' }),
      element('label', { for: 'mine-file', class: 'small file-button' }, '打开开奖文件')),
    element('ul', { class: 'newer-draws', 'data-newer-draws': '' }));
}

// Everything the tab keeps, to a file and back from one.
function backupSection() {
  return element('section', { class: 'mine-part', 'aria-labelledby': 'mine-backup-title' },
    element('h3', { id: 'mine-backup-title' }, '备份'),
    element('p', { class: 'hint', id: 'mine-restore-hint' },
      '把本机保存的彩票和新开奖写入一个文件，可留作备份或在另一台设备上恢复；恢复时与已有的合并。'),
    element('div', { class: 'file-pick backup-buttons' },
      element('button', { type: 'button', class: 'small', 'data-backup': '' }, '备份到文件'),
      element('input', { id: 'mine-restore', type: 'file', class: 'visually-hidden',
                         accept: '.json,application/json', 'data-restore-file': '',
                         'aria-describedby': 'mine-restore-hint' }),
      element('label', { for: 'mine-restore', class: 'small file-button' }, '从文件恢复')),
    message('backup'));
}

export function renderMineTab(tab) {
  return element('section', { class: 'calculator mine', id: `panel-${tab.form}`, role: 'tabpanel',
                              'aria-labelledby': `tab-${tab.form}`, 'data-form': tab.form,
                              hidden: true },
    element('h2', { class: 'visually-hidden' }, tab.title),
    ticketsSection(), drawsSection(), backupSection());
}

function cell(field, kind, value) {
  const node = element('td', { 'data-field': field });
  showValue(node, kind, value);
  return node;
}

function yuanCell(field, value) {
  if (value === undefined || value === null) {
    return element('td', { 'data-field': field }, '---');
  }
  return element('td', { 'data-field': field },
    term(grouped(value), element('span', { class: 'unit' }, '元')));
}

// A draw's line in a ticket's table; a level won whose amount is unknown is named, with no
// total beside it.
function resultRow(result) {
  const unknown = result.unknown_levels ?? [];
  const prize = unknown.length
    ? element('td', { 'data-field': 'prize_yuan', 'data-unknown': unknown.join(' ') },
      `${unknown.map(levelName).join('、')}金额未公布`)
    : yuanCell('prize_yuan', result.prize_yuan);
  return element('tr', { 'data-draw': result.draw_number },
    element('th', { scope: 'row' },
      element('span', { 'data-field': 'draw_number' }, result.draw_number),
      element('span', { class: 'drawn-numbers term', 'data-field': 'draw' }, result.draw)),
    // A slip names its winning lines, each a term of its own.
    result.lines ? element('td', { 'data-field': 'hit_type' }, ...result.hit_type.split('；').flatMap((line, i) =>
      [...(i > 0 ? ['；'] : []), term(line)]))
      : cell('hit_type', 'type', result.hit_type),
    prize,
    unknown.length ? element('td', { 'data-field': 'prize_after_tax' }, '---')
      : yuanCell('prize_after_tax', result.prize_after_tax));
}

// What the ticket cost and won over its drawn draws, as betcalc history gives it; a win of an
// amount not announced is counted apart.
function totalsLine(totals) {
  if (!totals) {
    return '';
  }
  const yuan = (field, value) => element('span', { class: 'term', 'data-field': field },
    grouped(value), element('span', { class: 'unit' }, '元'));
  return element('p', { class: 'totals', 'data-ticket-totals': '' },
    '已开奖', element('span', { class: 'term', 'data-field': 'draws' }, grouped(totals.draws), '期'),
    '：投入', yuan('cost', totals.cost), '，中奖', yuan('won', totals.won), '，',
    totals.net < 0 ? '净亏' : '净赚', yuan('net', Math.abs(totals.net)),
    ...(totals.unknown_wins ? ['；另有', element('span', { class: 'term', 'data-field': 'unknown_wins' },
      grouped(totals.unknown_wins), '次'), '中奖的金额未公布，未计入'] : []), '。');
}

// What the card says in place of a table: why it cannot be priced, or that nothing won yet.
function resultsTable(ticket, results) {
  if (results.error) {
    return element('p', { class: 'message', 'data-ticket-refused': '' }, `无法核对这张彩票：${results.error}`);
  }
  if (!results.totals) {
    return element('p', { class: 'hint' }, '所买的各期都还没有开奖。');
  }
  if (results.wins.length === 0) {
    return element('p', { class: 'hint', 'data-no-wins': '' }, '已开奖的各期都没有中奖。');
  }
  // A table wider than the phone scrolls, which the keys must reach too.
  const wins = `${ticket.name}中奖的各期`;
  return element('div', { class: 'scroll', tabindex: '0', role: 'group', 'aria-label': wins },
    element('table', { class: 'my-results' }, element('caption', { class: 'visually-hidden' }, wins),
    element('thead', {}, element('tr', {},
      ...['期号与开奖号码', '中出', '奖金', '税后'].map((head) => element('th', { scope: 'col' }, head)))),
    // Its rows are drawn apart, in steps.
    element('tbody')));
}

function ticketCard(ticket, results, onlyHere) {
  const rules = [`第${ticket.from}期至第${ticket.to}期`, ...(ticket.addOn ? ['追加'] : []),
                 ...(ticket.multiple !== 1 ? [`${ticket.multiple}倍`] : [])];
  return element('article', { class: 'my-ticket', 'data-my-ticket': ticket.id,
                              ...(onlyHere ? { 'data-only-here': '' } : {}) },
    element('h4', {}, ticket.name),
    onlyHere ? element('p', { class: 'message' }, ONLY_HERE) : '',
    element('ol', { class: 'ticket-lines' }, ...ticket.ticket.split('; ').map((line) =>
      element('li', { class: 'ticket-line' }, term(line)))),
    element('p', { class: 'hint' }, ...rules.flatMap((part, i) =>
      [...(i > 0 ? [' · '] : []), term(part)])),
    // Until the worker has worked it out, the card has no results yet.
    results ? resultsTable(ticket, results) : '',
    !results || results.error ? '' : totalsLine(results.totals),
    results?.waiting
      ? element('p', { class: 'hint', 'data-waiting': results.waiting },
        `第${results.waiting}期起尚未开奖，开奖后在“新开奖”中加入即可核对。`) : '',
    element('button', { type: 'button', class: 'small', 'data-remove-ticket': ticket.id,
                        'aria-label': `删除${ticket.name}` }, '删除'));
}

// A phone lays out about this many rows in 20 ms.
const ROWS_A_TASK = 10;

// Whether a card drawn shows what another would: a ticket's id names what it holds, and its
// results are worked out for it alone.
const same = (a, b) => a?.results === b.results && a.onlyHere === b.onlyHere;

export class MineView {
  constructor(panel) {
    this.panel = panel;
    this.list = panel.querySelector('[data-my-tickets]');
    this.status = panel.querySelector('[data-mine-working]');
    // A card of a year's winning rows takes a phone 200–300 ms to lay out, five of them about a
    // second: their rows are drawn in steps, one to a task, which a newer drawing of all the
    // cards drops. A card redrawn in place of one that shows the same would cost as much again
    // for nothing, so it stays.
    this.steps = new Steps(() => this.drawn());
    this.shows = new WeakMap();
    this.busy = false;
  }

  node(selector) {
    return this.panel.querySelector(selector);
  }

  form(name) {
    return this.node(`[data-mine-form="${name}"]`);
  }

  // Each form's texts by field name; a box ticked reads as true.
  values(name) {
    return Object.fromEntries([...this.form(name).querySelectorAll('[data-mine-field]')]
      .map((input) => [input.dataset.mineField, input.type === 'checkbox' ? input.checked : input.value]));
  }

  setValues(name, values) {
    for (const input of this.form(name).querySelectorAll('[data-mine-field]')) {
      const value = values?.[input.dataset.mineField];
      if (input.type === 'checkbox') {
        input.checked = Boolean(value);
      } else {
        input.value = typeof value === 'string' ? value : '';
      }
    }
  }

  // A message of something done reads as such, not as a refusal; `undo`, when given, is
  // offered beside it until the next message.
  showMessage(section, text, field = null, done = false, undo = null) {
    const node = this.node(`[data-message="${section}"]`);
    node.textContent = text;
    node.classList.toggle('done', done);
    showUndo(this.node(`[data-undo="${section}"]`), undo);
    const form = this.form(section === 'tickets' ? 'ticket' : 'draw');
    if (!form) {
      return;
    }
    for (const input of form.querySelectorAll('input[data-mine-field]')) {
      input.setAttribute('aria-invalid', String(input.dataset.mineField === field));
    }
    const marked = form.querySelector(`input[data-mine-field="${field}"]`);
    if (marked?.closest('details')) {
      marked.closest('details').open = true;
    }
  }

  endUndo(section) {
    showUndo(this.node(`[data-undo="${section}"]`), null);
  }

  // `text` says what could not be read, `keep` names the button that keeps what could; none
  // when all reads.
  showNotice(section, text, keep) {
    const node = this.node(`[data-store-notice="${section}"]`);
    node.hidden = !text;
    node.querySelector('[data-notice-text]').textContent = text;
    const button = node.querySelector('[data-keep-readable]');
    button.textContent = keep;
    button.hidden = !keep;
  }

  showCarried(text) {
    this.node('[data-carried]').textContent = text;
  }

  // While the worker works the tickets out: 计算中 with a bar, `done` of the way; it stays until
  // the cards are drawn.
  working(on, done = null) {
    this.busy = on;
    if (on || !this.steps.pending) {
      showWorking(this.status, this.list, on, done);
    }
  }

  // Drawing alone says 计算中 too.
  drawn() {
    if (!this.busy && this.steps.pending !== this.list.hasAttribute('aria-busy')) {
      showWorking(this.status, this.list, this.steps.pending);
    }
  }

  get drawing() {
    return this.steps.pending;
  }

  stopDrawing() {
    this.steps.clear();
  }

  // `tickets`: [{ticket, results, onlyHere}], results null while they are worked out. A card
  // that would show the same stays where it is, since a card moved is laid out anew.
  showTickets(tickets) {
    const shown = new Map([...this.list.children].map((node) => [node.dataset.myTicket, node]));
    this.steps.clear();
    const nodes = tickets.map((card) => {
      const node = shown.get(card.ticket.id);
      return node && same(this.shows.get(node), card) ? node : this.cardOf(card);
    });
    [...this.list.children].forEach((node) => nodes.includes(node) || node.remove());
    const { children } = this.list;
    nodes.forEach((node, i) => children[i] !== node && this.list.insertBefore(node, children[i] ?? null));
  }

  // One ticket's card anew, once its results are worked out; none if it has gone meanwhile.
  showTicket(card) {
    [...this.list.children].find((node) => node.dataset.myTicket === card.ticket.id)?.replaceWith(this.cardOf(card));
  }

  cardOf(card) {
    const node = ticketCard(card.ticket, card.results, card.onlyHere);
    this.steps.add(this.drawRows(node, card));
    return node;
  }

  // A few rows to a task; the card shows what it is drawn from once the last is drawn.
  *drawRows(node, card) {
    const body = node.querySelector('tbody');
    const wins = body ? card.results.wins : [];
    for (let at = 0; at < wins.length; at += ROWS_A_TASK) {
      body.append(...wins.slice(at, at + ROWS_A_TASK).map(resultRow));
      yield;
    }
    this.shows.set(node, card);
  }

  // `draws`: [{draw, date, numbers}], oldest first, and `completed`: [{draw}], the carried
  // draws completed here; `onlyHere(draw)` for those the device did not keep.
  showDraws(draws, completed, onlyHere) {
    const notKept = (draw) => (onlyHere(draw) ? [element('span', { class: 'message' }, ONLY_HERE), ' '] : []);
    const only = (draw) => (onlyHere(draw) ? { 'data-only-here': '' } : {});
    this.node('[data-newer-draws]').replaceChildren(
      ...completed.map(({ draw }) => element('li', { 'data-completed-draw': draw, ...only(draw) },
        term(`第${draw}期`), ' ',
        term('已补全公告'), ' ', ...notKept(draw),
        element('button', { type: 'button', class: 'small', 'data-remove-draw': draw,
                            'aria-label': `删除第${draw}期的补全` }, '删除'))),
      ...draws.map((draw, i) => element('li', { 'data-newer-draw': draw.draw, ...only(draw.draw) },
        term(`第${draw.draw}期`), ' ',
        term(draw.date), ' ',
        term(draw.numbers), ' ', ...notKept(draw.draw),
        element('button', { type: 'button', class: 'small', 'data-remove-draw': draw.draw,
                            'aria-label': i < draws.length - 1
                              ? `删除第${draw.draw}期及之后加入的各期` : `删除第${draw.draw}期` },
        '删除'))));
  }
}
