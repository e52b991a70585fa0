// The 开奖 tab: a draw's announcement as `betcalc draw` gives it, the latest by default, the
// player's newer draws counted in; the draws before and after one tap away, any draw by its
// number or day. The address is #draw (the latest) or #draw/26095.

import { OwnTab } from 'betquery/own_tab.js';
import { DRAW_TEXT_LENGTH, DrawView, renderDrawTab } from 'betquery/draw_view.js';
import { Rules } from 'betquery/rules.js';
import { PAGE_FAULT_MESSAGE } from 'betquery/view.js';
import { drawMissingMessage } from 'betquery/yuan.js';

const NOT_FOUND_MESSAGE = '没有找到这一期：请输入期号（如26095）或开奖日期（如2026-08-22）。';

class DrawTab extends OwnTab {
  constructor(tab, controller) {
    super(tab, controller);
    this.view = new DrawView(this.panel);
    this.listen();
  }

  listen() {
    this.offerDraws('[data-draw-input]');
    this.on('submit', (event) => {
      event.preventDefault();
      this.open(this.view.input.value);
    });
    this.on('click', (event) => {
      const step = event.target.closest('[data-draw-step]');
      if (step && !step.disabled) {
        this.open(step.dataset.to);
      }
    });
  }

  // Each draw opened is an entry of its own, so that Back returns to the one before.
  open(text) {
    const draws = this.controller.draws;
    this.texts[0] = draws.numberOf(text) ?? draws.numberOn(text) ?? text.trim();
    const address = this.controller.state.address();
    if (address !== location.hash) {
      history.pushState(null, '', address);
    }
    this.compute();
  }

  compute() {
    this.stale = false;
    const draws = this.controller.draws;
    const text = this.texts[0];
    const number = text.trim() ? draws.numberOf(text) ?? draws.numberOn(text) : draws.latest;
    this.view.input.value = text;
    if (!number) {
      this.view.refuse(NOT_FOUND_MESSAGE);
      return;
    }
    if (!draws.has(number)) {
      this.view.refuse(drawMissingMessage(number, draws));
      return;
    }
    const answer = this.controller.bridge.run(['--json', 'draw', number]);
    if (answer.error || answer.status !== 0) {
      this.view.refuse(PAGE_FAULT_MESSAGE);
      return;
    }
    const draw = answer.answer;
    const list = draws.all;
    const at = list.findIndex(([each]) => each === number);
    const rules = Rules.windows().atDraw(draw.rules, draw.pool_high).describe().replace(/^计奖规则：/, '');
    this.view.show(draw, rules, {
      earlier: list[at + 1]?.[0] ?? null, later: list[at - 1]?.[0] ?? null,
      latest: at === 0 ? null : '',
    });
  }
}

export const drawTab = {
  form: 'draw',
  label: '开奖',
  title: '开奖公告',
  // The draw's number or day; none for the latest draw.
  groups: [{ fields: [{ name: 'draw', initial: '', maxLength: DRAW_TEXT_LENGTH }] }],
  addressHoldsAll: true,
  // A draw's prizes are those it paid, under its own rules.
  readsRules: false,
  render: renderDrawTab,
  connect: (tab, controller) => new DrawTab(tab, controller),
};
