// The 历史 tab's DOM: the 对奖 tab's ticket (a slip line by line), the stretch of draws, and
// what the ticket cost and won over it: the totals, the chart, how often each level was won and
// the winning draws, each a link to 对奖 at that draw, with a slip's winning lines. It reads and
// computes nothing.

import { accumulatedChart } from 'betquery/chart.js';
import { grouped, typeTerms } from 'betquery/numbers.js';
import {
  element, outcomesSection, resultRow, showValue, showWorking, summaryLine, termNodes,
} from 'betquery/view.js';
import { levelName } from 'betquery/yuan.js';

export const RANGE_LENGTH = 20;
// Rows of the winning draws shown at first and added by each tap on 显示更多: a ticket that
// wins in most of 3,000 draws would otherwise hold a phone for seconds laying them out.
const ROWS_AT_A_TIME = 100;

function rangeBox(id, label, key) {
  return element('div', { class: 'line' },
    element('label', { for: id }, label),
    element('div', { class: 'line-input' },
      element('input', { id, type: 'text', inputmode: 'numeric', 'data-history-input': key,
                         autocomplete: 'off', spellcheck: 'false', enterkeyhint: 'search',
                         maxlength: String(RANGE_LENGTH), 'aria-describedby': 'history-range-hint' })));
}

const RESULTS = [
  { key: 'history_draws', label: '期数', unit: '期' },
  { key: 'history_cost', label: '投入', unit: '元' },
  { key: 'history_won', label: '中奖', unit: '元' },
  { key: 'history_net', label: '净收益', unit: '元' },
  { key: 'history_winning_draws', label: '中奖期数', unit: '期' },
  { key: 'history_best', label: '最高一期奖金', kind: 'text' },
];

export function renderHistoryTab(tab) {
  const ticket = element('fieldset', {},
    element('legend', {}, '我的彩票'),
    // The ticket as written, a slip a line each, which wraps between its numbers on a phone.
    element('ol', { class: 'history-ticket', 'data-history-ticket': '' }),
    element('p', { class: 'hint' }, '号码在「对奖」页选择或粘贴。'));
  const range = element('fieldset', {},
    element('legend', {}, '开奖期范围'),
    rangeBox('history-from', '从第几期起', 'from'),
    rangeBox('history-to', '到第几期止', 'to'),
    element('p', { class: 'hint', id: 'history-range-hint', 'data-history-range': '' }));
  return element('section', { class: 'calculator history', id: `panel-${tab.form}`,
                              role: 'tabpanel', 'aria-labelledby': `tab-${tab.form}`,
                              'data-form': tab.form, hidden: true },
    element('h2', { class: 'visually-hidden' }, tab.title),
    element('form', { class: 'inputs', novalidate: true, 'aria-label': tab.title }, ticket, range,
      element('button', { type: 'submit', class: 'query' }, '查询')),
    element('div', { class: 'answer' },
      element('p', { class: 'message', 'data-field': 'message', 'aria-live': 'polite' }),
      element('p', { class: 'working', role: 'status', 'data-history-working': '' }),
      summaryLine(),
      element('h3', { class: 'history-title', 'data-history-title': '' }),
      element('dl', { class: 'results' }, ...RESULTS.map(resultRow)),
      element('p', { class: 'legend', 'data-history-unknown': '' }),
      element('p', { class: 'legend', 'data-history-note': '' }),
      element('figure', { class: 'chart-box', 'data-history-chart': '', hidden: true }),
      element('div', { class: 'scroll', 'data-history-levels': '' }),
      element('div', { class: 'scroll', 'data-history-wins': '' }),
      element('p', { class: 'priced-by', 'data-priced-by': '' })),
    outcomesSection(tab));
}

function table(caption, field, header, rows) {
  return element('table', { 'data-field': field },
    element('caption', {}, caption),
    element('thead', {}, element('tr', {}, ...header.map((text) => element('th', { scope: 'col' }, text)))),
    element('tbody', {}, ...rows));
}

const unit = (text) => element('span', { class: 'unit' }, text);
const term = (text) => element('span', { class: 'term' }, text);

export class HistoryView {
  constructor(panel) {
    this.panel = panel;
    // The outcome table every tab has stays hidden here.
    panel.querySelector('[data-outcomes]').hidden = true;
  }

  input(key) {
    return this.panel.querySelector(`[data-history-input="${key}"]`);
  }

  setTexts([ticket, from, to], range) {
    this.showTicket([ticket || '（尚未选号）']);
    for (const [key, text] of [['from', from], ['to', to]]) {
      if (this.input(key).value !== text) {
        this.input(key).value = text;
      }
    }
    this.panel.querySelector('[data-history-range]').textContent =
      `填期号或开奖日期；留空即全部开奖：第${range.oldest}期到第${range.latest}期。`;
  }

  // The ticket, or a slip's lines each with its number.
  showTicket(lines) {
    this.panel.querySelector('[data-history-ticket]').replaceChildren(...lines.map((line, i) =>
      element('li', { 'data-line': String(i + 1) },
        ...(lines.length > 1 ? [element('span', { class: 'line-number' }, `第${i + 1}行`), ' '] : []),
        line)));
  }

  // While the worker plays the ticket: 计算中 with a bar, `done` of the way (null: unknown).
  working(on, done = null) {
    showWorking(this.panel.querySelector('[data-history-working]'), this.panel.querySelector('.answer'), on, done);
  }

  showMessage(message) {
    this.panel.querySelector('[data-field="message"]').textContent = message;
    this.panel.classList.toggle('refused', Boolean(message));
  }

  clear() {
    for (const output of this.panel.querySelectorAll('.answer output')) {
      output.replaceChildren();
    }
    for (const key of ['title', 'unknown', 'note', 'levels', 'wins']) {
      this.panel.querySelector(`[data-history-${key}]`).replaceChildren();
    }
    this.panel.querySelector('[data-history-chart]').hidden = true;
    this.panel.querySelector('[data-summary]').textContent = '';
    this.panel.querySelector('[data-priced-by]').textContent = '';
  }

  // `values` is betcalc's history answer; `chart` what the chart needs besides; `link(draw)`
  // the address of 对奖 at a draw; `tiers` the two amounts of a win whose draw's pool tier alone
  // is unknown. A slip's win names its winning lines, a ticket's its hit type.
  show({ values, chart, link, tiers, pricedBy }) {
    this.showMessage('');
    this.panel.querySelector('[data-history-title]').textContent =
      `自第${values.from}期起，到第${values.to}期，每期都买这注彩票`;
    const shown = {
      history_draws: values.draws, history_cost: values.cost, history_won: values.won,
      history_net: values.net, history_winning_draws: values.winning_draws,
      history_best: values.best ? `第${values.best.draw}期 ${grouped(values.best.yuan)}元` : '---',
    };
    for (const output of this.panel.querySelectorAll('.results output[data-field]')) {
      showValue(output, output.dataset.kind, shown[output.dataset.field]);
    }
    this.panel.querySelector('[data-history-unknown]').textContent = unknownNote(values, tiers);
    this.panel.querySelector('[data-history-note]').textContent = values.wins.length
      ? '奖金为开奖公告的每注奖金，税前，不含派奖。' : '';
    const drawn = accumulatedChart(chart);
    const figure = this.panel.querySelector('[data-history-chart]');
    figure.hidden = false;
    figure.replaceChildren(drawn.figure, element('figcaption', {},
      element('span', { class: 'key cost' }, '累计投入 '), term(grouped(drawn.cost)), unit('元'), '，',
      element('span', { class: 'key won' }, '累计中奖 '), term(grouped(drawn.won)), unit('元')));
    figure.dataset.cost = String(drawn.cost);
    figure.dataset.won = String(drawn.won);
    this.panel.querySelector('[data-history-levels]').replaceChildren(values.levels.length
      ? table('各奖级中奖次数', 'history_levels', ['规则', '奖级', '中奖期数', '中奖注数'],
        values.levels.map((each) => element('tr', { 'data-level': `${each.rules}-${each.level}` },
          element('td', {}, `${each.rules}年版`), element('th', { scope: 'row' }, levelName(each.level)),
          element('td', {}, term(grouped(each.draws)), unit('期')),
          element('td', {}, term(grouped(each.bets)), unit('注')))))
      : '');
    this.panel.querySelector('[data-summary]').textContent =
      `${values.draws}期，投入${grouped(values.cost)}元，中奖${grouped(values.won)}元`;
    this.panel.querySelector('[data-priced-by]').textContent = pricedBy;
    const wins = this.panel.querySelector('[data-history-wins]');
    if (!values.wins.length) {
      wins.replaceChildren();
      return;
    }
    const row = (win) => element('tr', { 'data-win': win.draw },
      element('th', { scope: 'row' }, element('a', { href: link(win.draw) }, win.draw)),
      element('td', {}, win.date),
      element('td', { class: 'hits' }, ...(win.lines
        ? win.lines.map(({ line, hit_type: hitType }) => element('span',
          { class: 'line-hit', 'data-line': String(line) }, `第${line}行 `, ...termNodes(typeTerms(hitType))))
        : termNodes(typeTerms(win.hit_type)))),
      element('td', {}, ...prizeNodes(win, tiers.get(win.draw))));
    const more = element('button', { type: 'button', class: 'small', 'data-history-more': '' }, '显示更多中奖期');
    wins.replaceChildren(table('中奖的各期（点期号查看该期对奖）', 'history_wins',
                               ['期号', '开奖日期', '中出', '奖金'], []), more);
    const body = wins.querySelector('tbody');
    const showMore = () => {
      const at = body.rows.length;
      body.append(...values.wins.slice(at, at + ROWS_AT_A_TIME).map(row));
      more.hidden = body.rows.length === values.wins.length;
    };
    more.addEventListener('click', showMore);
    showMore();
  }
}

// A win's yuan; for a draw whose pool tier alone is unknown the amount of either tier; else
// the levels whose amounts are not announced.
function prizeNodes(win, tier) {
  if (win.prize_yuan !== null) {
    return [term(grouped(win.prize_yuan)), unit('元')];
  }
  if (tier) {
    const amounts = tier.low === tier.high ? [term(grouped(tier.low)), unit('元')]
      : [term(grouped(tier.low)), unit('元'), '或', term(grouped(tier.high)), unit('元')];
    return [...amounts, element('span', { class: 'unknown-levels' }, '（当期奖池未公布）')];
  }
  return [term('---'), element('span', { class: 'unknown-levels' },
    `（${win.unknown_levels.map(levelName).join('、')}奖金未公布）`)];
}

// The wins left out of the total: those whose amount depends on a pool not announced are kept
// apart from those of a level whose amount is not announced.
function unknownNote(values, tiers) {
  const unknown = values.unknown_wins;
  if (!unknown) {
    return '';
  }
  if (tiers.size === 0) {
    return `另有${grouped(unknown)}期中了奖金未公布的奖级，其奖金未计入中奖合计。`;
  }
  if (tiers.size === unknown) {
    return `另有${grouped(unknown)}期因当期奖池未公布，奖金随奖池高低有两种金额（见下表），未计入中奖合计。`;
  }
  return `另有${grouped(unknown)}期的奖金未计入中奖合计：有的因当期奖池未公布而有两种金额，有的中了奖金未公布的奖级（见下表）。`;
}
