// The draws a player adds after the page's own history: typed one at a time or read from a
// newer draws file. The module reads and checks them with the carried history as one history,
// as betcalc reads a history file, and answers from them from then on; the device keeps them.

import { keep, kept } from 'betquery/device_store.js';

const STORAGE_KEY = 'betquery.newer-draws';

// The form's fields by the file's column names; the zones are typed as one line each.
const ZONE_COLUMNS = { basic: ['f1', 'f2', 'f3', 'f4', 'f5'], special: ['b1', 'b2'] };
const ZONE_NAMES = { basic: '前区', special: '后区' };

function stored() {
  const rows = kept(STORAGE_KEY, []);
  return Array.isArray(rows) ? rows.filter((row) => typeof row === 'string') : [];
}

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
    this.rows = stored();
    this.draws = [];
    // What is wrong with the rows kept on the device, when the module refuses them now.
    this.keptFault = '';
    const answer = this.use(this.rows);
    if (answer.ok) {
      this.save();
    } else {
      this.draws = this.rows.map(drawOfRow);
      this.keptFault = answer.error;
    }
  }

  csv(rows) {
    return rows.length ? [this.header, ...rows].join('\n') + '\n' : '';
  }

  // Asks the module to answer from these rows; on success they are the page's.
  use(rows, text = this.csv(rows)) {
    const answer = this.bridge.setDraws(text);
    if (answer.ok) {
      this.rows = answer.rows;
      this.draws = answer.draws;
      this.keptFault = '';
    }
    return answer;
  }

  // `saved` says whether the device kept them.
  save() {
    this.saved = keep(STORAGE_KEY, this.rows.length ? this.rows : null);
  }

  // The form's texts as one row of the file: a draw number of seven digits written with five,
  // a day such as 2026/11/3 or 2026年11月3日 as 2026-11-03, the zones split at blanks or
  // commas, a number of one digit written with two, thousands separators dropped from the
  // amounts. {row} or {message, column} when a zone has another count of numbers.
  rowOf(values) {
    const fields = {};
    for (const [zone, columns] of Object.entries(ZONE_COLUMNS)) {
      const numbers = String(values[zone] ?? '').split(/[\s,，、]+/).filter(Boolean)
        .map((number) => (/^\d$/.test(number) ? `0${number}` : number));
      if (numbers.length !== 0 && numbers.length !== columns.length) {
        return { message: `${ZONE_NAMES[zone]}应填${columns.length}个号码，现在是${numbers.length}个`,
                 column: columns[0] };
      }
      columns.forEach((column, i) => { fields[column] = numbers[i] ?? ''; });
    }
    const number = String(values.draw ?? '').trim();
    fields.draw = /^20\d{5}$/.test(number) ? number.slice(2) : number;
    const day = /^(\d{4})[-/.年](\d{1,2})[-/.月](\d{1,2})日?$/.exec(String(values.date ?? '').trim());
    fields.date = day ? `${day[1]}-${day[2].padStart(2, '0')}-${day[3].padStart(2, '0')}`
      : String(values.date ?? '').trim();
    const row = this.header.split(',').map((column) => {
      const text = String(fields[column] ?? values[column] ?? '').trim();
      return column === 'draw' || column === 'date' ? text : text.replace(/[,，]/g, '');
    });
    return { row: row.join(',') };
  }

  // Adds the typed draw after the others: {ok} or {message, column}.
  add(values) {
    const made = this.rowOf(values);
    if (!made.row) {
      return made;
    }
    if (this.keptFault) {
      return { message: '请先删除与本页不符的新开奖' };
    }
    const answer = this.use([...this.rows, made.row]);
    if (!answer.ok) {
      return { message: answer.error, column: answer.column };
    }
    this.save();
    return { ok: true };
  }

  // Reads a newer draws file: its draws after the page's own take the place of those added
  // before, which stay only where they follow the file's last. {added} or {message, line}.
  openFile(text) {
    const before = { rows: this.rows, draws: this.draws };
    const answer = this.use(this.rows, text);
    if (!answer.ok) {
      return { message: answer.error, line: answer.line };
    }
    if (answer.draws.length === 0) {
      this.use(before.rows);
      return { added: 0 };
    }
    const last = answer.draws.at(-1).draw;
    const later = before.rows.filter((_, i) => before.draws[i]?.draw > last);
    const added = answer.draws.length;
    if (later.length) {
      this.use([...this.rows, ...later]);
    }
    this.save();
    return { added, kept: this.draws.length - added };
  }

  // Removes the draw and those after it, which would no longer follow.
  removeFrom(index) {
    const rows = this.rows.slice(0, index);
    if (this.keptFault) {
      this.rows = rows;
      this.draws = this.draws.slice(0, index);
      const answer = this.use(rows);
      if (!answer.ok) {
        this.keptFault = answer.error;
      }
    } else {
      this.use(rows);
    }
    this.save();
  }
}
