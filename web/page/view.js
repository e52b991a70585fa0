// The page's DOM: builds each tab and its calculator from the tab data, and shows what the
// controller hands it. It reads and computes nothing.

import { inputFields } from 'betquery/forms.js';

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
                         autocomplete: 'off', enterkeyhint: 'search', spellcheck: 'false',
                         'aria-describedby': `${id}-hint` }),
      element('button', { type: 'button', class: 'step', 'data-step': '1', 'aria-controls': id,
                          'aria-label': `${field.label} 加一` }, '+')));
}

export function resultRow(result) {
  return element('div', { class: 'result' },
    element('dt', {}, result.label),
    element('dd', {}, element('output', { 'data-field': result.key }),
      result.unit ? element('span', { class: 'unit' }, result.unit) : ''));
}

function betTypeRow(tab) {
  return element('div', { class: 'result' },
    element('dt', {}, '您选择的投注类型为'),
    element('dd', {}, element('output', { 'data-bet-type': '' })));
}

export function cellTable(cells) {
  const rows = cells.keys.map((key) => element('tr', {},
    element('th', { scope: 'row' }, key),
    element('td', {}, element('output', { 'data-field': key }))));
  return element('table', { class: 'cells' },
    element('caption', {}, cells.caption),
    element('thead', {}, element('tr', {},
      element('th', { scope: 'col' }, '中奖号码'), element('th', { scope: 'col' }, '奖金数'))),
    element('tbody', {}, ...rows));
}

export function outcomesSection(tab) {
  return element('section', { class: 'outcomes', 'data-outcomes': '', hidden: true,
                              'aria-labelledby': `${tab.form}-outcomes-title` },
    element('h3', { id: `${tab.form}-outcomes-title` }, '这注彩票的全部可能结果'),
    element('p', { class: 'priced-by', 'data-priced-by': '' }),
    element('p', { class: 'any-prize' }, '中任一奖的机会：',
      element('output', { 'data-field': 'winning_odds' })),
    element('p', { class: 'outcomes-message', 'data-outcomes-message': '' }),
    element('div', { class: 'scroll' },
      element('table', { 'data-field': 'outcomes' },
        element('thead', {}, element('tr', {},
          element('th', { scope: 'col' }, '中出'),
          element('th', { scope: 'col' }, '机会'),
          element('th', { scope: 'col' }, '奖金'))),
        element('tbody', { 'data-outcome-rows': '' }))));
}

function calculator(tab, ranges) {
  const form = element('form', { class: 'inputs', novalidate: true,
                                 'aria-label': tab.title },
    ...tab.groups.map((group) => element('fieldset', {},
      element('legend', {}, group.caption),
      ...group.fields.map((field) => box(tab, field, ranges.get(field.name))))),
    element('button', { type: 'submit', class: 'query' }, '查询'));
  const results = element('dl', { class: 'results', 'aria-live': 'polite' },
    ...(tab.betType ? [betTypeRow(tab)] : []), ...tab.results.map(resultRow));
  return element('section', { class: 'calculator', id: `panel-${tab.form}`, role: 'tabpanel',
                              'aria-labelledby': `tab-${tab.form}`, 'data-form': tab.form,
                              hidden: true },
    element('h2', { class: 'visually-hidden' }, tab.title),
    form,
    element('div', { class: 'answer' },
      element('p', { class: 'message', 'data-field': 'message', 'aria-live': 'polite' }),
      results,
      element('p', { class: 'priced-by', 'data-priced-by': '' })),
    tab.cells ? element('div', { class: 'answer prizes' }, cellTable(tab.cells)) : '',
    outcomesSection(tab));
}

export class PageView {
  // `ranges` maps each form to a Map of field name to {min, max}.
  // Calculator panels are built when first needed, so that the one on show appears first.
  constructor(tabs, ranges) {
    this.tabs = tabs;
    this.ranges = ranges;
    this.tabList = document.querySelector('[data-tabs]');
    this.main = document.querySelector('[data-forms]');
    this.title = document.querySelector('[data-title]');
    document.querySelector('[data-loading]')?.remove();
    for (const tab of tabs) {
      this.tabList.append(element('button', { type: 'button', role: 'tab', id: `tab-${tab.form}`,
                                              'aria-controls': `panel-${tab.form}`,
                                              'aria-selected': 'false', tabindex: '-1',
                                              'data-tab': tab.form }, tab.label));
      if (tab.render) {
        this.main.append(tab.render(tab));
      }
    }
  }

  panel(form) {
    const built = this.main.querySelector(`[data-form="${form}"]`);
    if (built) {
      return built;
    }
    const tab = this.tabs.find((each) => each.form === form);
    return this.main.appendChild(calculator(tab, this.ranges.get(form) ?? new Map()));
  }

  showTab(tab) {
    for (const each of this.tabs) {
      const selected = each.form === tab.form;
      const button = this.tabList.querySelector(`[data-tab="${each.form}"]`);
      button.setAttribute('aria-selected', String(selected));
      button.tabIndex = selected ? 0 : -1;
    }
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
      output.textContent = values?.[output.dataset.field] ?? '';
    }
    const betTypeOutput = panel.querySelector('[data-bet-type]');
    if (betTypeOutput) {
      betTypeOutput.textContent = values ? betType : '';
    }
    panel.classList.toggle('refused', !values);
  }

  // Names the rules that priced the results and outcomes; empty while nothing is shown.
  showPricedBy(form, text) {
    for (const note of this.panel(form).querySelectorAll('[data-priced-by]')) {
      note.textContent = text;
    }
  }

  // `outcomes` is {rows: [{hits, odds, prize}], anyPrize} or {message}; null hides the table.
  showOutcomes(form, outcomes) {
    const section = this.panel(form).querySelector('[data-outcomes]');
    section.hidden = !outcomes;
    const rows = section.querySelector('[data-outcome-rows]');
    rows.replaceChildren(...(outcomes?.rows ?? []).map((row) => element('tr', {},
      element('th', { scope: 'row', 'data-outcome': 'hit_type' }, row.hits),
      element('td', { 'data-outcome': 'odds' }, row.odds),
      element('td', { 'data-outcome': 'prize' }, row.prize))));
    section.querySelector('.scroll').hidden = !outcomes?.rows;
    section.querySelector('.any-prize').hidden = !outcomes?.rows;
    section.querySelector('[data-field="winning_odds"]').textContent = outcomes?.anyPrize ?? '';
    section.querySelector('[data-outcomes-message]').textContent = outcomes?.message ?? '';
  }
}
