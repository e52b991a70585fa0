// The draws a player adds after the page's own history: typed one at a time or read from a
// newer draws file; and rows that complete a carried draw whose announcement the page lacks in
// part. The module reads and checks them with the carried history as one history, as betcalc
// reads a history file, and answers from them from then on; the device keeps them.

import { DeviceStore } from 'betquery/device_store.js';

const STORAGE_KEY = 'betquery.newer-draws';

// The form's fields by the file's column names; the zones are typed as one line each.
const ZONE_COLUMNS = { basic: ['f1', 'f2', 'f3', 'f4', 'f5'], special: ['b1', 'b2'] };
const ZONE_NAMES = { basic: '前区', special: '后区' };
// The columns that say which draw a row is: its number, day and numbers.
const DRAW_COLUMNS = 9;

const drawOf = (row) => row.split(',')[0];
const byDraw = (a, b) => Number(drawOf(a)) - Number(drawOf(b));
const sameDraw = (a, b) => a.split(',').slice(0, DRAW_COLUMNS).join() === b.split(',').slice(0, DRAW_COLUMNS).join();

function readRows(rows) {
  if (!Array.isArray(rows)) {
    return { value: [], damaged: true };
  }
  const value = rows.filter((row) => typeof row === 'string');
  return { value, damaged: value.length !== rows.length };
}

// Of a text that is no JSON, the rows that still read whole.
const salvageRows = (text) => (text.match(/"\d{5},[^"\\]*"/g) ?? []).map((part) => part.slice(1, -1));

// A stored row that the module no longer takes still shows as its number and date.
function drawOfRow(row) {
  const [draw = '', date = ''] = row.split(',');
  return { draw, date, numbers: '' };
}

export class NewerDraws {
  constructor(bridge) {
    this.bridge = bridge;
    // The file's header and the latest draw the page carries, which the module gives.
    const carried = bridge.setDraws('');
    this.header = carried.header;
    this.carried = carried.carried;
    this.store = new DeviceStore(STORAGE_KEY, { empty: [], read: readRows, salvage: salvageRows });
    this.apply();
  }

  // The rows kept, as the module reads them; with the draws they hold.
  get rows() {
    return this.store.value;
  }

  // Answers from what the device holds now. What is wrong with those rows, when the module
  // refuses them, is `keptFault`; they still show by number and date.
  apply() {
    const rows = this.rows;
    const answer = this.use(rows);
    this.keptFault = answer.ok ? '' : answer.error;
    if (!answer.ok) {
      this.use([]);
      this.draws = rows.filter((row) => !this.completes(row)).map(drawOfRow);
    }
  }

  // The draws the device holds, by number: those missing are only in this tab's memory.
  keptDraws() {
    return new Set(this.store.kept.map(drawOf));
  }

  // A row for a draw the page carries, which completes it.
  completes(row) {
    return Number(drawOf(row)) <= Number(this.carried);
  }

  // The carried draws that kept rows complete, oldest first: {draw, date}.
  get completed() {
    return this.rows.filter((row) => this.completes(row)).map(drawOfRow);
  }

  // The carried draw's row as the module gives it, with no announced values; null for a draw
  // the history does not hold.
  carriedRow(number) {
    const read = this.bridge.run(['--json', 'draw', number]);
    if (read.status !== 0) {
      return null;
    }
    const { draw, date, basic, special } = read.answer;
    const fields = { draw, date };
    [...basic, ...special].forEach((n, i) => {
      fields[[...ZONE_COLUMNS.basic, ...ZONE_COLUMNS.special][i]] = String(n).padStart(2, '0');
    });
    return this.header.split(',').map((column) => fields[column] ?? '').join(',');
  }

  // The rows as one file: the rows that complete carried draws go on with each carried draw up
  // to the latest, as the module reads a file that starts within its history.
  csv(rows) {
    if (rows.length === 0) {
      return '';
    }
    const completing = rows.filter((row) => this.completes(row)).sort(byDraw);
    const held = new Set(completing.map(drawOf));
    const between = completing.length === 0 ? [] : this.bridge.draws().draws.map(([number]) => number)
      .filter((number) => number > drawOf(completing[0]) && number <= this.carried && !held.has(number))
      .map((number) => this.carriedRow(number));
    const newer = rows.filter((row) => !this.completes(row));
    return [this.header, ...[...completing, ...between].sort(byDraw), ...newer].join('\n') + '\n';
  }

  // Asks the module to answer from these rows; on success they are the page's.
  use(rows, text = this.csv(rows)) {
    const answer = this.bridge.setDraws(text);
    if (answer.ok) {
      this.draws = answer.draws;
      this.completedCount = answer.completed ?? 0;
    }
    return answer;
  }

  // The form's texts, with the day and numbers of a carried draw left empty taken from the
  // history, so that completing a draw asks only for what its announcement lacks.
  withHeldDraw(values) {
    const number = this.bridge.readDrawNumber(String(values.draw ?? '')).draw;
    const empty = ['date', 'basic', 'special'].every((name) => !String(values[name] ?? '').trim());
    const row = number && number <= this.carried && empty ? this.carriedRow(number) : null;
    if (!row) {
      return values;
    }
    const fields = row.split(',');
    return { ...values, date: fields[1], basic: fields.slice(2, 7).join(' '), special: fields.slice(7, 9).join(' ') };
  }

  // The zones' numbers as the core's ticket reader reads them (full-width digits, blanks, commas
  // or 、 between them), when both are typed and read as one bet of five and two; a run of two
  // digits a number is spaced first. null otherwise.
  zonesRead(values) {
    const spaced = (zone) => String(values[zone] ?? '').trim().replace(/^[0-9\uFF10-\uFF19]+$/, (run) =>
      (run.length === ZONE_COLUMNS[zone].length * 2 ? run.match(/.{2}/gu).join(' ') : run));
    const [basic, special] = [spaced('basic'), spaced('special')];
    if (!basic || !special) {
      return null;
    }
    const read = this.bridge.run(['--json', 'ticket', `${basic} + ${special}`]);
    const answer = read.answer ?? {};
    if (read.status !== 0 || answer.form !== 'compound') {
      return null;
    }
    const [front, back] = answer.ticket.split(' + ').map((zone) => zone.split(' '));
    return { basic: front, special: back };
  }

  // The form's texts as one row of the file: the draw number and the day as the core reads
  // them (2026134 as 26134, 2026/11/3 or 2026年11月3日 as 2026-11-03), left as typed when it does
  // not, so that the history's reader names what is wrong; the zones as the ticket reader reads
  // them or else split at blanks or commas, a number of one digit written with two; thousands
  // separators dropped from the amounts. {row} or {message, column} when a zone has another
  // count of numbers.
  rowOf(values) {
    const fields = {};
    const read = this.zonesRead(values);
    for (const [zone, columns] of Object.entries(ZONE_COLUMNS)) {
      const numbers = read?.[zone] ?? String(values[zone] ?? '').split(/[\s,，、]+/).filter(Boolean)
        .map((number) => (/^\d$/.test(number) ? `0${number}` : number));
      if (numbers.length !== 0 && numbers.length !== columns.length) {
        return { message: `${ZONE_NAMES[zone]}应填${columns.length}个号码，现在是${numbers.length}个`,
                 column: columns[0] };
      }
      columns.forEach((column, i) => { fields[column] = numbers[i] ?? ''; });
    }
    const typed = (name) => String(values[name] ?? '').trim();
    fields.draw = this.bridge.readDrawNumber(typed('draw')).draw ?? typed('draw');
    fields.date = this.bridge.readDay(typed('date')).day ?? typed('date');
    const row = this.header.split(',').map((column) => {
      const text = String(fields[column] ?? values[column] ?? '').trim();
      return column === 'draw' || column === 'date' ? text : text.replace(/[,，]/g, '');
    });
    return { row: row.join(',') };
  }

  // Adds the typed draw after the others, or completes a carried draw: {draw, completing,
  // kept} or {message, column}.
  add(values) {
    const made = this.rowOf(this.withHeldDraw(values));
    if (!made.row) {
      return made;
    }
    if (this.keptFault) {
      return { message: '请先删除与本页不符的新开奖' };
    }
    const draw = drawOf(made.row);
    const completing = this.completes(made.row);
    if (completing && this.rows.some((row) => drawOf(row) === draw)) {
      return { message: `第${draw}期已补全过，如需改动请先删除`, column: 'draw' };
    }
    const before = this.completedCount;
    const answer = this.use([...this.rows, made.row].sort(byDraw));
    if (!answer.ok) {
      return { message: answer.error, column: answer.column };
    }
    if (completing && (answer.completed ?? 0) <= before) {
      this.apply();
      return { message: `第${draw}期的公告本页已有，没有可补全的`, column: 'draw' };
    }
    const { kept } = this.store.change((rows) => [...rows, made.row].sort(byDraw));
    return { draw, completing, kept };
  }

  // Reads a newer draws file: its draws after the page's own take the place of those added
  // before, which stay only where they follow the file's last. {added, kept} or {message, line};
  // a file that does not go with the draws added after it changes nothing.
  openFile(text) {
    const before = this.rows;
    const answer = this.use(before, text);
    if (!answer.ok) {
      return { message: answer.error, line: answer.line };
    }
    if (answer.draws.length === 0) {
      this.apply();
      return { added: 0 };
    }
    const last = answer.draws.at(-1).draw;
    const later = before.filter((row) => drawOf(row) > last);
    const rows = [...before.filter((row) => this.completes(row)), ...answer.rows, ...later];
    const joined = this.use(rows);
    if (!joined.ok) {
      this.apply();
      return { message: `与已加入的第${drawOf(later[0])}期起各期接不上：${joined.error}`, line: null };
    }
    const { kept } = this.store.change(() => rows);
    return { added: answer.draws.length, kept };
  }

  // Removes a newer draw and those after it, which would no longer follow, or the row that
  // completes a carried draw: {removed: the rows taken out, kept}.
  removeFrom(draw) {
    let removed = [];
    const goes = Number(draw) <= Number(this.carried) ? (row) => drawOf(row) === draw
      : (row) => drawOf(row) >= draw;
    const { kept } = this.store.change((rows) => {
      removed = rows.filter(goes);
      return removed.length ? rows.filter((row) => !goes(row)) : undefined;
    });
    this.apply();
    return { removed, kept };
  }

  // Adds rows (a backup's, or those just removed) to those the device holds, a draw held both
  // ways kept once:
  // {added, kept} or {message} with nothing changed when they do not make one history.
  merge(incoming) {
    const rows = this.rows;
    const here = new Map(rows.map((row) => [drawOf(row), row]));
    const clash = incoming.find((row) => here.has(drawOf(row)) && !sameDraw(here.get(drawOf(row)), row));
    if (clash) {
      return { message: `第${drawOf(clash)}期的日期或号码与本机已有的不同` };
    }
    const fresh = incoming.filter((row) => !here.has(drawOf(row)));
    if (fresh.length === 0) {
      return { added: 0, kept: true };
    }
    const merged = [...rows, ...fresh].sort(byDraw);
    const answer = this.use(merged);
    if (!answer.ok) {
      this.apply();
      return { message: answer.error };
    }
    const { kept } = this.store.change((now) => {
      const held = new Set(now.map(drawOf));
      return [...now, ...fresh.filter((row) => !held.has(drawOf(row)))].sort(byDraw);
    });
    return { added: fresh.length, kept };
  }

  // Calls `listener({elsewhere})` when the kept draws changed; another tab's change is
  // answered from first.
  onChange(listener) {
    this.store.onChange((change) => {
      if (change.elsewhere) {
        this.apply();
      }
      listener(change);
    });
  }
}
