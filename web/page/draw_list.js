// The draws the module's history holds, latest first, as the draw boxes offer them: a list the
// browser filters by number or date as the player types. Read from the module when a box first
// needs it, and again once the player's newer draws have changed the history.

import { element } from 'betquery/view.js';

const LIST_ID = 'draw-list';

// A draw number as players write it: five digits or seven (2026095), plain or full-width,
// blanks around it; written back as five. null for any other text.
export function drawNumberOf(text) {
  const plain = String(text ?? '').replace(/[\uFF10-\uFF19]/g,
    (ch) => String(ch.charCodeAt(0) - 0xFF10)).replace(/[\s\u3000]/g, '');
  const digits = /^(?:\d{2}(\d{5})|(\d{5}))$/.exec(plain);
  return digits ? digits[1] ?? digits[2] : null;
}

export class DrawList {
  constructor(bridge) {
    this.bridge = bridge;
    this.draws = null;
    this.generation = null;
  }

  // [[number, date, numbers], ...], latest first.
  get all() {
    this.refresh();
    return this.draws;
  }

  // Reads the draws again once the player's newer draws have changed the history, and with them
  // the list already offered.
  refresh() {
    const generation = this.bridge.drawsGeneration();
    if (this.generation === generation) {
      return;
    }
    this.draws = this.bridge.draws().draws;
    this.generation = generation;
    document.getElementById(LIST_ID)?.replaceChildren(...this.options());
  }

  // The datalist's options, one per draw.
  options() {
    return this.draws.map(([number, date, numbers]) =>
      element('option', { value: number, label: `${date} ${numbers}` }));
  }

  get latest() {
    return this.all[0][0];
  }

  get oldest() {
    return this.all.at(-1)[0];
  }

  has(number) {
    return this.indexOf(number) >= 0;
  }

  // The draw's place from the oldest (0), or -1.
  indexOf(number) {
    const at = this.all.findIndex(([each]) => each === number);
    return at < 0 ? -1 : this.all.length - 1 - at;
  }

  // A draw number as the core reads it (26095, 2026095, full-width), five digits; or null.
  numberOf(text) {
    return this.bridge.readDrawNumber(String(text ?? '')).draw ?? null;
  }

  // The number of the draw held on a day as the core reads it (2026-08-22, 2026/8/22,
  // 2026年8月22日), or null.
  numberOn(text) {
    const day = this.bridge.readDay(String(text ?? '')).day;
    return day ? this.all.find(([, each]) => each === day)?.[0] ?? null : null;
  }

  // The list a box with list="draw-list" offers, made once into the document.
  offerTo(input) {
    this.refresh();
    if (!document.getElementById(LIST_ID)) {
      document.body.append(element('datalist', { id: LIST_ID }, ...this.options()));
    }
    input.setAttribute('list', LIST_ID);
  }
}
