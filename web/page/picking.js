// Random picks for the balls a player chose, by `betcalc pick`: 胆码 in every line, 杀号 in
// none, of the shape chosen. Shared by 对奖 and the 选号 group's 机选; each shows the picks as
// its own tool does.

import { PickView, pickWords } from 'betquery/pick_view.js';
import { refusalText } from 'betquery/refusal_text.js';
import { zoneNumbers } from 'betquery/ticket_choice.js';

export class Picking {
  // `root` holds the pick controls (renderPickGroup); `ranges` the compound calculator's.
  constructor(root, bridge, ranges) {
    this.view = new PickView(root);
    this.view.fillShapes(ranges);
    this.bridge = bridge;
    // The choice whose count of lines is on show, and the lines picked last.
    this.shown = null;
    this.picked = null;
  }

  ask(chosen, count) {
    return this.bridge.run(pickWords(zoneNumbers(chosen, 'banker'), zoneNumbers(chosen, 'excluded'),
      this.view.shape(), count));
  }

  // How many lines the choice leaves, asked again only when the choice changed.
  showPossible(chosen) {
    const choice = [zoneNumbers(chosen, 'banker'), zoneNumbers(chosen, 'excluded'),
      this.view.shape()].join('/');
    if (choice === this.shown) {
      return;
    }
    this.shown = choice;
    const answer = this.ask(chosen, 1);
    this.view.showPossible(answer.answer?.possible ?? null, answer.status === 0 ? '' : refusalText(answer));
  }

  // {lines}, which stay on show, or {message} saying why nothing was picked.
  pick(chosen, count) {
    const answer = this.ask(chosen, count);
    if (answer.error || answer.status !== 0) {
      return { message: refusalText(answer) };
    }
    this.picked = answer.answer.picks;
    this.view.showPicks(this.picked);
    return { lines: this.picked };
  }

  // The lines picked last stay on show while the ticket is theirs.
  keepWhile(ticket) {
    if (this.picked !== null && ticket !== this.picked.join('\n')) {
      this.picked = null;
      this.view.showPicks(null);
    }
  }

  // The module has stopped: no count stays on show.
  stop() {
    this.shown = null;
    this.view.showPossible(null, '');
  }
}
