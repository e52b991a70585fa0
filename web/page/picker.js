// 机选 in the 选号 group: 定胆杀号 on two grids of its own, then one line, five or ten picked by
// `betcalc pick`. The picks become the 对奖 tab's ticket, which 对奖 and 历史 then answer as a
// typed one; a link opens them on 对奖.

import { Picking } from 'betquery/picking.js';
import { PICK_BALL, PickerView, renderPickerTab } from 'betquery/picker_view.js';
import { emptyChoice, tapBall } from 'betquery/ticket_choice.js';
import { ballAfterKey, focusBall } from 'betquery/ticket_view.js';

// A tap makes a ball a banker, then keeps it out, then clears it.
const PICK_CYCLE = { none: 'banker', banker: 'excluded', excluded: 'none' };

class PickerTab {
  constructor(tab, controller) {
    this.tab = tab;
    this.controller = controller;
    this.panel = document.querySelector(`[data-form="${tab.form}"]`);
    this.view = new PickerView(this.panel);
    this.picking = new Picking(this.panel.querySelector('.pick'), controller.bridge,
      Object.fromEntries(controller.ranges.get('compound')));
    this.chosen = emptyChoice();
    this.listen();
  }

  listen() {
    const on = (type, handler) => this.panel.addEventListener(type, this.controller.guard(handler));
    on('click', (event) => {
      const button = event.target.closest(`[${PICK_BALL}]`);
      if (button) {
        const [zone, number] = button.getAttribute(PICK_BALL).split('-');
        tapBall(this.chosen, zone, Number(number), PICK_CYCLE);
        focusBall(this.panel, PICK_BALL, zone, Number(number));
        this.choiceChanged();
        return;
      }
      const pick = event.target.closest('[data-pick-count]');
      if (pick) {
        this.pick(Number(pick.dataset.pickCount));
      }
    });
    on('keydown', (event) => {
      const button = event.target.closest(`[${PICK_BALL}]`);
      if (!button) {
        return;
      }
      const [zone, at] = button.getAttribute(PICK_BALL).split('-');
      const next = ballAfterKey(event.key, zone, Number(at));
      if (next !== undefined) {
        event.preventDefault();
        if (next !== null) {
          focusBall(this.panel, PICK_BALL, zone, next);
        }
      }
    });
    on('change', (event) => {
      if (event.target.closest('[data-pick-shape]')) {
        this.choiceChanged();
      }
    });
  }

  // Called by the page whenever the address or the rules change; the choice is the tool's own.
  show() {
    this.choiceChanged();
  }

  stopWaiting() {
    this.picking.stop();
  }

  // The balls and how many lines they leave.
  choiceChanged() {
    this.view.showBalls(this.chosen);
    this.view.showMessage('');
    this.picking.showPossible(this.chosen);
  }

  // The lines picked become the 对奖 tab's ticket, which a link opens there.
  pick(count) {
    const { lines, message } = this.picking.pick(this.chosen, count);
    this.view.showMessage(message ?? '');
    if (lines) {
      const ticket = lines.join('\n');
      this.controller.state.texts.get('ticket')[0] = ticket;
      this.view.showOpen(ticket);
    }
  }
}

export const pickerTab = {
  form: 'pick',
  label: '机选',
  title: '机选号码',
  groups: [],
  // Lines picked, not priced: 对奖 and 历史 price them.
  readsRules: false,
  render: renderPickerTab,
  connect: (tab, controller) => new PickerTab(tab, controller),
};
