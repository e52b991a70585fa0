// The 走势 tab: what a stretch of draws says about its numbers, by `betcalc stats`, the player's
// newer draws counted in: the last 30 draws by default, the last 50 or 100 or any stretch. The
// address is #trend (the last 30) or #trend/FROM/TO.

import { OwnTab } from 'betquery/own_tab.js';
import { DRAW_ORDER_MESSAGE } from 'betquery/refusal_text.js';
import { LAST_DRAWS, TREND_TEXT_LENGTH, TrendView, renderTrendTab } from 'betquery/trend_view.js';
import { PAGE_FAULT_MESSAGE } from 'betquery/view.js';
import { drawMissingMessage } from 'betquery/yuan.js';

// The chart shows at most this many draws: the stretch's last ones.
const CHART_DRAWS = 100;

class TrendTab extends OwnTab {
  constructor(tab, controller) {
    super(tab, controller);
    this.view = new TrendView(this.panel);
    this.listen();
  }

  listen() {
    this.offerDraws('[data-trend-input]');
    this.on('submit', (event) => {
      event.preventDefault();
      const draws = this.controller.draws;
      this.open(['from', 'to'].map((key) => {
        const text = this.view.input(key).value;
        return draws.numberOn(text) ?? draws.numberOf(text) ?? text.trim();
      }));
    });
    this.on('click', (event) => {
      const last = event.target.closest('[data-last]');
      if (last) {
        const count = Number(last.dataset.last);
        const list = this.controller.draws.all;
        this.open(count === LAST_DRAWS[0] ? ['', ''] : [list[Math.min(count, list.length) - 1][0], list[0][0]]);
      }
    });
  }

  open(texts) {
    this.texts.splice(0, 2, ...texts);
    const address = this.controller.state.address();
    if (address !== location.hash) {
      history.pushState(null, '', address);
    }
    this.compute();
  }

  // The stretch the texts name: none is the last 30 draws, a missing end the first or the latest.
  stretch() {
    const draws = this.controller.draws;
    const list = draws.all;
    const [fromText, toText] = this.texts;
    if (!fromText.trim() && !toText.trim()) {
      return { from: list[Math.min(LAST_DRAWS[0], list.length) - 1][0], to: list[0][0] };
    }
    const from = fromText.trim() ? draws.numberOf(fromText) ?? fromText.trim() : draws.oldest;
    const to = toText.trim() ? draws.numberOf(toText) ?? toText.trim() : draws.latest;
    for (const number of [from, to]) {
      if (!draws.has(number)) {
        return { message: drawMissingMessage(number, draws) };
      }
    }
    return draws.indexOf(from) > draws.indexOf(to) ? { message: DRAW_ORDER_MESSAGE } : { from, to };
  }

  compute() {
    this.stale = false;
    const draws = this.controller.draws;
    const { from, to, message } = this.stretch();
    const list = draws.all;
    const last = LAST_DRAWS.find((count) => (count === LAST_DRAWS[0]
      ? !this.texts.some((text) => text.trim())
      : from === list[Math.min(count, list.length) - 1][0] && to === list[0][0]));
    this.view.setTexts(this.texts[0], this.texts[1], last);
    if (message) {
      this.view.refuse(message);
      return;
    }
    const stats = (first, chart) => this.controller.bridge.run(
      ['--json', 'stats', '--from', first, '--to', to, ...(chart ? ['--chart'] : [])]);
    const length = draws.indexOf(to) - draws.indexOf(from) + 1;
    const whole = stats(from, length <= CHART_DRAWS);
    const chart = length <= CHART_DRAWS ? whole
      : stats(list[list.length - 1 - (draws.indexOf(to) - CHART_DRAWS + 1)][0], true);
    if ([whole, chart].some((answer) => answer.error || answer.status !== 0)) {
      this.view.refuse(PAGE_FAULT_MESSAGE);
      return;
    }
    this.view.show(whole.answer, chart.answer);
  }
}

export const trendTab = {
  form: 'trend',
  label: '走势',
  title: '号码走势',
  // The first and last draw of the stretch; none: the last 30 draws.
  groups: [{ fields: [{ name: 'from', initial: '', maxLength: TREND_TEXT_LENGTH },
                      { name: 'to', initial: '', maxLength: TREND_TEXT_LENGTH }] }],
  addressHoldsAll: true,
  // Counts of numbers drawn, which no rule prices.
  readsRules: false,
  render: renderTrendTab,
  connect: (tab, controller) => new TrendTab(tab, controller),
};
