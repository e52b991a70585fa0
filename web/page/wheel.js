// The 旋转矩阵 tab: a pool of basic and special numbers and a guarantee 中p保t, and the wheel
// `betcalc wheel` gives for them, proven by the core before it is shown. The address carries
// both as #wheel/POOL/P:T, the pool in the ticket notation.

import { OwnTab } from 'betquery/own_tab.js';
import { refusalText } from 'betquery/refusal_text.js';
import { TEXT_LENGTHS, twoDigits } from 'betquery/ticket_view.js';
import { PAGE_FAULT_MESSAGE } from 'betquery/view.js';
import { POOL_LENGTH, WheelView, renderWheelTab } from 'betquery/wheel_view.js';

const FIRST_GUARANTEE = '3:3';
// 机选 keeps the pool's shape, or picks this one for a pool that has none a wheel takes.
const FIRST_SHAPE = '8+2';
const NO_POOL_MESSAGE = '请选出6到20个前区号码和2到12个后区号码。';

// The numbers of each zone a pool's notation names; the page only splits it, the core reads it.
function chosenOf(text) {
  const [basic = '', special = ''] = text.split('+');
  const numbers = (part) => new Set(part.split(/[\s,]+/).filter(Boolean).map(Number)
    .filter((n) => Number.isInteger(n) && n > 0));
  return { basic: numbers(basic), special: numbers(special) };
}

function notationOf(chosen) {
  const zone = (set) => [...set].sort((a, b) => a - b).map(twoDigits).join(' ');
  return chosen.basic.size || chosen.special.size
    ? `${zone(chosen.basic)} + ${zone(chosen.special)}` : '';
}

class WheelTab extends OwnTab {
  constructor(tab, controller) {
    super(tab, controller);
    this.view = new WheelView(this.panel);
    this.stopped = false;
    this.listen();
  }

  // The module has stopped: nothing it said stays on show, and nothing more is asked.
  stopWaiting() {
    super.stopWaiting();
    this.stopped = true;
    this.view.clear();
  }

  listen() {
    this.on('click', (event) => {
      if (event.target.closest('[data-wheel-action="random"]')) {
        this.pickPool();
        return;
      }
      const ball = event.target.closest('[data-wheel-ball]');
      if (!ball) {
        return;
      }
      const [zone, number] = ball.dataset.wheelBall.split('-');
      const chosen = chosenOf(this.texts[0]);
      const set = chosen[zone];
      if (!set.delete(Number(number))) {
        set.add(Number(number));
      }
      this.texts[0] = notationOf(chosen);
      this.compute();
    });
    this.on('change', (event) => {
      const key = event.target.closest('[data-wheel-input]')?.dataset.wheelInput;
      if (key === 'pool') {
        this.texts[0] = event.target.value;
        this.compute();
      } else if (key === 'guarantee') {
        this.texts[1] = event.target.value;
        this.compute();
      }
    });
  }

  // A pool at random, as betcalc pick draws one line of its shape.
  pickPool() {
    const { basic, special } = chosenOf(this.texts[0]);
    const shape = basic.size >= 6 && basic.size <= 20 && special.size >= 2
      ? `${basic.size}+${special.size}` : FIRST_SHAPE;
    const answer = this.controller.bridge.run(['--json', 'pick', '1', '--shape', shape]);
    if (answer.error || answer.status !== 0) {
      this.refuse(PAGE_FAULT_MESSAGE);
      return;
    }
    [this.texts[0]] = answer.answer.picks;
    this.compute();
  }

  run(pool, guarantee, ...command) {
    const { bridge, state } = this.controller;
    return bridge.run(['--json', ...state.rules.options(), ...command, 'wheel', pool,
      '--guarantee', guarantee]);
  }

  compute() {
    this.stale = false;
    if (this.stopped) {
      return;
    }
    const [pool] = this.texts;
    this.view.input('pool').value = pool;
    this.view.showBalls(chosenOf(pool));
    history.replaceState(null, '', this.controller.state.address());
    if (!pool.trim()) {
      this.view.showGuarantees([], '');
      this.refuse(NO_POOL_MESSAGE);
      return;
    }
    let answer = this.run(pool, this.texts[1] || FIRST_GUARANTEE);
    let values = answer.answer ?? {};
    // A guarantee the pool does not allow gives way to one it does.
    const allowed = values.guarantees ?? [];
    const guarantee = this.texts[1] || FIRST_GUARANTEE;
    if (!allowed.includes(guarantee) && allowed.length > 0) {
      this.texts[1] = allowed.includes(FIRST_GUARANTEE) ? FIRST_GUARANTEE : allowed[0];
      answer = this.run(pool, this.texts[1]);
      values = answer.answer ?? {};
      history.replaceState(null, '', this.controller.state.address());
    }
    this.view.showGuarantees(allowed, this.texts[1] || guarantee);
    if (answer.error || answer.status !== 0) {
      this.refuse(refusalText(answer, this.controller.draws));
      return;
    }
    const rules = this.controller.state.rules;
    const link = (form) => '#' + [rules.link(), form, values.slip].filter(Boolean)
      .map((part) => encodeURIComponent(part)).join('/');
    const fits = values.slip.length <= TEXT_LENGTHS.ticket;
    this.view.show(values, fits ? {
      ticket: link('ticket'), history: link('history'),
      mine: `#mine/${encodeURIComponent(values.slip)}`,
    } : null);
    // The lines first; what they win over every draw after the frame that shows them.
    const asked = this.texts.join('/');
    requestAnimationFrame(() => setTimeout(this.controller.guard(() => {
      if (this.stopped || this.texts.join('/') !== asked) {
        return;
      }
      const outcomes = this.run(pool, this.texts[1], 'outcomes');
      if (!outcomes.error && outcomes.status === 0) {
        this.view.showOutcomes(outcomes.answer);
      }
    })));
  }

  refuse(message) {
    this.view.clear();
    this.view.showMessage(message);
  }
}

export const wheelTab = {
  form: 'wheel',
  label: '旋转矩阵',
  title: '旋转矩阵（中p保t）',
  // The pool in the ticket notation and the guarantee P:T.
  groups: [{ fields: [{ name: 'pool', initial: '', maxLength: POOL_LENGTH },
                      { name: 'guarantee', initial: '', maxLength: 3 }] }],
  render: renderWheelTab,
  connect: (tab, controller) => new WheelTab(tab, controller),
};
