// The tickets a player keeps on the device: a name, the numbers, the draws bought for, 追加 and
// 倍投. Each is answered in every one of those draws the history holds by `betcalc ticket
// TICKET DRAW`, so that a newer draw added to the history answers them all at once.

import { keep, kept } from 'betquery/device_store.js';

const STORAGE_KEY = 'betquery.my-tickets';
// A ticket bought for more draws than a year holds is no ticket a player keeps.
const MOST_DRAWS = 160;

// "26090" or "2026090" as {year, sequence}; null for any other text.
function drawNumber(text) {
  const parts = /^(?:20)?(\d{2})(\d{3})$/.exec(String(text ?? '').trim());
  if (!parts || Number(parts[2]) === 0) {
    return null;
  }
  return { year: Number(parts[1]), sequence: Number(parts[2]) };
}

const drawText = ({ year, sequence }) =>
  `${String(year).padStart(2, '0')}${String(sequence).padStart(3, '0')}`;

function stored() {
  const list = kept(STORAGE_KEY, []);
  return Array.isArray(list) ? list.filter((each) => each && typeof each.ticket === 'string') : [];
}

export class MyTickets {
  // `run` is betcalc: run(args) → {status, answer}.
  constructor(run, multipleRange) {
    this.run = run;
    this.multipleRange = multipleRange;
    this.list = stored();
  }

  // `saved` says whether the device kept them.
  save() {
    this.saved = keep(STORAGE_KEY, this.list);
  }

  options(ticket) {
    return [...(ticket.addOn ? ['--addon'] : []),
            ...(ticket.multiple > 1 ? ['--multiple', String(ticket.multiple)] : [])];
  }

  // Checks the form's values and keeps the ticket: {ok} or {message, field}.
  add(values) {
    const ticket = {
      name: String(values.name ?? '').trim(),
      ticket: String(values.ticket ?? '').trim(),
      from: String(values.from ?? '').trim(),
      to: String(values.to ?? '').trim() || String(values.from ?? '').trim(),
      addOn: Boolean(values.addOn),
      multiple: Number(String(values.multiple ?? '').trim() || '1'),
    };
    if (!ticket.ticket) {
      return { message: '请填写投注号码', field: 'ticket' };
    }
    const read = this.run(['--json', 'ticket', ticket.ticket]);
    if (read.status !== 0) {
      return { message: read.answer?.error ?? '投注号码无法读出', field: 'ticket' };
    }
    if (read.answer.lines) {
      return { message: '请每次保存一注号码', field: 'ticket' };
    }
    const from = drawNumber(ticket.from);
    const to = drawNumber(ticket.to);
    if (!from) {
      return { message: '起始期号须为五位期号（如26090）', field: 'from' };
    }
    if (!to) {
      return { message: '结束期号须为五位期号（如26094）', field: 'to' };
    }
    if (to.year * 1000 + to.sequence < from.year * 1000 + from.sequence || to.year > from.year + 1) {
      return { message: '结束期号须在起始期号之后，且至多跨一年', field: 'to' };
    }
    const { min, max } = this.multipleRange;
    if (!Number.isInteger(ticket.multiple) || ticket.multiple < min || ticket.multiple > max) {
      return { message: `倍投须为${min}至${max}倍`, field: 'multiple' };
    }
    ticket.ticket = read.answer.ticket;
    ticket.from = drawText(from);
    ticket.to = drawText(to);
    ticket.name ||= `第${this.list.length + 1}张`;
    this.list.push(ticket);
    this.save();
    return { ok: true };
  }

  remove(index) {
    this.list.splice(index, 1);
    this.save();
  }

  // The ticket in each draw of its range that the history holds, in order: {draws: [the
  // answer of betcalc ticket], waiting: the first draw not yet drawn or null, totals: betcalc
  // history over those draws or null}.
  results(ticket, latest) {
    const played = this.played(ticket, latest);
    const first = played.draws[0]?.draw_number;
    const last = played.draws.at(-1)?.draw_number;
    const totals = first &&
      this.run(['--json', ...this.options(ticket), 'history', ticket.ticket, '--from', first, '--to', last]);
    return { ...played, totals: totals?.status === 0 ? totals.answer : null };
  }

  // The draws follow each other within a year; after a year's last draw comes the next year's
  // first.
  played(ticket, latest) {
    const last = drawNumber(latest);
    const to = drawNumber(ticket.to);
    if (!last || !to || !drawNumber(ticket.from)) {
      return { draws: [], waiting: null };
    }
    const key = ({ year, sequence }) => year * 1000 + sequence;
    const draws = [];
    let at = drawNumber(ticket.from);
    while (key(at) <= key(to) && draws.length < MOST_DRAWS) {
      if (key(at) > key(last)) {
        return { draws, waiting: drawText(at) };
      }
      const answer = this.run(['--json', ...this.options(ticket), 'ticket', ticket.ticket, drawText(at)]);
      if (answer.status === 0) {
        draws.push(answer.answer);
        at = { year: at.year, sequence: at.sequence + 1 };
      } else if (at.year < to.year) {
        at = { year: at.year + 1, sequence: 1 };
      } else {
        break;
      }
    }
    return { draws, waiting: null };
  }
}
