// The line naming the last draw the page holds, the player's newer draws counted in, and the
// draw after it with the day it is expected on, shown on every tab that uses the draws. The
// core says which they are (`betcalc stats`), and under which rules the next draw is expected.

import { element } from 'betquery/view.js';

const DRAW_FORMS = new Set(['ticket', 'history', 'draw', 'trend', 'mine']);

export class DataLine {
  constructor(bridge, draws) {
    this.bridge = bridge;
    this.draws = draws;
    this.generation = null;
    this.answer = null;
    this.node = element('p', { class: 'data-line', 'data-field': 'data_line', hidden: true });
    document.querySelector('[data-forms]').prepend(this.node);
  }

  // {draw, expected_date, rules, pool_high} of the draw after the last one held.
  get next() {
    this.refresh();
    return this.answer.next;
  }

  // Asked again once the player's newer draws have changed the history.
  refresh() {
    const generation = this.bridge.drawsGeneration();
    if (generation === this.generation) {
      return;
    }
    this.answer = this.bridge.run(['--json', 'stats', '--from', this.draws.latest]).answer;
    this.generation = generation;
    const { latest, next } = this.answer;
    this.node.textContent = `数据截至第${latest.draw}期（${latest.date}）；` +
      `下一期第${next.draw}期，预计${next.expected_date}开奖`;
  }

  show(form) {
    this.refresh();
    this.node.hidden = !DRAW_FORMS.has(form);
  }
}
