// The 我的 tab: the player's own tickets and the newer draws, both kept on the device, and a
// backup file of them. A draw added or removed changes the history every tab answers from, so
// the page shows all again; the tab itself is worked out only when it is on show, and in the
// worker: twenty tickets over the whole history take a phone seconds, which the page waits
// scrolling and answering taps; a newer change replaces the work under way.

import { endWork } from 'betquery/bridge.js';
import { DeviceStore } from 'betquery/device_store.js';
import { backupName, backupText, readBackup } from 'betquery/backup.js';
import { multipleRange } from 'betquery/rules.js';
import { MyTickets } from 'betquery/my_tickets.js';
import { NewerDraws } from 'betquery/newer_draws.js';
import { refusalText } from 'betquery/refusal_text.js';
import { readTextFile } from 'betquery/text_file.js';
import { UNDO_MS } from 'betquery/undo.js';
import { MineView, fieldOfColumn, renderMineTab } from 'betquery/mine_view.js';

// The forms' half-typed texts, which a reload keeps.
const TYPED_KEY = 'betquery.mine-typed';
// Said of what was done when the device would not keep it.
const NOT_KEPT = '未能保存在本机（本机存储已满或不允许保存），只在本页有效，关闭本页后不再保留';

const readTyped = (value) => ({
  value: value && typeof value === 'object' && !Array.isArray(value) ? value : {}, damaged: false,
});

class MineTab {
  constructor(tab, controller) {
    this.tab = tab;
    this.controller = controller;
    this.panel = document.querySelector(`[data-form="${tab.form}"]`);
    this.view = new MineView(this.panel);
    // Before any answer: every tab answers from the newer draws as well.
    this.draws = new NewerDraws(controller.bridge);
    this.tickets = new MyTickets((args) => this.run(args), multipleRange,
                                 (answer) => refusalText(answer, controller.draws));
    this.typed = new DeviceStore(TYPED_KEY, { empty: {}, read: readTyped });
    const typed = this.typed.value;
    this.view.setValues('ticket', typed.ticket);
    this.view.setValues('draw', typed.draw);
    this.carriedDraw = this.draw(this.draws.carried);
    // Shown on the next showing: what changed while the tab was hidden.
    this.stale = true;
    this.undo = new Map();
    this.lane = controller.bridge.lane();
    // Each ticket's results by what they were worked out from, the history and the ticket.
    this.worked = new Map();
    // What the worker is working out, if anything; counts the requests: only the latest is shown.
    this.asking = null;
    this.asked = 0;
    this.halted = false;
    this.listen();
  }

  run(args) {
    const answer = this.controller.bridge.run(args);
    return { ...answer, answer: answer.answer ?? {} };
  }

  // betcalc's draw, the latest when no number is given.
  draw(number) {
    const answer = this.run(['--json', 'draw', ...(number ? [number] : [])]);
    return answer.status === 0 ? answer.answer : null;
  }

  // Nothing here waits for a pause in the typing; the removals are final.
  stopWaiting() {
    this.undo.forEach(({ timer }) => clearTimeout(timer));
    this.undo.clear();
    this.halted = true;
    this.halt();
  }

  // The work under way, if any, is not wanted any more.
  halt() {
    if (this.asking !== null) {
      this.asking = null;
      this.asked += 1;
      this.lane.cancel();
      this.view.working(false);
    }
  }

  listen() {
    const on = (target, type, handler) => target.addEventListener(type, this.controller.guard(handler));
    on(this.panel, 'input', (event) => {
      if (event.target.closest('[data-mine-field]')) {
        this.keepTyped();
      }
    });
    on(this.panel, 'change', (event) => {
      if (event.target.closest('[data-mine-field]')) {
        this.keepTyped();
      } else if (event.target.closest('[data-mine-file]')) {
        this.readFile(event.target, 'draws', (file, text) => this.openFile(file, text));
      } else if (event.target.closest('[data-restore-file]')) {
        this.readFile(event.target, 'backup', (file, text) => this.restore(file, text));
      }
    });
    on(this.panel, 'submit', (event) => {
      // The page's own handler queries calculators.
      event.preventDefault();
      event.stopPropagation();
      if (event.target.dataset.mineForm === 'ticket') {
        this.keepTicket();
      } else {
        this.addDraw();
      }
    });
    on(this.panel, 'click', (event) => {
      const data = event.target.closest('[data-remove-draw], [data-remove-ticket], [data-undo], [data-keep-readable], ' +
                                        '[data-backup]')?.dataset ?? {};
      if ('removeDraw' in data) {
        this.removeDraw(data.removeDraw);
      } else if ('removeTicket' in data) {
        this.removeTicket(data.removeTicket);
      } else if ('undo' in data) {
        this.undoLast(data.undo);
      } else if ('keepReadable' in data) {
        this.keepReadable(data.keepReadable);
      } else if ('backup' in data) {
        this.writeBackup();
      }
    });
    // Another tab's change shows here as it is made.
    this.tickets.onChange(({ elsewhere }) => elsewhere && this.show());
    this.draws.onChange(({ elsewhere }) => elsewhere && this.historyChanged());
  }

  keepTyped() {
    this.typed.change(() => ({ ticket: this.view.values('ticket'), draw: this.view.values('draw') }));
  }

  // A done message reads as done; one the device did not keep reads as the refusal it is.
  said(section, kept, done, notKept, undo = null) {
    this.view.showMessage(section, kept ? done : notKept, null, kept, undo && undo.label);
    this.offerUndo(section, undo);
  }

  offerUndo(section, undo) {
    clearTimeout(this.undo.get(section)?.timer);
    this.undo.delete(section);
    if (undo) {
      const timer = setTimeout(() => {
        this.undo.delete(section);
        this.view.endUndo(section);
      }, UNDO_MS);
      this.undo.set(section, { ...undo, timer });
    }
  }

  undoLast(section) {
    const undo = this.undo.get(section);
    this.offerUndo(section, null);
    undo?.action();
  }

  keepTicket() {
    const added = this.tickets.add(this.view.values('ticket'), (text) => this.controller.draws.numberOf(text));
    if (!added.ticket) {
      this.view.showMessage('tickets', added.message, added.field);
      return;
    }
    this.view.setValues('ticket', {});
    this.keepTyped();
    this.said('tickets', added.kept, `已保存“${added.ticket.name}”`, `“${added.ticket.name}”${NOT_KEPT}`);
    this.show();
  }

  removeTicket(id) {
    const removed = this.tickets.remove(id);
    if (!removed.ticket) {
      return;
    }
    const { name } = removed.ticket;
    this.said('tickets', removed.kept, `已删除“${name}”`,
              `删除“${name}”未能保存在本机，重新载入本页后它还会出现`, {
                label: `恢复“${name}”`,
                action: () => {
                  const { kept } = this.tickets.restore(removed);
                  this.said('tickets', kept, `已恢复“${name}”`, `“${name}”${NOT_KEPT}`);
                  this.show();
                },
              });
    this.show();
    this.panel.querySelector('#mine-ticket-name').focus();
  }

  addDraw() {
    const added = this.draws.add(this.view.values('draw'));
    if (!added.draw) {
      this.view.showMessage('draws', added.message, fieldOfColumn(added.column));
      return;
    }
    this.view.setValues('draw', {});
    this.keepTyped();
    this.said('draws', added.kept, added.completing ? `已补全第${added.draw}期` : `已加入第${added.draw}期`,
              added.completing ? `第${added.draw}期的补全${NOT_KEPT}` : `第${added.draw}期${NOT_KEPT}`);
    this.historyChanged();
  }

  removeDraw(draw) {
    const { removed, kept } = this.draws.removeFrom(draw);
    if (removed.length === 0) {
      return;
    }
    const what = Number(draw) <= Number(this.draws.carried) ? `第${draw}期的补全`
      : removed.length > 1 ? `第${draw}期及之后的${removed.length - 1}期` : `第${draw}期`;
    this.said('draws', kept, `已删除${what}`, `删除${what}未能保存在本机，重新载入本页后还会出现`, {
      label: `恢复${what}`,
      action: () => {
        const back = this.draws.merge(removed);
        if (back.message) {
          this.view.showMessage('draws', `无法恢复${what}：${back.message}`);
          return;
        }
        this.said('draws', back.kept, `已恢复${what}`, `${what}${NOT_KEPT}`);
        this.historyChanged();
      },
    });
    this.historyChanged();
    this.panel.querySelector('#mine-draw-draw').focus();
  }

  // Reads the file the box was given, unless it is far larger than any the tab reads.
  async readFile(input, section, read) {
    const file = input.files?.[0];
    if (!file) {
      return;
    }
    input.value = '';
    const { text, message } = await readTextFile(file, section === 'draws' ? '开奖文件' : '备份文件');
    if (message) {
      this.view.showMessage(section, message);
      return;
    }
    this.controller.guard(() => read(file, text))();
  }

  openFile(file, text) {
    const read = this.draws.openFile(text);
    if (read.message) {
      this.view.showMessage('draws', read.line ? `文件${file.name}第${read.line}行：${read.message}`
        : `文件${file.name}${read.message}，未作改动`);
      return;
    }
    if (read.added === 0) {
      this.view.showMessage('draws', `文件${file.name}中没有比本页更新的开奖`, null, true);
      return;
    }
    this.said('draws', read.kept, `已从文件${file.name}加入${read.added}期`,
              `从文件${file.name}加入的${read.added}期${NOT_KEPT}`);
    this.historyChanged();
  }

  writeBackup() {
    const text = backupText(this.tickets.list, this.draws.header, this.draws.rows);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([text], { type: 'application/json' }));
    link.download = backupName();
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href));
    this.view.showMessage('backup', `已写出备份：彩票${this.tickets.list.length}张，新开奖${this.draws.rows.length}期`,
                          null, true);
  }

  // Merges a backup with what is here: the draws first, since a backup that does not fit the
  // history changes nothing.
  restore(file, text) {
    const backup = readBackup(text, this.draws.header);
    const draws = backup.message ? backup : this.draws.merge(backup.rows);
    if (draws.message) {
      this.view.showMessage('backup', `无法从文件${file.name}恢复：${draws.message}。未作改动`);
      return;
    }
    const tickets = this.tickets.merge(backup.tickets);
    const what = `彩票${tickets.added}张、新开奖${draws.added}期`;
    this.said('backup', draws.kept && tickets.kept, `已从文件${file.name}恢复${what}`, `恢复的${what}${NOT_KEPT}`);
    this.historyChanged();
  }

  // What could be read of a damaged value becomes what the device keeps; the damaged value
  // stays where it was set aside.
  keepReadable(section) {
    const store = section === 'tickets' ? this.tickets.store : this.draws.store;
    store.change((value) => value);
    this.show();
  }

  // Every tab answers from the history as it is now, the expected returns included.
  historyChanged() {
    this.controller.outcomeCache.clear();
    this.controller.showAll();
  }

  // Hidden, the tab works and draws nothing: it does so when it comes on show again.
  tabShown(form) {
    if (form !== this.tab.form && (this.asking !== null || this.view.drawing)) {
      this.halt();
      this.view.stopDrawing();
      this.stale = true;
    } else if (form === this.tab.form && this.stale) {
      this.show();
    }
  }

  show() {
    if (this.controller.state.form !== this.tab.form) {
      this.halt();
      this.stale = true;
      return;
    }
    this.stale = false;
    const linked = this.controller.state.takeTicketForMine();
    if (linked !== null) {
      this.view.setValues('ticket', { ...this.view.values('ticket'), ticket: linked });
      this.keepTyped();
    }
    const latest = this.draw();
    const carried = this.carriedDraw;
    this.view.showCarried(carried
      ? `本页的开奖数据到第${carried.draw}期（${carried.date}）为止，可加入之后各期的开奖；` +
        '已有的一期若奖金未公布，填期号和已公布的奖金即可补全。'
      : '');
    const keptDraws = this.draws.keptDraws();
    this.showNotice('draws', '新开奖', '期', this.draws.store, keptDraws.size);
    if (this.draws.keptFault) {
      this.view.showMessage('draws',
        `保存在本机的新开奖与本页的开奖数据不符：${this.draws.keptFault}。请删除后重新加入。`);
    }
    this.view.showDraws(this.draws.draws, this.draws.completed, (draw) => !keptDraws.has(draw));
    this.showNotice('tickets', '彩票', '张', this.tickets.store, this.tickets.keptIds().size);
    this.showTickets(latest?.draw ?? '');
  }

  // The cards at once, each with its results if they are worked out for this history; the
  // worker works out the others one after another, each card shown as it is done, unless it is
  // at them already.
  async showTickets(latest) {
    const generation = this.controller.bridge.drawsGeneration();
    const keyOf = (ticket) => JSON.stringify([generation, latest, ticket]);
    const keys = this.tickets.list.map(keyOf);
    this.worked = new Map(keys.filter((key) => this.worked.has(key)).map((key) => [key, this.worked.get(key)]));
    // Whether the device keeps it is read anew for each card, since it may change meanwhile.
    const card = (ticket, keptIds = this.tickets.keptIds()) => ({
      ticket, results: this.worked.get(keyOf(ticket)) ?? null, onlyHere: !keptIds.has(ticket.id),
    });
    const keptIds = this.tickets.keptIds();
    this.view.showTickets(this.tickets.list.map((ticket) => card(ticket, keptIds)));
    const missing = this.tickets.list.filter((ticket) => !this.worked.has(keyOf(ticket)));
    if (this.asking && missing.every((ticket) => this.asking.has(keyOf(ticket)))) {
      return;
    }
    this.halt();
    if (missing.length === 0) {
      return;
    }
    this.asking = new Set(missing.map(keyOf));
    const asked = ++this.asked;
    const current = () => !this.halted && asked === this.asked;
    const runAll = (runs, progress) => this.lane.runAll(runs, progress);
    this.view.working(true, 0);
    try {
      for (const [i, ticket] of missing.entries()) {
        const results = await this.tickets.results(ticket, latest, runAll,
          (done) => current() && this.view.working(true, (i + done) / missing.length));
        if (!current()) {
          return;
        }
        this.worked.set(keyOf(ticket), results);
        this.view.showTicket(card(ticket));
        this.view.working(true, (i + 1) / missing.length);
      }
      this.asking = null;
      this.view.working(false);
    } catch (error) {
      endWork(error, current, () => this.controller.stop());
    }
  }

  // Says that what the device held could not all be read, where it was set aside and what of
  // it reads; nothing is written over it until the player keeps what reads.
  showNotice(section, kind, unit, store, readable) {
    const damage = store.damage;
    if (!damage) {
      this.view.showNotice(section, '', '');
    } else if (damage.key) {
      this.view.showNotice(section,
        `保存的${kind}无法读取，原内容已原样另存在本机（${damage.key}），不会被覆盖。` +
        (readable ? `能读出的${readable}${unit}列在下面。` : `其中没有能读出的${kind}。`),
        readable ? `保留能读出的${readable}${unit}` : '不再提示');
    } else {
      this.view.showNotice(section,
        `保存的${kind}无法读取，本机也无法另存原内容，因此不会改写它；能读出的${readable}${unit}列在下面，` +
        '这里的改动只在本页有效。', '');
    }
  }
}

export const mineTab = {
  form: 'mine',
  label: '我的',
  title: '我的彩票与新开奖',
  groups: [],
  // Each kept ticket holds its own 追加 and 倍投; draws are priced by their own rules.
  readsRules: false,
  render: renderMineTab,
  connect: (tab, controller) => new MineTab(tab, controller),
};
