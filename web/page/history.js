// The 历史 tab: the 对奖 tab's ticket played in every draw of a stretch of the history, each
// draw under its own rules and pool, by `betcalc history`: what it cost and won, the chart, how
// often each level was won and the draws it won in, with a slip's winning lines. The address
// carries the ticket and the stretch as #history/TICKET or #history/TICKET/FROM/TO. Worked out
// only while on show, and in the worker: a dear ticket over the whole history is the page's
// longest answer, which the page waits for scrolling and answering taps; a newer stretch or
// ticket replaces the one under way.

import { endWork } from 'betquery/bridge.js';
import { RANGE_LENGTH, HistoryView, renderHistoryTab } from 'betquery/history_view.js';
import { OwnTab } from 'betquery/own_tab.js';
import { Rules } from 'betquery/rules.js';
import { TEXT_LENGTHS } from 'betquery/ticket_view.js';
import { EVERY_DRAW } from 'betquery/rules_bar.js';
import { DRAW_ORDER_MESSAGE, refusalText } from 'betquery/refusal_text.js';
import { drawMissingMessage } from 'betquery/yuan.js';

const NO_TICKET_MESSAGE = '请先在「对奖」页选出或粘贴投注号码。';

const isYuan = (answer) => answer.status === 0 && /^\d+$/.test(answer.answer?.prize ?? '');

class HistoryTab extends OwnTab {
  constructor(tab, controller) {
    super(tab, controller);
    this.view = new HistoryView(this.panel);
    this.lane = controller.bridge.lane();
    // Counts the answers asked for: only the latest one is shown.
    this.asked = 0;
    this.halted = false;
    this.listen();
  }

  // The module stopped: no answer under way is shown any more.
  stopWaiting() {
    super.stopWaiting();
    this.halted = true;
    this.view.working(false);
  }

  listen() {
    this.offerDraws('[data-history-input]');
    this.on('submit', (event) => {
      event.preventDefault();
      this.rangeTyped();
    });
    this.on('change', (event) => {
      if (event.target.closest('[data-history-input]')) {
        this.rangeTyped();
      }
    });
  }

  // A draw found by its date reads as its number.
  rangeTyped() {
    ['from', 'to'].forEach((key, i) => {
      const box = this.view.input(key);
      box.value = this.controller.draws.numberOn(box.value) ?? box.value;
      this.texts[i + 1] = box.value;
    });
    this.compute();
  }

  // The tab comes on show: with the ticket the 对奖 tab holds now.
  tabShown(form) {
    const ticket = this.controller.state.texts.get('ticket')[0];
    if (form === this.tab.form && ticket !== this.texts[0]) {
      this.texts[0] = ticket;
      this.stale = true;
    }
    super.tabShown(form);
  }

  compute() {
    this.stale = false;
    const { draws, state } = this.controller;
    this.view.setTexts(this.texts, draws);
    history.replaceState(null, '', state.address());
    this.controller.fixRules(this.tab.form, EVERY_DRAW);
    const [ticket, fromText, toText] = this.texts;
    const from = draws.numberOf(fromText);
    const to = draws.numberOf(toText);
    // The page's list of draws checks the stretch first, naming an end as it was typed.
    let message = '';
    if (!ticket.trim()) {
      message = NO_TICKET_MESSAGE;
    } else if (fromText.trim() && !draws.has(from)) {
      message = drawMissingMessage(from ?? fromText.trim(), draws);
    } else if (toText.trim() && !draws.has(to)) {
      message = drawMissingMessage(to ?? toText.trim(), draws);
    } else if (from && to && draws.indexOf(from) > draws.indexOf(to)) {
      message = DRAW_ORDER_MESSAGE;
    }
    if (message) {
      this.refuse(message);
      return;
    }
    const asked = ++this.asked;
    this.answer(ticket, [...(from ? ['--from', from] : []), ...(to ? ['--to', to] : [])],
                () => !this.halted && asked === this.asked);
  }

  // Asks the worker and shows its answer while `current()` holds: no newer request came and
  // the module has not stopped.
  async answer(ticket, range, current) {
    const stake = this.controller.state.rules.stakeOptions();
    this.view.clear();
    this.view.showMessage('');
    this.view.working(true);
    try {
      this.view.showTicket(this.slipLines(ticket));
      const answer = await this.lane.run(['--json', ...stake, 'history', ticket, ...range]);
      if (!current()) {
        return;
      }
      const values = answer.answer ?? {};
      if (answer.error || answer.status !== 0) {
        this.refuse(refusalText(answer, this.controller.draws));
        return;
      }
      const tiers = await this.tierPrizes(ticket, values.wins, this.controller.state.rules,
                                          (done) => current() && this.view.working(true, done));
      if (current()) {
        this.view.working(false);
        this.view.show(this.shown(values, ticket, tiers));
      }
    } catch (error) {
      endWork(error, current, () => this.controller.stop());
    }
  }

  // The slip's lines as the core reads them; a ticket it refuses is one line, whose refusal the
  // history answer gives.
  slipLines(ticket) {
    const read = this.controller.bridge.run(['--json', 'ticket', ticket]);
    if (read.status !== 0) {
      return [ticket];
    }
    return read.answer.lines?.map((line) => line.ticket) ?? [read.answer.ticket];
  }

  // For each win whose amount the history lacks only because the draw's pool tier is unknown
  // (the prizes won are fixed, one amount for each tier): both amounts, as the core prices the
  // draw's numbers under its edition with either tier. A map from the draw to {low, high};
  // `progress(done)` says how far it is, from 0 to 1.
  async tierPrizes(ticket, wins, rules, progress) {
    const unknown = wins.filter((win) => win.prize_yuan === null);
    if (unknown.length === 0) {
      return new Map();
    }
    const atDraws = await this.lane.runAll(unknown.map((win) =>
      ['--json', ...rules.stakeOptions(), 'ticket', ticket, win.draw]),
      (done, total) => progress(done / total / 3));
    // A slip's answer at a draw names the draw in each of its lines.
    const open = atDraws.map((at, i) => ({ win: unknown[i], at: at.answer?.lines?.[0] ?? at.answer ?? {} }))
      .filter(({ at }) => at.pool_high === null && new Rules({ edition: at.rules, high: true }).high);
    const options = (at, high) => new Rules({ edition: at.rules, high, addOn: rules.addOn,
                                              multiple: rules.multiple });
    const priced = await this.lane.runAll(open.flatMap(({ at }) => [false, true].map((high) =>
      ['--json', ...options(at, high).options(), 'ticket', ticket, at.draw])),
      (done, total) => progress(1 / 3 + (2 / 3) * (done / total)));
    return new Map(open.flatMap(({ win }, i) => {
      const [low, high] = priced.slice(2 * i, 2 * i + 2);
      return isYuan(low) && isYuan(high) ? [[win.draw, { low: low.answer.prize, high: high.answer.prize }]] : [];
    }));
  }

  // What the view shows: betcalc's answer, the chart's points, the links to 对奖 at each
  // winning draw and the tiers' amounts.
  shown(values, ticket, tiers) {
    const { draws, state } = this.controller;
    const place = new Map(draws.all.map(([number], i) => [number, draws.all.length - 1 - i]));
    const first = place.get(values.from);
    const wins = values.wins.map((win) => ({ at: place.get(win.draw) - first + 1,
                                             yuan: win.prize_yuan }));
    const chart = { draws: values.draws, costPerDraw: values.cost / Math.max(values.draws, 1),
                    wins, from: values.from, to: values.to };
    const rules = state.rules;
    const link = (draw) => '#' + [rules.link(), 'ticket', ticket, draw].filter(Boolean)
      .map((part) => encodeURIComponent(part)).join('/');
    const stake = [rules.addOn ? '追加投注' : '', rules.multiple > 1 ? `${rules.multiple}倍` : '']
      .filter(Boolean);
    return {
      values, chart, link, tiers,
      pricedBy: `计奖规则：每期按当期规则和奖池${stake.length ? ` · ${stake.join(' · ')}` : ''}`,
    };
  }

  refuse(message) {
    this.asked += 1;
    this.lane.cancel();
    this.view.working(false);
    this.view.clear();
    this.view.showMessage(message);
  }
}

export const historyTab = {
  form: 'history',
  label: '历史',
  title: '历史开奖对奖',
  // The ticket of the 对奖 tab, and the first and last draw of the stretch (none: every draw).
  groups: [{ fields: [{ name: 'ticket', initial: '', maxLength: TEXT_LENGTHS.ticket },
                      { name: 'from', initial: '', maxLength: RANGE_LENGTH },
                      { name: 'to', initial: '', maxLength: RANGE_LENGTH }] }],
  render: renderHistoryTab,
  connect: (tab, controller) => new HistoryTab(tab, controller),
};
