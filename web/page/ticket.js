// The 对奖 tab: a real ticket and the draw, checked by `betcalc ticket`. Taps, keys, the paste
// box and the draw line change the ticket; betcalc reads it, names its form and counts, and
// prices it as that form's calculator does. The address carries both as #ticket/TICKET/DRAW.

import { PAUSE_MS, tabs } from 'betquery/forms.js';
import {
  GRID_COLUMNS, TicketView, ZONE_SIZES, renderTicketTab, twoDigits,
} from 'betquery/ticket_view.js';

// A tap moves a ball one step along this cycle.
const NEXT_STATE = { none: 'drag', drag: 'banker', banker: 'none' };

// What the tab says to a slip of several lines, which betcalc answers line by line.
const SLIP_MESSAGE = '本页一次核对一注号码，请逐行粘贴';

// Captions of the counts that no calculator box carries: the compound bet's hits.
const HIT_LABELS = { F: '中的基本号码个数', B: '中的特别号码个数' };

function emptyChoice() {
  return { basic: new Map(), special: new Map() };
}

// The players' notation of the chosen balls: bankers, "|", drags, per zone, zones joined by "+".
function notation(chosen) {
  const zone = (balls) => {
    const numbers = (state) => [...balls].filter(([, each]) => each === state)
      .map(([number]) => number).sort((a, b) => a - b).map(twoDigits).join(' ');
    const bankers = numbers('banker');
    const drags = numbers('drag');
    return bankers ? `${bankers} |${drags ? ` ${drags}` : ''}` : drags;
  };
  return `${zone(chosen.basic)} + ${zone(chosen.special)}`;
}

function isEmpty(chosen) {
  return chosen.basic.size === 0 && chosen.special.size === 0;
}

// The balls of a ticket written back by betcalc ("01 02 | 03 04 + 05 | 06 07").
function choiceOf(written) {
  const chosen = emptyChoice();
  const [basic, special] = written.split(' + ');
  for (const [zone, text] of [['basic', basic], ['special', special]]) {
    const parts = text.split('|');
    const [bankers, drags] = parts.length === 2 ? parts : ['', parts[0]];
    for (const [state, numbers] of [['banker', bankers], ['drag', drags]]) {
      numbers.trim().split(' ').filter(Boolean)
        .forEach((number) => chosen[zone].set(Number(number), state));
    }
  }
  return chosen;
}

function drawnOf(written) {
  const [basic, special] = (written ?? ' + ').split(' + ');
  const numbers = (text) => new Set(text.trim().split(' ').filter(Boolean).map(Number));
  return { basic: numbers(basic), special: numbers(special) };
}

class TicketTab {
  // `controller` is the page's: its bridge, state, view, tabs and outcome tables.
  constructor(tab, controller) {
    this.tab = tab;
    this.controller = controller;
    this.panel = document.querySelector(`[data-form="${tab.form}"]`);
    this.view = new TicketView(this.panel);
    this.chosen = emptyChoice();
    this.timer = null;
    this.listen();
  }

  get texts() {
    return this.controller.state.texts.get(this.tab.form);
  }

  listen() {
    this.panel.addEventListener('click', (event) => {
      const button = event.target.closest('[data-ball]');
      if (button) {
        this.tap(button);
        return;
      }
      const action = event.target.closest('[data-ticket-action]')?.dataset.ticketAction;
      if (action === 'read') {
        this.paste(true);
      } else if (action === 'clear') {
        this.clear();
      }
    });
    this.panel.addEventListener('keydown', (event) => {
      if (event.target.closest('[data-ball]')) {
        this.ballKey(event);
      } else if (event.key === 'Enter' && event.target.closest('[data-ticket-input]')) {
        event.preventDefault();
        this.typed(event.target.dataset.ticketInput, true);
      }
    });
    this.panel.addEventListener('input', (event) => {
      const box = event.target.closest('[data-ticket-input]');
      if (box) {
        this.typed(box.dataset.ticketInput, false);
      }
    });
    this.panel.addEventListener('change', (event) => {
      const box = event.target.closest('[data-ticket-input]');
      if (box) {
        this.typed(box.dataset.ticketInput, true);
      }
    });
  }

  // Called by the page whenever the address or the rules change: shows the ticket they hold.
  show() {
    const [ticket, draw] = this.texts;
    this.view.setText('ticket', ticket);
    this.view.setText('draw', draw);
    this.chosen = emptyChoice();
    if (ticket.trim()) {
      const { json } = this.run([ticket]);
      if (json.ticket) {
        this.chosen = choiceOf(json.ticket);
      }
    }
    this.check(true);
  }

  tap(button) {
    const [zone, number] = button.dataset.ball.split('-');
    const balls = this.chosen[zone];
    const next = NEXT_STATE[balls.get(Number(number)) ?? 'none'];
    if (next === 'none') {
      balls.delete(Number(number));
    } else {
      balls.set(Number(number), next);
    }
    this.view.focusBall(zone, Number(number));
    this.ticketChanged();
  }

  // Arrow keys move along the grid, Home and End to its ends; Space and Enter tap the ball.
  ballKey(event) {
    const [zone, at] = event.target.dataset.ball.split('-');
    const columns = GRID_COLUMNS[zone];
    const moves = { ArrowRight: 1, ArrowLeft: -1, ArrowDown: columns, ArrowUp: -columns };
    let next = null;
    if (event.key in moves) {
      next = Number(at) + moves[event.key];
    } else if (event.key === 'Home') {
      next = 1;
    } else if (event.key === 'End') {
      next = ZONE_SIZES[zone];
    }
    if (next === null) {
      return;
    }
    event.preventDefault();
    if (next >= 1 && next <= ZONE_SIZES[zone]) {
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
    this.texts[1] = this.view.input('draw').value;
    this.check(now);
  }

  // Reads the paste box into the grids once betcalc can read its numbers, even those of a
  // ticket the game refuses; a refusal shows when meant.
  paste(now) {
    const text = this.view.input('ticket').value;
    this.texts[0] = text;
    const written = text.trim() ? this.run([text]).json.ticket : '';
    if (written !== undefined) {
      this.chosen = written ? choiceOf(written) : emptyChoice();
    }
    this.check(now);
  }

  run(args) {
    const answer = this.controller.bridge.run(
      ['--json', ...this.controller.state.options, 'ticket', ...args]);
    return { status: answer.status, json: answer.answer ?? {}, err: answer.err };
  }

  // Shows the answer for the ticket and draw as they read now. A refusal waits for a pause in
  // the typing unless `now`.
  check(now) {
    clearTimeout(this.timer);
    this.timer = null;
    history.replaceState(null, '', this.controller.state.address());
    const [ticket, draw] = this.texts;
    if (!ticket.trim()) {
      this.refuse(draw.trim() ? '请先选出或粘贴投注号码' : '');
      return;
    }
    const answer = this.run(draw.trim() ? [ticket, draw] : [ticket]);
    // The tab shows one bet; the lines of a slip are checked here one at a time.
    const slip = answer.status === 0 && answer.json.lines;
    if (answer.status !== 0 || slip) {
      const message = slip ? SLIP_MESSAGE : answer.json.error ?? answer.err;
      if (now) {
        this.refuse(message);
      } else {
        this.view.setPending(true);
        this.timer = setTimeout(() => this.refuse(message), PAUSE_MS);
      }
      return;
    }
    this.view.setPending(false);
    this.view.showMessage('');
    this.view.showBalls(this.chosen, drawnOf(answer.json.draw));
    this.showAnswer(answer.json);
  }

  refuse(message) {
    this.timer = null;
    this.view.setPending(false);
    this.view.showMessage(message);
    this.view.showBalls(this.chosen, drawnOf(null));
    this.view.showResults([], null, {});
    this.controller.view.showOutcomes(this.tab.form, null);
    this.controller.view.showPricedBy(this.tab.form, '');
    this.panel.classList.toggle('refused', Boolean(message));
  }

  // The ticket's form and counts, then the results its calculator shows, in its own order.
  showAnswer(values) {
    this.panel.classList.remove('refused');
    const formTab = tabs.find((each) => each.form === values.form);
    const fields = new Map(formTab.groups.flatMap((group) => group.fields)
      .filter((field) => field.name).map((field) => [field.name, field.label]));
    const rows = [{ key: 'form', label: '投注方式', value: formTab.label }];
    const countKeys = Object.keys(values).filter((key) => fields.has(key) || key in HIT_LABELS);
    for (const key of countKeys) {
      rows.push({ key, label: fields.get(key) ?? HIT_LABELS[key], unit: '个', value: values[key] });
    }
    const results = formTab.cells
      ? [{ key: 'bet_type', label: '您选择的投注类型为' },
         { key: 'hit_type', label: '您中的号码类型为' },
         ...formTab.results,
         { key: 'prize', label: '对应中的奖金数为', unit: '元' }]
      : formTab.results;
    for (const result of results.filter((each) => each.key in values)) {
      rows.push({ ...result, value: values[result.key] });
    }
    const betCounts = countKeys.slice(0, formTab.betArguments);
    let cells = null;
    let cellValues = {};
    if (formTab.cells) {
      const table = this.controller.bridge.run(
        ['--json', ...this.controller.state.options, formTab.form, ...betCounts.map((key) => values[key])]);
      if (table.status === 0) {
        cells = formTab.cells;
        cellValues = table.answer;
      }
    }
    this.view.showResults(rows, cells, cellValues);
    this.controller.view.showOutcomes(this.tab.form, this.outcomes(values));
    this.view.markOutcome(values.hit_type);
    this.controller.view.showPricedBy(this.tab.form, this.controller.state.rules.describe());
  }

  // The outcome table of the ticket's form, as its calculator shows it, also for a ticket
  // beyond that calculator's ranges: `betcalc outcomes ticket`.
  outcomes(values) {
    return this.controller.outcomes(this.tab, [values.ticket]);
  }
}

export const ticketTab = {
  form: 'ticket',
  label: '对奖',
  title: '对奖查询系统',
  // Not boxes but the two texts the address carries, the ticket and the draw.
  groups: [{ fields: [{ name: 'ticket', initial: '' }, { name: 'draw', initial: '' }] }],
  render: renderTicketTab,
  connect: (tab, controller) => new TicketTab(tab, controller),
};
