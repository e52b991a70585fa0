// The rules bar above the calculators: the edition, the 2026 pool level, the add-on and the
// multiple. It shows the rules it is given and reports the player's changes; it computes
// nothing.

import { editions, MULTIPLE_MAX, Rules } from 'betquery/rules.js';
import { element } from 'betquery/view.js';

function choice(label, control) {
  return element('label', { class: 'rule' }, element('span', { class: 'rule-name' }, label),
                 control);
}

export class RulesBar {
  // Put before `place`; `changed` receives the player's new Rules.
  constructor(place, changed) {
    this.edition = element('select', { 'data-rule': 'edition' },
      ...editions.map((each) => element('option', { value: each.name },
        `${each.name}年（${each.firstDraw}期起）`)));
    this.high = element('input', { type: 'checkbox', 'data-rule': 'high' });
    this.addOn = element('input', { type: 'checkbox', 'data-rule': 'addon' });
    this.multiple = element('select', { 'data-rule': 'multiple' },
      ...Array.from({ length: MULTIPLE_MAX }, (_, i) =>
        element('option', { value: String(i + 1) }, `${i + 1}倍`)));
    this.pool = choice('奖池8亿元以上', this.high);
    this.pool.classList.add('toggle');
    const addOn = choice('追加投注', this.addOn);
    addOn.classList.add('toggle');
    this.root = element('form', { class: 'rules-bar', 'data-rules-bar': '',
                                  'aria-label': '计奖规则' },
      choice('计奖规则', this.edition), this.pool, addOn, choice('倍投', this.multiple));
    this.root.addEventListener('submit', (event) => event.preventDefault());
    this.root.addEventListener('change', () => changed(this.read()));
    place.before(this.root);
  }

  read() {
    return new Rules({ edition: this.edition.value, high: this.high.checked,
                       addOn: this.addOn.checked, multiple: Number(this.multiple.value) });
  }

  show(rules) {
    this.edition.value = rules.edition;
    this.high.checked = rules.high;
    this.pool.hidden = !rules.hasHighPool;
    this.addOn.checked = rules.addOn;
    this.multiple.value = String(rules.multiple);
  }
}
