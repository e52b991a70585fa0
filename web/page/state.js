// What the page shows: the calculator, the box texts of every calculator, and betcalc options
// that hold for all of them (such as prize rules). The address carries the calculator and its
// texts as #FORM/ARG/ARG/..., in betcalc's argument order, so that a link opens the same query.

import { tabs, inputFields } from 'betquery/forms.js';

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
    this.options = [];
    this.texts = new Map(tabs.map((tab) => [
      tab.form, inputFields(tab).map((field) => String(field.initial))]));
  }

  get tab() {
    return tabs.find((tab) => tab.form === this.form);
  }

  // Takes the calculator and texts from an address; false when it names no calculator.
  readAddress(hash) {
    const parts = hash.replace(/^#/, '').split('/').map(decode);
    const tab = tabs.find((each) => each.form === parts[0]);
    if (!tab) {
      return false;
    }
    this.form = tab.form;
    const texts = this.texts.get(tab.form);
    if (texts) {
      parts.slice(1, texts.length + 1).forEach((text, i) => { texts[i] = text; });
    }
    return true;
  }

  address() {
    const parts = [this.form, ...(this.texts.get(this.form) ?? [])];
    return '#' + parts.map((part) => encodeURIComponent(part)).join('/');
  }
}
