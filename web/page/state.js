// What the page shows: the calculator, the box texts of every calculator, and the prize rules
// that hold for all of them. The address carries the calculator and its texts as
// #FORM/ARG/ARG/..., in betcalc's argument order, so that a link opens the same query; rules
// other than the windows' lead it, as in #2019/compound/7/3.

import { tabs, inputFields } from 'betquery/forms.js';
import { Rules } from 'betquery/rules.js';

const HISTORY = 'history';
const MINE = 'mine';

function decode(part) {
  try {
    return decodeURIComponent(part);
  } catch {
    return part;
  }
}

export class PageState {
  constructor() {
    this.form = tabs[0].form;
    this.rules = Rules.windows();
    this.texts = new Map(tabs.map((tab) => [
      tab.form, inputFields(tab).map((field) => String(field.initial))]));
    this.ticketForMine = null;
  }

  // A ticket a link brought to 我的 (#mine/TICKET), once: its form takes it for the player to
  // name and keep.
  takeTicketForMine() {
    const ticket = this.ticketForMine;
    this.ticketForMine = null;
    return ticket;
  }

  // betcalc's options for the rules.
  get options() {
    return this.rules.options();
  }

  get tab() {
    return tabs.find((tab) => tab.form === this.form);
  }

  // Takes the rules, calculator and texts from an address; false when it names no calculator.
  // An address without rules means the windows' rules.
  readAddress(hash) {
    const parts = hash.replace(/^#/, '').split('/').map(decode);
    const rules = Rules.fromLink(parts[0]);
    if (rules) {
      parts.shift();
    }
    const tab = tabs.find((each) => each.form === parts[0]);
    if (!tab) {
      return false;
    }
    this.rules = rules ?? Rules.windows();
    this.form = tab.form;
    this.ticketForMine = tab.form === MINE && parts[1] ? parts[1] : null;
    const texts = this.texts.get(tab.form);
    // No longer than the box would take it from the keyboard.
    const fields = inputFields(tab);
    parts.slice(1, texts.length + 1).forEach((text, i) => {
      texts[i] = text.slice(0, fields[i].maxLength);
    });
    // The history's link names its whole stretch (none: every draw), and its ticket is the
    // 对奖 tab's; so do the draws' tabs name theirs (none: the latest).
    if (tab.form === HISTORY || tab.addressHoldsAll) {
      texts.fill('', parts.length - 1);
    }
    if (tab.form === HISTORY) {
      this.texts.get('ticket')[0] = texts[0];
    }
    return true;
  }

  address() {
    const texts = [...(this.texts.get(this.form) ?? [])];
    // Texts left empty at the end are left out; the history's ticket always stays.
    const kept = this.form === HISTORY ? 1 : this.tab.addressHoldsAll ? 0 : texts.length;
    while (texts.length > kept && texts.at(-1) === '') {
      texts.pop();
    }
    const parts = [this.rules.link(), this.form, ...texts]
      .filter((part, i) => i > 0 || part !== '');
    return '#' + parts.map((part) => encodeURIComponent(part)).join('/');
  }
}
