// The controls of random picks, on 对奖 and on the 选号 group's 机选 alike: the shape, how many
// lines the choice leaves (还有 N 种选法), the three buttons and the lines picked. It reads and
// computes nothing.

import { element, showValue } from 'betquery/view.js';

// `prefix` keeps the ids of each panel's controls apart.
export function renderPickGroup(prefix) {
  const shape = (zone, label) => element('span', { class: 'pick-shape' },
    element('label', { for: `${prefix}-${zone}` }, label),
    element('select', { id: `${prefix}-${zone}`, 'data-pick-shape': zone }));
  return element('div', { class: 'pick', role: 'group', 'aria-labelledby': `${prefix}-title` },
    element('p', { class: 'pick-title', id: `${prefix}-title` }, '机选'),
    element('p', { class: 'hint', id: `${prefix}-hint` }, '胆码每注必选，杀号每注不选，其余号码随机选出。'),
    element('div', { class: 'pick-controls' },
      shape('basic', '前区个数'), shape('special', '后区个数'),
      element('output', { 'data-field': 'pick_possible' })),
    element('div', { class: 'pick-buttons' },
      ...[[1, '机选'], [5, '机选5注'], [10, '机选10注']].map(([count, label]) => element('button', {
        type: 'button', class: 'small', 'data-pick-count': String(count),
        'aria-describedby': `${prefix}-hint ${prefix}-message` }, label))),
    element('p', { class: 'message', 'data-pick-message': '', id: `${prefix}-message` }),
    element('ol', { class: 'pick-lines', 'data-pick-lines': '', 'aria-label': '机选号码', hidden: true }));
}

export class PickView {
  constructor(root) {
    this.root = root;
  }

  // The shapes a pick may take, in the compound calculator's ranges, 5+2 first chosen.
  fillShapes(ranges) {
    for (const [zone, range, chosen] of [['basic', ranges.N, 5], ['special', ranges.M, 2]]) {
      const select = this.root.querySelector(`[data-pick-shape="${zone}"]`);
      select.replaceChildren(...Array.from({ length: range.max - range.min + 1 }, (_, i) =>
        element('option', { value: String(range.min + i) }, String(range.min + i))));
      select.value = String(chosen);
    }
  }

  // betcalc's N+M.
  shape() {
    const count = (zone) => this.root.querySelector(`[data-pick-shape="${zone}"]`).value;
    return `${count('basic')}+${count('special')}`;
  }

  // How many different lines the choice leaves, or null where betcalc refuses the choice, with
  // its reason.
  showPossible(possible, message) {
    const output = this.root.querySelector('[data-field="pick_possible"]');
    if (possible == null) {
      output.replaceChildren();
    } else {
      const count = element('span', { class: 'term' });
      showValue(count, 'count', possible);
      output.replaceChildren('还有', count, element('span', { class: 'unit' }, '种选法'));
    }
    this.root.querySelector('[data-pick-message]').textContent = message;
  }

  // The lines just picked, each in the players' notation; null hides them.
  showPicks(lines) {
    const list = this.root.querySelector('[data-pick-lines]');
    list.hidden = !lines;
    list.replaceChildren(...(lines ?? []).map((line) =>
      element('li', { 'data-field': 'pick_line' }, line)));
  }
}

// betcalc pick's words for a choice: 胆码 in every line, 杀号 in none, of the shape N+M.
export function pickWords(included, excluded, shape, count) {
  return ['--json', 'pick', String(count), '--include', included, '--exclude', excluded,
          '--shape', shape];
}
