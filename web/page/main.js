// The controller: reads the player's typing, taps and keys, asks the WebAssembly side, and
// has the view show the answer and the address follow it.

import { connect, ModuleStopped } from 'betquery/bridge.js';
import { PAUSE_MS, tabs, inputFields, useCompoundCells } from 'betquery/forms.js';
import { PageState } from 'betquery/state.js';
import { PAGE_FAULT_MESSAGE, PageView } from 'betquery/view.js';
import { rememberedRules, rememberRules, Rules, useRules } from 'betquery/rules.js';
import { RulesBar } from 'betquery/rules_bar.js';
import { keepForOffline } from 'betquery/offline.js';
import { DrawList } from 'betquery/draw_list.js';
import { DataLine } from 'betquery/data_line.js';
import { watchWideTables } from 'betquery/wide_tables.js';
import { addShareButtons } from 'betquery/share.js';

class Controller {
  constructor(bridge) {
    this.bridge = bridge;
    const rules = bridge.rules();
    useRules(rules);
    useCompoundCells(rules.compound_cells);
    this.state = new PageState();
    const ranges = new Map(bridge.forms().map((form) => [
      form.form, new Map(form.fields.map((field) => [field.name, field]))]));
    this.ranges = ranges;
    this.view = new PageView(tabs, ranges);
    this.bar = new RulesBar(document.querySelector('nav.tabs'),
                            this.guard((chosen) => this.chooseRules(chosen)));
    this.timers = new Map();
    this.landing = false;
    // The tool each group showed last, which tapping the group brings back.
    this.lastTool = new Map();
    this.outcomeCache = new Map();
    this.draws = new DrawList(bridge);
    this.dataLine = new DataLine(bridge, this.draws);
    // Rules a tab shows in place of the player's: a draw's own, or each draw's.
    this.fixed = new Map();
    // Tabs that are not calculators run themselves; the page tells them when to show again.
    this.ownTabs = tabs.filter((tab) => tab.connect).map((tab) => tab.connect(tab, this));
  }

  // A link brings its own rules (none: the windows'); without one the page starts on the rules
  // chosen last, or on those the next draw is expected under, its pool tier the last known.
  start() {
    if (!this.state.readAddress(location.hash)) {
      const next = this.dataLine.next;
      this.state.rules = rememberedRules() ??
        new Rules({ edition: next.rules, high: next.pool_high === true });
    }
    this.bar.show(this.state.rules);
    this.guard(() => this.showAll(true))();
    history.replaceState(null, '', this.state.address());
    this.listen();
    watchWideTables(document.querySelector('[data-forms]'));
    addShareButtons(document.querySelector('[data-forms]'));
  }

  // On opening, the results on show are painted first; their outcomes, the hidden calculators
  // and the other tabs follow.
  showAll(opening = false) {
    this.view.addOn = this.state.rules.addOn;
    const calculators = tabs.filter((each) => !each.render);
    const shown = calculators.filter((tab) => tab.form === this.state.form);
    const ownShown = this.ownTabs.filter((own) => own.tab.form === this.state.form);
    const fill = (list, withOutcomes) => list.forEach((tab) => {
      this.view.setTexts(tab, this.state.texts.get(tab.form));
      this.query(tab, true, withOutcomes);
    });
    const rest = () => {
      fill(calculators.filter((tab) => !shown.includes(tab) || opening), true);
      this.ownTabs.forEach((own) =>
        (opening && ownShown.includes(own) ? own.showOutcomes?.() : own.show()));
    };
    fill(shown, !opening);
    if (opening) {
      ownShown.forEach((own) => own.show({ withOutcomes: false }));
      this.showTab();
      // After the frame that paints them; the page is busy until then.
      const main = document.querySelector('[data-forms]');
      main.setAttribute('aria-busy', 'true');
      requestAnimationFrame(() => setTimeout(() => {
        main.removeAttribute('aria-busy');
        this.guard(rest)();
      }));
    } else {
      rest();
      this.showTab();
    }
  }

  showTab() {
    this.view.showTab(this.state.tab);
    this.dataLine.show(this.state.form);
    this.lastTool.set(this.view.groupOf(this.state.form).id, this.state.form);
    this.bar.fix(this.fixed.get(this.state.form) ?? null);
    this.bar.showFor(this.state.tab);
    this.ownTabs.forEach((own) => own.tabShown?.(this.state.form));
  }

  // A tab's results are priced by these rules (null: the player's), which the bar then shows
  // without a choice while the tab is on show.
  fixRules(form, rules) {
    this.fixed.set(form, rules);
    if (form === this.state.form) {
      this.bar.fix(rules);
    }
  }

  // The handler, which stops the page's results when the module has stopped.
  guard(handler) {
    return (...args) => {
      try {
        return handler(...args);
      } catch (error) {
        if (!(error instanceof ModuleStopped)) {
          throw error;
        }
        this.stop();
        return undefined;
      }
    };
  }

  // After a trap or an abort nothing the module said can be shown, and nothing more is asked.
  stop() {
    this.timers.forEach((timer) => clearTimeout(timer));
    this.timers.clear();
    this.ownTabs.forEach((own) => own.stopWaiting());
    this.view.showStopped();
  }

  listen() {
    const main = document.querySelector('[data-forms]');
    const on = (target, type, handler) => target.addEventListener(type, this.guard(handler));
    on(main, 'input', (event) => {
      const input = event.target.closest('input[data-field]');
      if (input) {
        this.typed(input, false);
      }
    });
    on(main, 'focusout', (event) => {
      const input = event.target.closest('input[data-field]');
      if (input && this.timers.has(this.tabOf(input).form)) {
        this.typed(input, true);
      }
    });
    on(main, 'submit', (event) => {
      event.preventDefault();
      // A tab that is no calculator answers its own form.
      const tab = this.tabOf(event.target);
      if (!tab.render) {
        this.query(tab, true);
      }
    });
    on(main, 'click', (event) => {
      const step = event.target.closest('button[data-step]');
      if (step) {
        this.step(document.getElementById(step.getAttribute('aria-controls')),
                  Number(step.dataset.step));
      }
    });
    const tabList = document.querySelector('[data-tabs]');
    on(tabList, 'click', (event) => {
      const button = event.target.closest('[data-tab]');
      if (button) {
        this.switchTo(button.dataset.tab);
      }
    });
    on(tabList, 'keydown', (event) => this.tabKey(event));
    on(document.querySelector('[data-groups]'), 'click', (event) => {
      const button = event.target.closest('[data-group]');
      if (button) {
        this.switchTo(this.lastTool.get(button.dataset.group) ??
                      this.view.groups.find((group) => group.id === button.dataset.group).forms[0]);
      }
    });
    // A link followed inside the page (a winning draw in 历史) lands on the answer it names.
    on(main, 'click', (event) => {
      if (event.target.closest('a[href^="#"]')) {
        this.landing = true;
      }
    });
    on(window, 'popstate', () => this.followAddress());
    on(window, 'hashchange', () => this.followAddress());
  }

  tabOf(node) {
    const form = node.closest('[data-form]').dataset.form;
    return tabs.find((tab) => tab.form === form);
  }

  typed(input, now) {
    const tab = this.tabOf(input);
    const index = inputFields(tab).findIndex((field) => field.name === input.dataset.field);
    this.state.texts.get(tab.form)[index] = input.value;
    this.query(tab, now);
    history.replaceState(null, '', this.state.address());
  }

  // The stepper starts from the box's value, or from its range when the box cannot be read.
  // The exchange reads the box alone: every other box holds the lowest value of its own range.
  step(input, delta) {
    const tab = this.tabOf(input);
    const ranges = this.ranges.get(tab.form);
    const range = ranges.get(input.dataset.field);
    const read = this.bridge.exchange(tab.form, inputFields(tab).map((field) =>
      field.name === input.dataset.field ? input.value : String(ranges.get(field.name).min)));
    const index = inputFields(tab).findIndex((field) => field.name === input.dataset.field);
    const current = read.arguments ? Number(read.arguments[index]) : NaN;
    const next = Number.isNaN(current) ? (delta > 0 ? range.min : range.max)
                                       : Math.min(range.max, Math.max(range.min, current + delta));
    input.value = String(next);
    this.typed(input, true);
  }

  switchTo(form) {
    if (form === this.state.form) {
      return;
    }
    this.state.form = form;
    // The new tool's entry first: a tool that writes its address as it shows writes it there,
    // not over the entry of the tool before, which Back returns to.
    history.pushState(null, '', this.state.address());
    this.showTab();
    document.getElementById(`tab-${form}`).focus();
  }

  tabKey(event) {
    const keys = { ArrowRight: 1, ArrowLeft: -1, Home: -Infinity, End: Infinity };
    if (!(event.key in keys)) {
      return;
    }
    event.preventDefault();
    // The keys move among the tools of the group on show.
    const forms = this.view.groupOf(this.state.form).forms;
    const at = forms.indexOf(this.state.form);
    const move = keys[event.key];
    const next = Number.isFinite(move) ? (at + move + forms.length) % forms.length
                                       : (move < 0 ? 0 : forms.length - 1);
    this.switchTo(forms[next]);
  }

  followAddress() {
    if (location.hash !== this.state.address() && this.state.readAddress(location.hash)) {
      this.bar.show(this.state.rules);
      this.showAll();
    }
    if (this.landing) {
      this.landing = false;
      this.land();
    }
  }

  // The prize in view and focused, or the answer where there is none, rather than whatever
  // part of the new tool lies where the page was scrolled to.
  land() {
    const answer = document.querySelector(`[data-form="${this.state.form}"] .answer`);
    const target = answer?.querySelector('[data-field="prize_yuan"]')?.closest('.result') ?? answer;
    if (target) {
      target.tabIndex = -1;
      target.focus({ preventScroll: true });
      target.scrollIntoView({ block: 'center' });
    }
  }

  chooseRules(rules) {
    this.state.rules = rules;
    rememberRules(rules);
    this.bar.show(rules);
    this.showAll();
    history.replaceState(null, '', this.state.address());
  }

  // Shows the results of the boxes as they read now, and the bet's outcomes unless told not
  // to. A refusal waits for a pause in the typing unless `now` (Enter, 查询, leaving the box, a
  // stepper, a link).
  query(tab, now, withOutcomes = true) {
    clearTimeout(this.timers.get(tab.form));
    this.timers.delete(tab.form);
    const texts = this.state.texts.get(tab.form);
    const read = this.bridge.exchange(tab.form, texts);
    // The address keeps the boxes as betcalc reads them: full-width digits made plain.
    read.arguments?.forEach((argument, i) => { texts[i] = argument; });
    const answer = read.arguments &&
      this.bridge.run(['--json', ...this.state.options, tab.form, ...read.arguments]);
    if (read.error || answer?.error) {
      this.refuse(tab, PAGE_FAULT_MESSAGE, null);
      return;
    }
    const report = answer && (answer.answer ?? {});
    const refusal = read.message ?? (answer.status === 0 ? null : report.error ?? answer.err);
    if (refusal !== null) {
      if (now) {
        this.refuse(tab, refusal, read.field);
      } else {
        this.view.setPending(tab.form, true);
        this.timers.set(tab.form, setTimeout(() => {
          this.timers.delete(tab.form);
          this.refuse(tab, refusal, read.field);
        }, PAUSE_MS));
      }
      return;
    }
    this.view.setPending(tab.form, false);
    this.view.showMessage(tab.form, '', null);
    const betType = tab.betType ? read.arguments.slice(0, tab.betType.length).join(' + ') : '';
    this.view.showResults(tab, report, betType);
    this.view.showPricedBy(tab.form, this.state.rules.describe());
    if (withOutcomes) {
      this.view.showOutcomes(tab.form, this.outcomes(tab, read.arguments.slice(0, tab.betArguments)));
    }
  }

  refuse(tab, message, field) {
    this.view.setPending(tab.form, false);
    this.view.showMessage(tab.form, message, field);
    this.view.showResults(tab, null, '');
    this.view.showPricedBy(tab.form, '');
    this.view.showOutcomes(tab.form, null);
  }

  // Every outcome of the bet part, from `betcalc outcomes`; kept per bet, since typing the
  // hits does not change it.
  outcomes(tab, bet, options = this.state.options) {
    const key = [...options, tab.form, ...bet].join(' ');
    if (!this.outcomeCache.has(key)) {
      const answer = this.bridge.run(['--json', ...options, 'outcomes', tab.form, ...bet]);
      const list = answer.answer;
      let shown = null;
      if (answer.status === 0 && list?.outcomes) {
        shown = {
          rows: list.outcomes.map((outcome) => ({
            hits: outcome.hit_type ?? tab.hitsText(outcome.hits),
            odds: outcome.odds,
            prize: outcome.prize,
          })),
          anyPrize: list.winning_odds,
          expected: list.expected_yuan === undefined ? null : {
            yuan: list.expected_yuan, rate: list.return_rate, from: list.estimated_from,
          },
        };
      } else if (answer.status === 1 && list?.error) {
        shown = { message: list.error };
      }
      this.outcomeCache.set(key, shown);
    }
    return this.outcomeCache.get(key);
  }
}

// The page shows itself once its first results are in, or, in a browser that cannot run its
// WebAssembly, with a word to the player in place of the calculators.
connect().then((bridge) => new Controller(bridge).start(), (error) => {
  console.error(error);
  document.querySelector('[data-loading]').textContent = '本页无法在此浏览器中启动，请换用较新的浏览器。';
}).finally(() => {
  document.documentElement.classList.remove('starting');
  keepForOffline();
});
