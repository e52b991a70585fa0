// The prize rules a bet is priced under, as the page holds them: the edition of the prize
// table, the 2026 pool level, the add-on and the multiple. They reach betcalc as its options,
// an address as a leading part such as 2026-high-addon-x2, and the next visit through storage.

import { keepText, keptText } from 'betquery/device_store.js';

// The editions the core knows, oldest first, with the draw from which each applies, and the
// multiple's range: the core's own, read once when the page starts (useRules).
export const editions = [];
// Only these editions have a table of their own for a high prize pool.
const highPoolEditions = new Set();
export const multipleRange = { min: 1, max: 1 };

// `core` is the module's answer of bet_rules.
export function useRules(core) {
  editions.splice(0, editions.length, ...core.editions.map((each) =>
    ({ name: each.name, firstDraw: each.first_draw })));
  highPoolEditions.clear();
  core.editions.filter((each) => each.high_pool).forEach((each) => highPoolEditions.add(each.name));
  Object.assign(multipleRange, core.multiple);
}

const STORAGE_KEY = 'betquery.rules';

export class Rules {
  // The oldest edition is the windows' table.
  constructor({ edition = editions[0].name, high = false, addOn = false, multiple = 1 } = {}) {
    this.edition = edition;
    this.high = high && highPoolEditions.has(edition);
    this.addOn = addOn;
    this.multiple = multiple;
    // At a draw of an edition with a high-pool table: whether its pool was high (null: unknown).
    this.atDrawPool = undefined;
  }

  // The calculator windows' rules, which a link without rules keeps meaning.
  static windows() {
    return new Rules();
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
      const times = /^x([1-9][0-9]*)$/.exec(flag);
      if (flag === 'high' && highPoolEditions.has(edition) && !rules.high) {
        rules.high = true;
      } else if (flag === 'addon' && !rules.addOn) {
        rules.addOn = true;
      } else if (times && rules.multiple === 1 && Number(times[1]) >= multipleRange.min &&
                 Number(times[1]) <= multipleRange.max) {
        rules.multiple = Number(times[1]);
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
    return ['--rules', this.edition, ...(this.high ? ['--pool-high'] : []), ...this.stakeOptions()];
  }

  // The options at a draw number, whose own edition and pool price it: the add-on and the
  // multiple.
  stakeOptions() {
    return [...(this.addOn ? ['--addon'] : []),
            ...(this.multiple > 1 ? ['--multiple', String(this.multiple)] : [])];
  }

  // The rules at a draw: its edition and pool (true, false, or null when the history does not
  // know it), with this add-on and multiple.
  atDraw(edition, poolHigh) {
    const rules = new Rules({ edition, high: poolHigh === true, addOn: this.addOn,
                              multiple: this.multiple });
    rules.atDrawPool = rules.hasHighPool ? poolHigh : undefined;
    return rules;
  }

  // What a result says of the rules that priced it.
  describe() {
    const { firstDraw } = editions.find((each) => each.name === this.edition);
    const parts = [`${this.edition}年版（${firstDraw}期起）`];
    if (this.high) {
      parts.push('奖池8亿元以上');
    } else if (this.atDrawPool === false) {
      parts.push('奖池不足8亿元');
    } else if (this.atDrawPool === null) {
      parts.push('奖池金额未知');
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
  const token = keptText(STORAGE_KEY);
  return token === null ? null : Rules.fromLink(token);
}

// A page that may not store anything still works; it just forgets.
export function rememberRules(rules) {
  keepText(STORAGE_KEY, rules.token());
}
