// The page's DOM: builds each tab and its calculator from the tab data, and shows what the
// controller hands it. It reads and computes nothing.

import { inputFields } from 'betquery/forms.js';
import { amountTerms, grouped, oddsTexts, typeTerms } from 'betquery/numbers.js';
import { shownGroups } from 'betquery/tab_groups.js';
import { levelName } from 'betquery/yuan.js';

// What the letters of a prize stand for, and the page's word when the module has stopped.
export const STOPPED_MESSAGE = '计算模块出错已停止，结果无法显示。请重新载入本页。';
// An answer the module gives only to a request the page should never make.
export const PAGE_FAULT_MESSAGE = '本页出错，无法计算。请重新载入本页。';

export function element(tag, attributes = {}, ...children) {
  const node = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) {
    if (value === true) {
      node.setAttribute(name, '');
    } else if (value !== false && value !== undefined) {
      node.setAttribute(name, value);
    }
  }
  node.append(...children);
  return node;
}

function box(tab, field, range) {
  if (field.fixed) {
    return element('div', { class: 'box fixed' },
      element('span', { class: 'caption' }, field.label),
      element('span', { class: 'hint' }, `固定为${field.fixed}`),
      element('span', { class: 'fixed-value' }, field.fixed));
  }
  const id = `${tab.form}-${field.name}`;
  const hint = range ? `可从${range.min}-${range.max}中任意选` : '';
  return element('div', { class: 'box' },
    element('label', { class: 'caption', for: id }, field.label),
    element('span', { class: 'hint', id: `${id}-hint` }, hint),
    element('div', { class: 'stepper' },
      element('button', { type: 'button', class: 'step', 'data-step': '-1', 'aria-controls': id,
                          'aria-label': `${field.label} 减一` }, '−'),
      element('input', { id, 'data-field': field.name, type: 'text', inputmode: 'numeric',
                         maxlength: String(field.maxLength),
                         autocomplete: 'off', enterkeyhint: 'search', spellcheck: 'false',
                         'aria-describedby': `${id}-hint` }),
      element('button', { type: 'button', class: 'step', 'data-step': '1', 'aria-controls': id,
                          'aria-label': `${field.label} 加一` }, '+')));
}

// While a worker works out a part of a tab: 计算中 with a bar in `status`, `done` of the way
// (null: unknown), and the part marked busy; `on` false clears both.
export function showWorking(status, busy, on, done = null) {
  if (!on) {
    status.replaceChildren();
    busy.removeAttribute('aria-busy');
    return;
  }
  const bar = element('progress', { max: '1', 'aria-label': '计算进度' });
  if (done !== null) {
    bar.value = done;
  }
  status.replaceChildren('计算中…', bar);
  busy.setAttribute('aria-busy', 'true');
}

// Terms that never break inside: a line breaks only after a "+". A yuan term carries 元.
export function termNodes(terms) {
  return terms.flatMap((term, i) => [
    ...(i > 0 ? [element('wbr')] : []),
    element('span', { class: 'term', ...(term.letter ? { 'data-letter': term.letter } : {}) },
            term.text, ...(term.yuan ? [element('span', { class: 'unit' }, '元')] : [])),
  ]);
}

// Puts a result's text into its node as a player reads it: `kind` is 'count' (grouped),
// 'amount' (a prize's terms, 元 on the yuan part), 'type' (a bet or hit type's terms) or 'text'
// (as it is, such as a draw number).
export function showValue(node, kind, value) {
  if (value === undefined || value === null || value === '') {
    node.replaceChildren();
  } else if (kind === 'amount') {
    node.replaceChildren(...termNodes(amountTerms(value)));
  } else if (kind === 'type') {
    node.replaceChildren(...termNodes(typeTerms(value)));
  } else if (kind === 'text') {
    node.replaceChildren(element('span', { class: 'term' }, String(value)));
  } else {
    node.replaceChildren(element('span', { class: 'term' }, grouped(value)));
  }
}

// The odds as 1/X, and the round form beside them, which the style sheet shows where there
// is room.
function oddsNodes(text) {
  const { exact, round } = oddsTexts(text);
  const roundNode = element('span', { class: 'term round', 'data-odds': 'round' }, `（${round}）`);
  return [element('span', { class: 'term', 'data-odds': 'exact' }, exact),
          ...(round ? [element('wbr'), roundNode] : [])];
}

// The legend of the letters a root shows, or '' when it shows none.
export function legendText(root, addOn) {
  const letters = [...new Set([...root.querySelectorAll('[data-letter]')]
    .map((node) => node.dataset.letter))].sort();
  if (letters.length === 0) {
    return '';
  }
  const text = `${letters.join('、')}：${letters.map((letter) => levelName('abc'.indexOf(letter) + 1)).join('、')}` +
    '的单注奖金，浮动，每期开奖后公布';
  return addOn ? `${text}；带系数的（如1.8a）已含追加奖金。` : `${text}。`;
}

export function resultRow(result) {
  return element('div', { class: 'result' },
    element('dt', {}, result.label),
    element('dd', {}, element('output', { 'data-field': result.key, 'data-kind': result.kind ?? 'count' }),
      result.unit ? element('span', { class: 'unit' }, result.unit) : ''));
}

function betTypeRow(tab) {
  return element('div', { class: 'result' },
    element('dt', {}, '您选择的投注类型为'),
    element('dd', {}, element('output', { 'data-bet-type': '', 'data-kind': 'type' })));
}

export function cellTable(cells) {
  const rows = cells.keys.map((key) => element('tr', {},
    element('th', { scope: 'row' }, key),
    element('td', {}, element('output', { 'data-field': key, 'data-kind': 'amount' }))));
  return element('div', { class: 'scroll' }, element('table', { class: 'cells' },
    element('caption', {}, cells.caption),
    element('thead', {}, element('tr', {},
      element('th', { scope: 'col' }, '中奖号码'), element('th', { scope: 'col' }, '奖金数'))),
    element('tbody', {}, ...rows)));
}

export function outcomesSection(tab) {
  return element('section', { class: 'outcomes', 'data-outcomes': '', hidden: true,
                              'aria-labelledby': `${tab.form}-outcomes-title` },
    element('h3', { id: `${tab.form}-outcomes-title` }, '这注彩票的全部可能结果'),
    element('p', { class: 'priced-by', 'data-priced-by': '' }),
    element('p', { class: 'any-prize' }, '中任一奖的机会：',
      element('output', { 'data-field': 'winning_odds' })),
    element('p', { class: 'outcomes-message', 'data-outcomes-message': '' }),
    element('p', { class: 'expected', 'data-expected': '' },
      '这注彩票税前平均返还', element('span', { 'data-field': 'expected_yuan' }),
      '，即每投入 1 元平均返还', element('span', { 'data-field': 'return_rate' }),
      element('span', { 'data-field': 'estimated_from' })),
    element('div', { class: 'scroll' },
      element('table', { 'data-field': 'outcomes' },
        element('thead', {}, element('tr', {},
          element('th', { scope: 'col' }, '中出'),
          element('th', { scope: 'col' }, '机会'),
          element('th', { scope: 'col' }, '奖金'))),
        element('tbody', { 'data-outcome-rows': '' }))),
    element('p', { class: 'legend', 'data-legend': '' }));
}

// What the bet returns on average, from the core's expected value: the yuan and the yuan per
// yuan staked, with the draws whose announced floating prizes it took.
function showExpected(section, expected) {
  const line = section.querySelector('[data-expected]');
  line.hidden = !expected;
  const yuan = (value) => (value === undefined ? [] : [element('span', { class: 'term' },
    grouped(value), element('span', { class: 'unit' }, '元'))]);
  line.querySelector('[data-field="expected_yuan"]').replaceChildren(...yuan(expected?.yuan));
  line.querySelector('[data-field="return_rate"]').replaceChildren(...yuan(expected?.rate));
  const from = expected?.from;
  line.querySelector('[data-field="estimated_from"]').textContent = from
    ? `（浮动奖金按第${from.first}期至第${from.last}期公布的奖金估算）。` : '。';
}

// The one line a screen reader hears when the results change: the rest is read on request.
export function summaryLine() {
  return element('p', { class: 'visually-hidden', 'data-summary': '', 'aria-live': 'polite' });
}

// What the summary says of results shown in `root`: bets, cost and the prize if any.
export function summaryText(root) {
  const read = (key) => root.querySelector(`.results output[data-field="${key}"]`)?.textContent ?? '';
  const parts = [];
  if (read('bets')) {
    parts.push(`${read('bets')}注`, `${read('cost')}元`);
  }
  if (read('prize')) {
    parts.push(`奖金${read('prize')}`);
  }
  if (read('prize_yuan')) {
    parts.push(`税前${read('prize_yuan')}元`, `税后${read('prize_after_tax')}元`);
  }
  return parts.join('，');
}

function calculator(tab, ranges) {
  const form = element('form', { class: 'inputs', novalidate: true,
                                 'aria-label': tab.title },
    ...tab.groups.map((group) => element('fieldset', {},
      element('legend', {}, group.caption),
      ...group.fields.map((field) => box(tab, field, ranges.get(field.name))))),
    element('button', { type: 'submit', class: 'query' }, '查询'));
  const results = element('dl', { class: 'results' },
    ...(tab.betType ? [betTypeRow(tab)] : []), ...tab.results.map(resultRow));
  return element('section', { class: 'calculator', id: `panel-${tab.form}`, role: 'tabpanel',
                              'aria-labelledby': `tab-${tab.form}`, 'data-form': tab.form,
                              hidden: true },
    element('h2', { class: 'visually-hidden' }, tab.title),
    form,
    element('div', { class: 'answer' },
      element('p', { class: 'message', 'data-field': 'message', 'aria-live': 'polite' }),
      summaryLine(),
      results,
      element('p', { class: 'legend', 'data-legend': '' }),
      element('p', { class: 'priced-by', 'data-priced-by': '' })),
    tab.cells ? element('div', { class: 'answer prizes' }, cellTable(tab.cells),
      element('p', { class: 'legend', 'data-legend': '' })) : '',
    outcomesSection(tab));
}

function setIfChanged(node, text) {
  if (node && node.textContent !== text) {
    node.textContent = text;
  }
}

export class PageView {
  // `ranges` maps each form to a Map of field name to {min, max}.
  // Calculator panels are built when first needed, so that the one on show appears first.
  constructor(tabs, ranges) {
    this.tabs = tabs;
    this.ranges = ranges;
    this.tabList = document.querySelector('[data-tabs]');
    this.groupList = document.querySelector('[data-groups]');
    this.main = document.querySelector('[data-forms]');
    this.title = document.querySelector('[data-title]');
    this.groups = shownGroups(tabs);
    // Whether the rules price the add-on, which the legends mention.
    this.addOn = false;
    document.querySelector('[data-loading]')?.remove();
    for (const group of this.groups) {
      this.groupList.append(element('button', { type: 'button', class: 'group',
                                                'data-group': group.id,
                                                'aria-controls': this.tabList.id }, group.label));
    }
    for (const tab of tabs) {
      this.tabList.append(element('button', { type: 'button', role: 'tab', id: `tab-${tab.form}`,
                                              'aria-controls': `panel-${tab.form}`,
                                              'aria-selected': 'false', tabindex: '-1',
                                              'data-tab': tab.form,
                                              'data-in-group': this.groupOf(tab.form).id },
                                      tab.label));
      if (tab.render) {
        this.main.append(tab.render(tab));
      }
    }
  }

  groupOf(form) {
    return this.groups.find((group) => group.forms.includes(form));
  }

  panel(form) {
    const built = this.main.querySelector(`[data-form="${form}"]`);
    if (built) {
      return built;
    }
    const tab = this.tabs.find((each) => each.form === form);
    return this.main.appendChild(calculator(tab, this.ranges.get(form) ?? new Map()));
  }

  // The tool's group is marked in the bar of groups, and the tab list holds its tools only.
  showTab(tab) {
    const group = this.groupOf(tab.form);
    for (const each of this.tabs) {
      const selected = each.form === tab.form;
      const button = this.tabList.querySelector(`[data-tab="${each.form}"]`);
      button.setAttribute('aria-selected', String(selected));
      button.tabIndex = selected ? 0 : -1;
      button.hidden = !group.forms.includes(each.form);
    }
    for (const button of this.groupList.querySelectorAll('[data-group]')) {
      if (button.dataset.group === group.id) {
        button.setAttribute('aria-current', 'true');
      } else {
        button.removeAttribute('aria-current');
      }
    }
    this.tabList.setAttribute('aria-label', group.label);
    for (const panel of this.main.querySelectorAll('[data-form]')) {
      panel.hidden = panel.dataset.form !== tab.form;
    }
    this.panel(tab.form).hidden = false;
    this.title.textContent = `--${tab.title}`;
    document.title = `体育彩票超级大乐透--${tab.title}`;
  }

  setTexts(tab, texts) {
    inputFields(tab).forEach((field, i) => {
      const input = this.panel(tab.form).querySelector(`input[data-field="${field.name}"]`);
      if (input.value !== texts[i]) {
        input.value = texts[i];
      }
    });
  }

  // Marks the boxes whose text is not yet a query of its own, while the player may still type.
  setPending(form, pending) {
    this.panel(form).classList.toggle('pending', pending);
  }

  showMessage(form, message, field) {
    const panel = this.panel(form);
    panel.querySelector('[data-field="message"]').textContent = message;
    for (const input of panel.querySelectorAll('input[data-field]')) {
      input.setAttribute('aria-invalid', String(input.dataset.field === field));
    }
  }

  // `values` maps result keys to texts; null empties every result field.
  showResults(tab, values, betType) {
    const panel = this.panel(tab.form);
    for (const output of panel.querySelectorAll('.answer output[data-field]')) {
      showValue(output, output.dataset.kind, values?.[output.dataset.field]);
    }
    const betTypeOutput = panel.querySelector('[data-bet-type]');
    if (betTypeOutput) {
      showValue(betTypeOutput, 'type', values ? betType : '');
    }
    panel.classList.toggle('refused', !values);
    this.showLegends(panel);
    setIfChanged(panel.querySelector('[data-summary]'), values ? summaryText(panel) : '');
  }

  // Each legend says what the letters above it stand for; none where no letter is shown.
  showLegends(root) {
    for (const legend of root.querySelectorAll('[data-legend]')) {
      legend.textContent = legendText(legend.parentElement, this.addOn);
    }
  }

  // Names the rules that priced the results and outcomes; empty while nothing is shown.
  // Each part of the rules is kept whole on its line.
  showPricedBy(form, text) {
    for (const note of this.panel(form).querySelectorAll('[data-priced-by]')) {
      note.replaceChildren(...text.split(' · ').filter(Boolean).flatMap((part, i) =>
        [...(i > 0 ? [' · '] : []), element('span', { class: 'term' }, part)]));
    }
  }

  // `outcomes` is {rows: [{hits, odds, prize}], anyPrize} or {message}; null hides the table.
  showOutcomes(form, outcomes) {
    const section = this.panel(form).querySelector('[data-outcomes]');
    section.hidden = !outcomes;
    const rows = section.querySelector('[data-outcome-rows]');
    rows.replaceChildren(...(outcomes?.rows ?? []).map((row) => {
      const cells = [element('th', { scope: 'row', 'data-outcome': 'hit_type' }),
                     element('td', { 'data-outcome': 'odds' }, ...oddsNodes(row.odds)),
                     element('td', { 'data-outcome': 'prize' })];
      showValue(cells[0], 'type', row.hits);
      showValue(cells[2], 'amount', row.prize);
      return element('tr', {}, ...cells);
    }));
    section.querySelector('.scroll').hidden = !outcomes?.rows;
    section.querySelector('.any-prize').hidden = !outcomes?.rows;
    section.querySelector('[data-field="winning_odds"]')
      .replaceChildren(...(outcomes?.anyPrize ? oddsNodes(outcomes.anyPrize) : []));
    section.querySelector('[data-outcomes-message]').textContent = outcomes?.message ?? '';
    showExpected(section, outcomes?.expected);
    this.showLegends(section);
  }

  // Every result of every tab gives way to the page's word that the module has stopped.
  showStopped() {
    for (const panel of this.main.querySelectorAll('[data-form]')) {
      panel.querySelector('[data-field="message"]').textContent = STOPPED_MESSAGE;
      panel.classList.add('refused', 'stopped');
      for (const output of panel.querySelectorAll('.answer output, [data-ticket-results], [data-ticket-cells], ' +
          '[data-ticket-wins], [data-ticket-lines], [data-history-levels], [data-history-wins], [data-history-chart], ' +
          '[data-my-tickets], [data-newer-draws], [data-draw-levels], [data-field="draw_numbers"], ' +
          '[data-chart-rows], [data-trend-numbers], [data-trend-odd], [data-trend-means], [data-trend-verdict]')) {
        output.replaceChildren();
      }
      for (const note of panel.querySelectorAll('[data-priced-by], [data-legend], [data-summary]')) {
        note.textContent = '';
      }
      const outcomes = panel.querySelector('[data-outcomes]');
      if (outcomes) {
        outcomes.hidden = true;
      }
    }
  }
}
