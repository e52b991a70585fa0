// The tickets a player keeps on the device: a name, the numbers (one line or a slip of
// several), the draws bought for, 追加 and 倍投. Each is played over those of its draws the
// history holds by one `betcalc history` run, and its winning draws are answered by `betcalc
// ticket TICKET DRAW`, so that a newer draw added to the history answers them all at once.

import { DeviceStore } from 'betquery/device_store.js';
import { multipleMessage } from 'betquery/refusal_text.js';

const STORAGE_KEY = 'betquery.my-tickets';

const isDraw = (text) => typeof text === 'string' && /^\d{5}$/.test(text);

// A stored entry as a ticket, or null when it does not read as one: nothing unreadable is
// priced. Entries kept before tickets had an id get one from what they hold.
export function ticketOf(entry) {
  if (!entry || typeof entry !== 'object' || typeof entry.ticket !== 'string' ||
      typeof entry.name !== 'string' || !isDraw(entry.from) || !isDraw(entry.to) ||
      !['boolean', 'undefined'].includes(typeof entry.addOn) ||
      !(entry.multiple === undefined || Number.isInteger(entry.multiple))) {
    return null;
  }
  const { name, ticket, from, to, addOn = false, multiple = 1 } = entry;
  const id = typeof entry.id === 'string' ? entry.id : JSON.stringify([name, ticket, from, to, addOn, multiple]);
  return { id, name, ticket, from, to, addOn, multiple };
}

function readTickets(list) {
  if (!Array.isArray(list)) {
    return { value: [], damaged: true };
  }
  const tickets = list.map(ticketOf);
  return { value: tickets.filter(Boolean), damaged: tickets.includes(null) };
}

// Of a text that is no JSON, the entries that still read on their own.
function salvageTickets(text) {
  return (text.match(/\{[^{}]*\}/g) ?? []).map((part) => {
    try {
      return ticketOf(JSON.parse(part));
    } catch {
      return null;
    }
  }).filter(Boolean);
}

const newId = () => `${Date.now().toString(36)}-${Math.random().toString(36).slice(2, 10)}`;

// The lines of a slip that won at a draw, as betcalc history names them (第3行 2+2), or the one
// line's hit type.
function hitOf(win, answer) {
  return win.lines ? win.lines.map(({ line, hit_type: hit }) => `第${line}行 ${hit}`).join('；') : answer.hit_type;
}

export class MyTickets {
  // `run` is betcalc: run(args) → the bridge's answer; `word(answer)` says its refusal in the
  // page's words.
  constructor(run, multipleRange, word) {
    this.run = run;
    this.multipleRange = multipleRange;
    this.word = word;
    this.store = new DeviceStore(STORAGE_KEY, { empty: [], read: readTickets, salvage: salvageTickets });
  }

  get list() {
    return this.store.value;
  }

  // The tickets the device holds, by id: those missing are only in this tab's memory.
  keptIds() {
    return new Set(this.store.kept.map((ticket) => ticket.id));
  }

  options(ticket) {
    return [...(ticket.addOn ? ['--addon'] : []),
            ...(ticket.multiple !== 1 ? ['--multiple', String(ticket.multiple)] : [])];
  }

  // Checks the form's values and keeps the ticket: {ticket, kept} or {message, field}. The draw
  // numbers are read by `readDraw` (text → five digits or null).
  add(values, readDraw) {
    const text = (name) => String(values[name] ?? '').trim();
    const ticket = {
      id: newId(),
      name: text('name'),
      ticket: text('ticket'),
      addOn: Boolean(values.addOn),
      multiple: Number(text('multiple') || '1'),
    };
    if (!ticket.ticket) {
      return { message: '请填写投注号码', field: 'ticket' };
    }
    const read = this.run(['--json', 'ticket', ticket.ticket]);
    if (read.status !== 0) {
      return { message: this.word(read), field: 'ticket' };
    }
    const from = readDraw(text('from'));
    const to = readDraw(text('to') || text('from'));
    if (!from) {
      return { message: '起始期号须为五位期号（如26090）', field: 'from' };
    }
    if (!to) {
      return { message: '结束期号须为五位期号（如26094）', field: 'to' };
    }
    if (Number(to) < Number(from) || Number(to.slice(0, 2)) > Number(from.slice(0, 2)) + 1) {
      return { message: '结束期号须在起始期号之后，且至多跨一年', field: 'to' };
    }
    const { min, max } = this.multipleRange;
    if (!Number.isInteger(ticket.multiple) || ticket.multiple < min || ticket.multiple > max) {
      return { message: multipleMessage(), field: 'multiple' };
    }
    // A slip is kept as betcalc writes it, line after line.
    ticket.ticket = read.answer.lines ? read.answer.lines.map((line) => line.ticket).join('; ')
      : read.answer.ticket;
    ticket.from = from;
    ticket.to = to;
    const { kept } = this.store.change((list) => {
      ticket.name ||= `第${list.length + 1}张`;
      return [...list, ticket];
    });
    return { ticket, kept };
  }

  // Takes the ticket out: {kept, at} with its place, for putting it back.
  remove(id) {
    let at = -1;
    let removed = null;
    const { kept } = this.store.change((list) => {
      at = list.findIndex((ticket) => ticket.id === id);
      if (at < 0) {
        return undefined;
      }
      removed = list[at];
      return list.filter((_, i) => i !== at);
    });
    return { kept, at, ticket: removed };
  }

  // Puts a removed ticket back where it was, unless another tab brought it back already.
  restore({ ticket, at }) {
    return this.store.change((list) => (list.some((each) => each.id === ticket.id) ? undefined
      : [...list.slice(0, at), ticket, ...list.slice(at)]));
  }

  // Adds tickets of a backup that the device does not hold yet; the count added.
  merge(tickets) {
    let added = 0;
    const result = this.store.change((list) => {
      const ids = new Set(list.map((ticket) => ticket.id));
      const fresh = tickets.filter((ticket) => !ids.has(ticket.id));
      added = fresh.length;
      return added ? [...list, ...fresh] : undefined;
    });
    return { ...result, added };
  }

  // The ticket over the draws of its range that the history holds, `latest` being its last,
  // worked out by `runAll(runs, progress(done, total))`, betcalc's answers as a promise, with
  // `progress(done)` from 0 to 1: {wins: [the answer of betcalc ticket at each winning draw],
  // totals: betcalc history, waiting: the first draw not yet drawn or null} or {error: the
  // core's refusal}.
  async results(ticket, latest, runAll, progress = () => {}) {
    const last = Number(latest);
    const next = String(last + 1).padStart(5, '0');
    if (Number(ticket.from) > last) {
      return { wins: [], totals: null, waiting: ticket.from };
    }
    const to = Number(ticket.to) > last ? latest : ticket.to;
    const [history] = await runAll([['--json', ...this.options(ticket), 'history', ticket.ticket,
                                     '--from', ticket.from, '--to', to]]);
    if (history.status !== 0) {
      return { error: this.word(history) };
    }
    progress(0.5);
    const { wins } = history.answer;
    const atDraws = wins.length === 0 ? [] : await runAll(wins.map((win) =>
      ['--json', ...this.options(ticket), 'ticket', ticket.ticket, win.draw]),
      (done, total) => progress(0.5 + done / total / 2));
    return {
      wins: wins.map((win, i) => {
        const answer = atDraws[i].answer ?? {};
        const line = answer.lines?.[0] ?? answer;
        return { ...answer, draw_number: line.draw_number, draw: line.draw, hit_type: hitOf(win, answer) };
      }),
      totals: history.answer,
      waiting: Number(ticket.to) > last ? next : null,
    };
  }

  // Calls `listener({elsewhere})` when the kept tickets changed.
  onChange(listener) {
    this.store.onChange(listener);
  }
}
