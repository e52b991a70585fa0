// The prize rules a bet is priced under, as the page holds them: the edition of the prize
// table, the 2026 pool level, the add-on and the multiple. They reach betcalc as its options,
// an address as a leading part such as 2026-high-addon-x2, and the next visit through storage.

// The editions betcalc knows, oldest first, with the draw from which each applies.
export const editions = [
  { name: '2007', firstDraw: '07001' },
  { name: '2009', firstDraw: '10015' },
  { name: '2014', firstDraw: '14052' },
  { name: '2019', firstDraw: '19019' },
  { name: '2026', firstDraw: '26014' },
];
// Only these editions have a table of their own for a high prize pool.
const highPoolEditions = new Set(['2026']);
export const MULTIPLE_MAX = 99;

const STORAGE_KEY = 'betquery.rules';

export class Rules {
  constructor({ edition = '2007', high = false, addOn = false, multiple = 1 } = {}) {
    this.edition = edition;
    this.high = high && highPoolEditions.has(edition);
    this.addOn = addOn;
    this.multiple = multiple;
  }

  // The calculator windows' rules, which a link without rules keeps meaning.
  static windows() {
    return new Rules();
  }

  static newest() {
    return new Rules({ edition: editions.at(-1).name });
  }

  get hasHighPool() {
    return highPoolEditions.has(this.edition);
  }

  // Reads "2019", "2026-high-addon-x2" and the like; null for any other text, such as the
  // name of a calculator.
  static fromLink(text) {
    const [edition, ...flags] = text.split('-');
    if (!editions.some((each) => each.name === edition)) {
      return null;
    }
    const rules = { edition, high: false, addOn: false, multiple: 1 };
    for (const flag of flags) {
      const multiple = /^x([1-9][0-9]?)$/.exec(flag);
      if (flag === 'high' && highPoolEditions.has(edition) && !rules.high) {
        rules.high = true;
      } else if (flag === 'addon' && !rules.addOn) {
        rules.addOn = true;
      } else if (multiple && rules.multiple === 1) {
        rules.multiple = Number(multiple[1]);
      } else {
        return null;
      }
    }
    return new Rules(rules);
  }

  token() {
    return [this.edition, this.high ? 'high' : '', this.addOn ? 'addon' : '',
            this.multiple > 1 ? `x${this.multiple}` : ''].filter(Boolean).join('-');
  }

  // The address part: none for the windows' rules, so that their links read as before.
  link() {
    return this.token() === Rules.windows().token() ? '' : this.token();
  }

  // betcalc's options for these rules.
  options() {
    return ['--rules', this.edition, ...(this.high ? ['--pool-high'] : []),
            ...(this.addOn ? ['--addon'] : []),
            ...(this.multiple > 1 ? ['--multiple', String(this.multiple)] : [])];
  }

  // What a result says of the rules that priced it.
  describe() {
    const { firstDraw } = editions.find((each) => each.name === this.edition);
    const parts = [`${this.edition}年版（${firstDraw}期起）`];
    if (this.high) {
      parts.push('奖池8亿元以上');
    }
    if (this.addOn) {
      parts.push('追加投注');
    }
    if (this.multiple > 1) {
      parts.push(`${this.multiple}倍`);
    }
    return `计奖规则：${parts.join(' · ')}`;
  }
}

// The rules chosen on an earlier visit, or null; storage may be missing or refused.
export function rememberedRules() {
  try {
    const token = localStorage.getItem(STORAGE_KEY);
    return token === null ? null : Rules.fromLink(token);
  } catch {
    return null;
  }
}

export function rememberRules(rules) {
  try {
    localStorage.setItem(STORAGE_KEY, rules.token());
  } catch {
    // A page that may not store anything still works; it just forgets.
  }
}
