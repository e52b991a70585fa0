// The 对奖 tab: a real ticket and the draw, checked by `betcalc ticket`. Taps, keys, the paste
// box and the draw line change the ticket; betcalc reads it, names its form and counts, and
// prices it as that form's calculator does. The draw is its numbers or its number in the
// history (26095), which prices the ticket in yuan under the draw's own rules and pool. The
// address carries both as #ticket/TICKET/DRAW.

import { drawNumberOf } from 'betquery/draw_list.js';
import { PAUSE_MS, tabs } from 'betquery/forms.js';
import { PAGE_FAULT_MESSAGE } from 'betquery/view.js';
import {
  GRID_COLUMNS, TEXT_LENGTHS, TicketView, ZONE_SIZES, renderTicketTab, twoDigits,
} from 'betquery/ticket_view.js';
import {
  CHINESE, DRAW_NUMBER_FORM_MESSAGE, drawMissingMessage, unknownLevelsMessage,
} from 'betquery/yuan.js';

// A tap moves a ball one step along this cycle.
const NEXT_STATE = { none: 'drag', drag: 'banker', banker: 'none' };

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
    // The answer whose outcome table is still to be shown.
    this.deferred = null;
    this.listen();
  }

  get texts() {
    return this.controller.state.texts.get(this.tab.form);
  }

  // Typing stops waiting: the module has stopped and nothing more is shown.
  stopWaiting() {
    clearTimeout(this.timer);
    this.timer = null;
  }

  listen() {
    const on = (type, handler) => this.panel.addEventListener(type, this.controller.guard(handler));
    on('click', (event) => {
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
    this.chosen = emptyChoice();
    if (ticket.trim()) {
      const { json } = this.run([ticket]);
      if (json.ticket) {
        this.chosen = choiceOf(json.ticket);
      }
    }
    this.check(true, withOutcomes);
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
    // A draw found by its date reads as its number.
    const onDate = now ? this.controller.draws.numberOn(this.view.input('draw').value) : null;
    if (onDate) {
      this.view.setText('draw', onDate);
    }
    this.texts[1] = this.view.input('draw').value;
    this.check(now);
  }

  // Reads the paste box into the grids once betcalc can read its numbers, even those of a
  // ticket the game refuses; a refusal shows when meant.
  paste(now) {
    const text = this.view.input('ticket').value;
    this.texts[0] = text;
    const read = text.trim() ? this.run([text]).json : { ticket: '' };
    // A slip's lines have no one place on the grids.
    const written = read.lines ? '' : read.ticket;
    if (written !== undefined) {
      this.chosen = written ? choiceOf(written) : emptyChoice();
    }
    this.check(now);
  }

  // At a draw number the draw's own rules price the ticket: only the stake is the player's.
  run(args, atDrawNumber = false) {
    const rules = this.controller.state.rules;
    const answer = this.controller.bridge.run(
      ['--json', ...(atDrawNumber ? rules.stakeOptions() : rules.options()), 'ticket', ...args]);
    if (answer.error) {
      return { status: 2, json: { error: PAGE_FAULT_MESSAGE }, err: '' };
    }
    return { status: answer.status, json: answer.answer ?? {}, err: answer.err };
  }

  // Shows the answer for the ticket and draw as they read now. A refusal waits for a pause in
  // the typing unless `now`.
  check(now, withOutcomes = true) {
    clearTimeout(this.timer);
    this.deferred = null;
    this.timer = null;
    history.replaceState(null, '', this.controller.state.address());
    const [ticket, draw] = this.texts;
    this.controller.fixRules(this.tab.form, null);
    if (!ticket.trim()) {
      this.refuse(draw.trim() ? '请先选出或粘贴投注号码' : '');
      return;
    }
    const drawNumber = drawNumberOf(draw);
    const answer = this.run(draw.trim() ? [ticket, draw] : [ticket], drawNumber !== null);
    // betcalc names a draw the history lacks in its own words; the page says it in the player's.
    const missing = answer.status !== 0 && drawNumber !== null && !this.controller.draws.has(drawNumber);
    if (answer.status !== 0) {
      const said = answer.json.error ?? answer.err;
      const message = missing ? drawMissingMessage(drawNumber, this.controller.draws)
        : CHINESE.test(said) ? said : DRAW_NUMBER_FORM_MESSAGE;
      if (now) {
        this.refuse(message);
      } else {
        this.view.setPending(true);
        this.timer = setTimeout(() => this.refuse(message), PAUSE_MS);
      }
      return;
    }
    this.view.setPending(false);
    const values = answer.json;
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

  // The ticket's form and counts, then the results its calculator shows, in its own order;
  // at a draw number the draw and the prize in yuan, before and after tax, and each level won.
  showAnswer(values, rules, withOutcomes) {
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
      ? [{ key: 'bet_type', label: '您选择的投注类型为', kind: 'type' },
         { key: 'hit_type', label: '您中的号码类型为', kind: 'type' },
         ...formTab.results,
         { key: 'prize', label: '对应中的奖金数为', kind: 'amount' }]
      : formTab.results;
    for (const result of results.filter((each) => each.key in values)) {
      rows.push({ ...result, value: values[result.key] });
    }
    rows.splice(1, 0, ...drawRows(values));
    rows.push(...yuanRows(values));
    const betCounts = countKeys.slice(0, formTab.betArguments);
    let cells = null;
    let cellValues = {};
    if (formTab.cells) {
      const table = this.controller.bridge.run(
        ['--json', ...rules.options(), formTab.form, ...betCounts.map((key) => values[key])]);
      if (table.status === 0) {
        cells = formTab.cells;
        cellValues = table.answer;
      }
    }
    this.view.showResults(rows, cells, cellValues);
    this.view.showWins(values.wins ?? null, rules.addOn);
    this.view.showLines(null);
    this.controller.view.showLegends(this.panel.querySelector('.answer'));
    this.controller.view.showPricedBy(this.tab.form, rules.describe());
    this.deferred = [values, rules];
    if (withOutcomes) {
      this.showOutcomes();
    }
  }

  // A slip: each line's answer in a table, and the totals; no outcome table, since the lines
  // share each draw.
  showSlip(values, rules) {
    this.panel.classList.remove('refused');
    const first = values.lines[0];
    const rows = [
      { key: 'lines', label: '号码行数', unit: '行', value: String(values.lines.length) },
      ...drawRows(first),
      { key: 'bets', label: '构成的总注数为', unit: '注', value: values.bets },
      { key: 'cost', label: '购买所需金额为', unit: '元', value: values.cost },
      ...(values.prize != null ? [{ key: 'prize', label: '对应中的奖金数为', kind: 'amount', value: values.prize }] : []),
      ...yuanRows(values)];
    this.view.showResults(rows, null, {});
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

// The draw a draw number names, first of the results.
function drawRows(values) {
  return values.draw_number ? [
    { key: 'draw_number', label: '开奖期号', kind: 'text', value: values.draw_number },
    { key: 'date', label: '开奖日期', kind: 'text', value: values.date },
  ] : [];
}

// The prize in yuan at a draw number, unless a level won has no known amount.
function yuanRows(values) {
  return 'prize_yuan' in values ? [
    { key: 'prize_yuan', label: '奖金（税前）', unit: '元', value: values.prize_yuan },
    { key: 'prize_after_tax', label: '税后奖金', unit: '元', value: values.prize_after_tax },
  ] : [];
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
