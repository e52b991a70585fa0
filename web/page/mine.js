// The 我的 tab: the player's own tickets and the newer draws, both kept on the device. A draw
// added or removed changes the history every tab answers from, so the page shows all again.

import { keep, kept } from 'betquery/device_store.js';
import { multipleRange } from 'betquery/rules.js';
import { MyTickets } from 'betquery/my_tickets.js';
import { NewerDraws } from 'betquery/newer_draws.js';
import { readTextFile } from 'betquery/text_file.js';
import { MineView, fieldOfColumn, renderMineTab } from 'betquery/mine_view.js';

// The forms' half-typed texts, which a reload keeps.
const TYPED_KEY = 'betquery.mine-typed';
// Said after what was done when the device would not keep it.
const NOT_KEPT = '（本机无法保存，关闭本页后不再保留）';

class MineTab {
  constructor(tab, controller) {
    this.tab = tab;
    this.controller = controller;
    this.panel = document.querySelector(`[data-form="${tab.form}"]`);
    this.view = new MineView(this.panel);
    // Before any answer: every tab answers from the newer draws as well.
    this.draws = new NewerDraws(controller.bridge);
    this.tickets = new MyTickets((args) => this.run(args), multipleRange);
    const typed = kept(TYPED_KEY, {});
    this.view.setValues('ticket', typed.ticket);
    this.view.setValues('draw', typed.draw);
    this.carriedDraw = this.draw(this.draws.carried);
    this.listen();
  }

  run(args) {
    const answer = this.controller.bridge.run(args);
    return { status: answer.status, answer: answer.answer ?? {} };
  }

  // betcalc's draw, the latest when no number is given.
  draw(number) {
    const answer = this.run(['--json', 'draw', ...(number ? [number] : [])]);
    return answer.status === 0 ? answer.answer : null;
  }

  // Nothing here waits for a pause in the typing.
  stopWaiting() {}

  listen() {
    const on = (type, handler) => this.panel.addEventListener(type, this.controller.guard(handler));
    on('input', (event) => {
      if (event.target.closest('[data-mine-field]')) {
        this.keepTyped();
      }
    });
    on('change', (event) => {
      if (event.target.closest('[data-mine-field]')) {
        this.keepTyped();
      } else if (event.target.closest('[data-mine-file]')) {
        this.openFile(event.target);
      }
    });
    on('submit', (event) => {
      // The page's own handler queries calculators.
      event.preventDefault();
      event.stopPropagation();
      if (event.target.dataset.mineForm === 'ticket') {
        this.keepTicket();
      } else {
        this.addDraw();
      }
    });
    on('click', (event) => {
      const draw = event.target.closest('[data-remove-draw]');
      const ticket = event.target.closest('[data-remove-ticket]');
      if (draw) {
        this.draws.removeFrom(Number(draw.dataset.removeDraw));
        this.view.showMessage('draws', '');
        this.historyChanged();
        this.panel.querySelector('#mine-draw-draw').focus();
      } else if (ticket) {
        this.tickets.remove(Number(ticket.dataset.removeTicket));
        this.view.showMessage('tickets', '');
        this.show();
        this.panel.querySelector('#mine-ticket-name').focus();
      }
    });
  }

  keepTyped() {
    keep(TYPED_KEY, { ticket: this.view.values('ticket'), draw: this.view.values('draw') });
  }

  keepTicket() {
    const added = this.tickets.add(this.view.values('ticket'));
    if (!added.ok) {
      this.view.showMessage('tickets', added.message, added.field);
      return;
    }
    const ticket = this.tickets.list.at(-1);
    this.view.setValues('ticket', {});
    this.keepTyped();
    this.view.showMessage('tickets', `已保存“${ticket.name}”${this.tickets.saved ? '' : NOT_KEPT}`,
                          null, true);
    this.show();
  }

  addDraw() {
    const values = this.view.values('draw');
    const added = this.draws.add(values);
    if (!added.ok) {
      this.view.showMessage('draws', added.message, fieldOfColumn(added.column));
      return;
    }
    this.view.setValues('draw', {});
    this.keepTyped();
    this.view.showMessage('draws',
      `已加入第${this.draws.draws.at(-1).draw}期${this.draws.saved ? '' : NOT_KEPT}`, null, true);
    this.historyChanged();
  }

  async openFile(input) {
    const file = input.files?.[0];
    if (!file) {
      return;
    }
    input.value = '';
    const { text, message } = await readTextFile(file, '开奖文件');
    if (message) {
      this.view.showMessage('draws', message);
      return;
    }
    this.controller.guard(() => {
      const read = this.draws.openFile(text);
      if (read.message) {
        this.view.showMessage('draws', `文件${file.name}第${read.line}行：${read.message}`);
        return;
      }
      this.view.showMessage('draws', read.added === 0 ? `文件${file.name}中没有比本页更新的开奖`
        : `已从文件${file.name}加入${read.added}期${this.draws.saved ? '' : NOT_KEPT}`, null, true);
      this.historyChanged();
    })();
  }

  // Every tab answers from the history as it is now, the expected returns included.
  historyChanged() {
    this.controller.outcomeCache.clear();
    this.controller.showAll();
  }

  show() {
    const latest = this.draw();
    const carried = this.carriedDraw;
    this.view.showCarried(carried
      ? `本页的开奖数据到第${carried.draw}期（${carried.date}）为止，可加入之后各期的开奖。`
      : '');
    if (this.draws.keptFault) {
      this.view.showMessage('draws',
        `保存在本机的新开奖与本页的开奖数据不符：${this.draws.keptFault}。请删除后重新加入。`);
    }
    this.view.showDraws(this.draws.draws);
    this.view.showTickets(this.tickets.list.map((ticket) => ({
      ticket, results: this.tickets.results(ticket, latest?.draw ?? ''),
    })));
  }
}

export const mineTab = {
  form: 'mine',
  label: '我的',
  title: '我的彩票与新开奖',
  groups: [],
  render: renderMineTab,
  connect: (tab, controller) => new MineTab(tab, controller),
};
