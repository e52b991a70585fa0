// The rules bar above the calculators: the edition, the 2026 pool level, the add-on and the
// multiple. It shows the rules it is given and reports the player's changes; it computes
// nothing. While a tab is priced by a draw's own edition and pool, the bar shows those and
// offers no choice of them.

import { editions, multipleRange, Rules } from 'betquery/rules.js';
import { element } from 'betquery/view.js';

function choice(label, control) {
  return element('label', { class: 'rule' }, element('span', { class: 'rule-name' }, label),
                 control);
}

// The multiple as typed, plain or full-width digits with blanks around them; null unless a
// whole number in the range.
function readMultiple(text) {
  const digits = /^\s*([0-9\uFF10-\uFF19]{1,3})\s*$/.exec(text)?.[1]
    .replace(/[\uFF10-\uFF19]/g, (ch) => String(ch.charCodeAt(0) - 0xFF10));
  const value = digits === undefined ? NaN : Number(digits);
  return value >= multipleRange.min && value <= multipleRange.max ? value : null;
}

// What a tab gives fix() whose draws are each priced by their own rules.
export const EVERY_DRAW = 'every draw';

export class RulesBar {
  // Put before `place`; `changed` receives the player's new Rules.
  constructor(place, changed) {
    this.changed = changed;
    this.edition = element('select', { 'data-rule': 'edition' },
      ...editions.map((each) => element('option', { value: each.name },
        `${each.name}年（${each.firstDraw}期起）`)));
    this.high = element('input', { type: 'checkbox', 'data-rule': 'high' });
    this.addOn = element('input', { type: 'checkbox', 'data-rule': 'addon' });
    this.multiple = element('input', {
      id: 'rule-multiple', type: 'text', inputmode: 'numeric', maxlength: '4', autocomplete: 'off',
      spellcheck: 'false', enterkeyhint: 'done', 'data-rule': 'multiple',
      'aria-describedby': 'rule-multiple-hint' });
    this.shownMultiple = 1;
    const step = (delta, sign, word) => element('button', {
      type: 'button', class: 'step', 'data-rule-step': String(delta),
      'aria-controls': 'rule-multiple', 'aria-label': `倍投 ${word}` }, sign);
    const multipleRule = element('div', { class: 'rule' },
      element('label', { class: 'rule-name', for: 'rule-multiple' }, '倍投'),
      element('div', { class: 'stepper' }, step(-1, '−', '减一'), this.multiple, step(1, '+', '加一')),
      element('span', { class: 'rule-unit', id: 'rule-multiple-hint' },
        `倍（${multipleRange.min}-${multipleRange.max}）`));
    this.pool = choice('奖池8亿元以上', this.high);
    this.pool.classList.add('toggle');
    const addOn = choice('追加投注', this.addOn);
    addOn.classList.add('toggle');
    this.editionChoice = choice('计奖规则', this.edition);
    this.note = element('p', { class: 'rule-note', 'data-rule-note': '', hidden: true });
    this.root = element('form', { class: 'rules-bar', 'data-rules-bar': '',
                                  'aria-label': '计奖规则' },
      this.editionChoice, this.pool, addOn, multipleRule, this.note);
    this.own = null;
    this.fixed = null;
    this.root.addEventListener('submit', (event) => event.preventDefault());
    this.root.addEventListener('change', (event) => {
      if (event.target === this.multiple) {
        this.multipleTyped(true);
      } else {
        changed(this.read());
      }
    });
    this.root.addEventListener('input', (event) => {
      if (event.target === this.multiple) {
        this.multipleTyped(false);
      }
    });
    this.root.addEventListener('click', (event) => {
      const button = event.target.closest('[data-rule-step]');
      if (button) {
        const next = this.shownMultiple + Number(button.dataset.ruleStep);
        this.multiple.value = String(Math.min(multipleRange.max, Math.max(multipleRange.min, next)));
        this.multipleTyped(true);
      }
    });
    place.before(this.root);
  }

  // A multiple in the range counts at once; other text is marked, and given up when the
  // player leaves the box (`done`), which then shows the multiple in force again.
  multipleTyped(done) {
    const value = readMultiple(this.multiple.value);
    this.multiple.setAttribute('aria-invalid', String(value === null && !done));
    if (value !== null) {
      this.shownMultiple = value;
      this.changed(this.read());
    } else if (done) {
      this.multiple.value = String(this.shownMultiple);
    }
  }

  // The player's rules: while fixed, the edition and pool stay those chosen before.
  read() {
    const own = this.fixed ? this.own : { edition: this.edition.value, high: this.high.checked };
    return new Rules({ edition: own.edition, high: own.high,
                       addOn: this.addOn.checked, multiple: this.shownMultiple });
  }

  show(rules) {
    this.own = rules;
    this.showEdition(this.fixed ?? rules);
    this.addOn.checked = rules.addOn;
    this.shownMultiple = rules.multiple;
    if (readMultiple(this.multiple.value) !== rules.multiple) {
      this.multiple.value = String(rules.multiple);
    }
  }

  // On a tool whose answer reads none of the bar's rules the bar is not shown; what it holds
  // stays for the tools that do.
  showFor(tab) {
    this.root.hidden = tab.readsRules === false;
  }

  showEdition(rules) {
    this.edition.value = rules.edition;
    this.high.checked = rules.high;
    this.pool.hidden = !rules.hasHighPool;
  }

  // `fixed` is null for the player's rules, a draw's Rules (their edition and pool shown, not
  // chosen), or 'every draw' for a stretch of draws, each priced by its own.
  fix(fixed) {
    const everyDraw = fixed === EVERY_DRAW;
    this.fixed = everyDraw ? this.own : fixed;
    this.edition.disabled = Boolean(fixed);
    this.high.disabled = Boolean(fixed);
    this.editionChoice.hidden = everyDraw;
    this.note.hidden = !fixed;
    this.note.textContent = everyDraw ? '每期按当期的计奖规则和奖池计奖；追加和倍投可选。'
      : fixed ? '计奖规则和奖池按所选的开奖期；追加和倍投可选。' : '';
    if (this.own) {
      this.showEdition(this.fixed ?? this.own);
      this.pool.hidden ||= everyDraw;
    }
  }
}
