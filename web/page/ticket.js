// The 对奖 tab: a real ticket and the draw, checked by `betcalc ticket`. Taps, keys, the paste
// box and the draw line change the ticket; betcalc reads it, names its form and counts, and
// prices it as that form's calculator does. The draw is its numbers or its number in the
// history (26095), which prices the ticket in yuan under the draw's own rules and pool. The
// address carries both as #ticket/TICKET/DRAW.

import { PAUSE_MS } from 'betquery/forms.js';
import { answerRows, slipRows } from 'betquery/ticket_answer.js';
import {
  choiceOf, drawnOf, emptyChoice, isEmpty, keepingExcluded, notation, tapBall,
} from 'betquery/ticket_choice.js';
import { NO_TICKET_MESSAGE, refusalMessage } from 'betquery/ticket_messages.js';
import {
  TEXT_LENGTHS, TicketView, ballAfterKey, renderTicketTab,
} from 'betquery/ticket_view.js';
import { Picking } from 'betquery/picking.js';
import { UNDO_MS } from 'betquery/undo.js';
import { unknownLevelsMessage } from 'betquery/yuan.js';

class TicketTab {
  // `controller` is the page's: its bridge, state, view, tabs and outcome tables.
  constructor(tab, controller) {
    this.tab = tab;
    this.controller = controller;
    this.panel = document.querySelector(`[data-form="${tab.form}"]`);
    this.view = new TicketView(this.panel);
    this.chosen = emptyChoice();
    this.timer = null;
    // The answer whose outcome table is still to be shown.
    this.deferred = null;
    // The compound calculator's prize cells of each bet, under each rules, as asked once.
    this.cells = new Map();
    // The slip the box holds as answered, {text, lines}, and the one a tap on the grids replaced,
    // which 撤销 brings back for a while.
    this.slip = null;
    this.replaced = null;
    this.picking = new Picking(this.panel.querySelector('.pick'), controller.bridge,
      Object.fromEntries(controller.ranges.get('compound')));
    this.listen();
  }

  get texts() {
    return this.controller.state.texts.get(this.tab.form);
  }

  // Typing stops waiting: the module has stopped and nothing more is shown.
  stopWaiting() {
    clearTimeout(this.timer);
    this.timer = null;
    this.dropReplaced();
    this.picking.stop();
  }

  // Opened again after the ticket changed elsewhere (机选 in the 选号 group): shows it.
  tabShown(form) {
    if (form === this.tab.form && this.view.input('ticket').value !== this.texts[0]) {
      this.show();
    }
  }

  listen() {
    const on = (type, handler) => this.panel.addEventListener(type, this.controller.guard(handler));
    on('click', (event) => {
      const button = event.target.closest('[data-ball]');
      if (button) {
        this.tap(button);
        return;
      }
      const pick = event.target.closest('[data-pick-count]');
      if (pick) {
        this.pick(Number(pick.dataset.pickCount));
        return;
      }
      const action = event.target.closest('[data-ticket-action]')?.dataset.ticketAction;
      if (action === 'read') {
        this.paste(true);
      } else if (action === 'clear') {
        this.clear();
      } else if (action === 'undo') {
        this.bringBack();
      }
    });
    on('focusin', (event) => {
      if (event.target.closest('[data-ticket-input="draw"]')) {
        this.controller.draws.offerTo(event.target);
      }
    });
    on('keydown', (event) => {
      if (event.target.closest('[data-ball]')) {
        this.ballKey(event);
      } else if (event.key === 'Enter' && !event.shiftKey && event.target.closest('[data-ticket-input]')) {
        event.preventDefault();
        this.typed(event.target.dataset.ticketInput, true);
      }
    });
    on('input', (event) => {
      const box = event.target.closest('[data-ticket-input]');
      if (box) {
        this.typed(box.dataset.ticketInput, false);
      }
    });
    on('change', (event) => {
      if (event.target.closest('[data-pick-shape]')) {
        this.showPossible();
        return;
      }
      const box = event.target.closest('[data-ticket-input]');
      if (box) {
        this.typed(box.dataset.ticketInput, true);
      }
    });
  }

  // Called by the page whenever the address or the rules change: shows the ticket they hold;
  // on opening its outcome table waits for showOutcomes.
  show({ withOutcomes = true } = {}) {
    const [ticket, draw] = this.texts;
    this.view.setText('ticket', ticket);
    this.view.setText('draw', draw);
    this.check(true, { withOutcomes, fromText: true });
  }

  showOutcomes() {
    if (this.deferred) {
      const [values, rules] = this.deferred;
      this.deferred = null;
      this.controller.view.showOutcomes(this.tab.form, this.outcomes(values, rules));
      this.view.markOutcome(values.hit_type);
    }
  }

  tap(button) {
    const slip = this.slip;
    const [zone, number] = button.dataset.ball.split('-');
    tapBall(this.chosen, zone, Number(number));
    this.view.focusBall(zone, Number(number));
    this.ticketChanged();
    if (slip) {
      this.offerReplaced(slip);
    }
  }

  offerReplaced(slip) {
    this.dropReplaced();
    this.replaced = { ...slip, timer: setTimeout(() => this.dropReplaced(), UNDO_MS) };
    this.view.showReplaced(slip.lines);
  }

  dropReplaced() {
    if (this.replaced) {
      clearTimeout(this.replaced.timer);
      this.replaced = null;
      this.view.showReplaced(null);
    }
  }

  // 撤销: the slip the tap replaced, whole, in the box and answered again.
  bringBack() {
    const text = this.replaced?.text;
    this.dropReplaced();
    if (text === undefined) {
      return;
    }
    this.texts[0] = text;
    this.view.setText('ticket', text);
    this.check(true, { fromText: true });
    this.view.input('ticket').focus();
  }

  // Arrow keys move along the grid, Home and End to its ends; Space and Enter tap the ball.
  ballKey(event) {
    const [zone, at] = event.target.dataset.ball.split('-');
    const next = ballAfterKey(event.key, zone, Number(at));
    if (next === undefined) {
      return;
    }
    event.preventDefault();
    if (next !== null) {
      this.view.focusBall(zone, next);
    }
  }

  clear() {
    this.chosen = emptyChoice();
    this.ticketChanged();
    this.view.input('ticket').focus();
  }

  // The grids changed: the paste box shows the ticket they make.
  ticketChanged() {
    const text = isEmpty(this.chosen) ? '' : notation(this.chosen);
    this.texts[0] = text;
    this.view.setText('ticket', text);
    this.check(true);
  }

  typed(key, now) {
    if (key === 'ticket') {
      this.paste(now);
      return;
    }
    // A draw found by its date reads as its number.
    const onDate = now ? this.controller.draws.numberOn(this.view.input('draw').value) : null;
    if (onDate) {
      this.view.setText('draw', onDate);
    }
    this.texts[1] = this.view.input('draw').value;
    this.check(now);
  }

  // The paste box changed: its ticket goes onto the grids once betcalc reads it. What the
  // player writes there now is no longer to be undone by the grids' slip.
  paste(now) {
    this.dropReplaced();
    this.texts[0] = this.view.input('ticket').value;
    this.check(now, { fromText: true });
  }

  // betcalc's answer for the ticket and the draw, if any. At a draw number the draw's own rules
  // price the ticket: only the stake is the player's.
  // Digits that betcalc takes for a draw number and the page does not are asked again as one.
  ask(ticket, draw) {
    const rules = this.controller.state.rules;
    const run = (options) => this.controller.bridge.run(
      ['--json', ...options, 'ticket', ticket, ...(draw.trim() ? [draw] : [])]);
    const answer = run(this.controller.draws.numberOf(draw) !== null ? rules.stakeOptions() : rules.options());
    return answer.kind === 'draw_rules' ? run(rules.stakeOptions()) : answer;
  }

  // The grids take the ticket the answer writes back, even one the game refuses; a slip's lines
  // have no one place on them. A draw betcalc cannot take leaves the ticket unread, so it is
  // then read on its own.
  readChoice(answer, ticket, draw) {
    const written = (values) => (values?.lines ? '' : values?.ticket);
    let read = written(answer.answer);
    if (read === undefined && draw.trim() && !answer.error) {
      read = written(this.ask(ticket, '').answer);
    }
    if (read !== undefined) {
      this.chosen = keepingExcluded(read ? choiceOf(read) : emptyChoice(), this.chosen);
    }
  }

  // Shows the answer for the ticket and draw as they read now; `fromText` when the ticket's
  // text changed, which the grids then follow. A refusal waits for a pause in the typing unless
  // `now`.
  check(now, { withOutcomes = true, fromText = false } = {}) {
    clearTimeout(this.timer);
    this.deferred = null;
    this.timer = null;
    history.replaceState(null, '', this.controller.state.address());
    const [ticket, draw] = this.texts;
    this.slip = null;
    this.controller.fixRules(this.tab.form, null);
    if (!ticket.trim()) {
      if (fromText) {
        this.chosen = keepingExcluded(emptyChoice(), this.chosen);
      }
      this.showPossible();
      this.refuse(draw.trim() ? NO_TICKET_MESSAGE : '');
      return;
    }
    const answer = this.ask(ticket, draw);
    const lines = answer.answer?.lines;
    this.slip = lines ? { text: ticket, lines: lines.length } : null;
    if (fromText) {
      this.readChoice(answer, ticket, draw);
    }
    this.showPossible();
    if (answer.error || answer.status !== 0) {
      const message = refusalMessage(answer, draw, this.controller.draws);
      if (now) {
        this.refuse(message);
      } else {
        this.view.setPending(true);
        this.timer = setTimeout(() => this.refuse(message), PAUSE_MS);
      }
      return;
    }
    this.view.setPending(false);
    const values = answer.answer;
    const first = values.lines?.[0] ?? values;
    this.view.showMessage(unknownLevelsMessage(values.unknown_levels));
    this.view.showBalls(this.chosen, drawnOf(first.draw));
    const rules = first.draw_number ? this.controller.state.rules.atDraw(first.rules, first.pool_high)
      : this.controller.state.rules;
    if (first.draw_number) {
      this.controller.fixRules(this.tab.form, rules);
    }
    if (values.lines) {
      this.showSlip(values, rules);
    } else {
      this.showAnswer(values, rules, withOutcomes);
    }
  }

  // How many lines the choice on the grids leaves, and the lines picked while the box holds them.
  showPossible() {
    this.picking.keepWhile(this.texts[0]);
    this.picking.showPossible(this.chosen);
  }

  // Fills the ticket box with the lines picked, which the tab then answers as a typed ticket;
  // else the tab's message, which speaks up, says why nothing was picked.
  pick(count) {
    const { lines, message } = this.picking.pick(this.chosen, count);
    if (!lines) {
      this.view.showMessage(message);
      return;
    }
    this.texts[0] = lines.join('\n');
    this.view.setText('ticket', this.texts[0]);
    this.check(true, { fromText: true });
  }

  refuse(message) {
    this.timer = null;
    this.view.setPending(false);
    this.view.showMessage(message);
    this.view.showBalls(this.chosen, drawnOf(null));
    this.view.showResults([], null, {});
    this.view.showWins(null);
    this.view.showLines(null);
    this.controller.view.showLegends(this.panel.querySelector('.answer'));
    this.controller.view.showOutcomes(this.tab.form, null);
    this.controller.view.showPricedBy(this.tab.form, '');
    this.panel.classList.toggle('refused', Boolean(message));
  }

  // One line's answer; at a draw number each level won too.
  showAnswer(values, rules, withOutcomes) {
    this.panel.classList.remove('refused');
    const { formTab, rows, betCounts } = answerRows(values);
    const cells = formTab.cells ? this.cellValues(formTab, betCounts, rules) : null;
    this.view.showResults(rows, cells && formTab.cells, cells ?? {});
    this.view.showWins(values.wins ?? null, rules.addOn);
    this.view.showLines(null);
    this.controller.view.showLegends(this.panel.querySelector('.answer'));
    this.controller.view.showPricedBy(this.tab.form, rules.describe());
    this.deferred = [values, rules];
    if (withOutcomes) {
      this.showOutcomes();
    }
  }

  // The compound calculator's answer for the bet, whose prize cells the ticket shows; null when
  // it refuses the bet. Typing the draw does not change it.
  cellValues(formTab, betCounts, rules) {
    const args = ['--json', ...rules.options(), formTab.form, ...betCounts];
    const key = args.join(' ');
    if (!this.cells.has(key)) {
      const table = this.controller.bridge.run(args);
      this.cells.set(key, table.status === 0 ? table.answer : null);
    }
    return this.cells.get(key);
  }

  // A slip: each line's answer in a table, and the totals; no outcome table, since the lines
  // share each draw.
  showSlip(values, rules) {
    this.panel.classList.remove('refused');
    this.view.showResults(slipRows(values), null, {});
    this.view.showWins(null);
    this.view.showLines(values.lines);
    this.controller.view.showLegends(this.panel.querySelector('.answer'));
    this.controller.view.showOutcomes(this.tab.form, null);
    this.controller.view.showPricedBy(this.tab.form, rules.describe());
  }

  // The outcome table of the ticket's form, as its calculator shows it, also for a ticket
  // beyond that calculator's ranges: `betcalc outcomes ticket`, under the draw's rules if any.
  outcomes(values, rules) {
    return this.controller.outcomes(this.tab, [values.ticket], rules.options());
  }
}

export const ticketTab = {
  form: 'ticket',
  label: '对奖',
  title: '对奖查询系统',
  // Not boxes but the two texts the address carries, the ticket and the draw.
  groups: [{ fields: [{ name: 'ticket', initial: '', maxLength: TEXT_LENGTHS.ticket },
                      { name: 'draw', initial: '', maxLength: TEXT_LENGTHS.draw }] }],
  render: renderTicketTab,
  connect: (tab, controller) => new TicketTab(tab, controller),
};
