// The backup file of what 我的 keeps: the tickets and the newer draws (not what is half typed),
// as one JSON object that names itself and its version, so that a later page can still read
// it and no other file is taken for one:
//   {"backup": "betquery-mine", "version": 1, "tickets": [TICKET, ...],
//    "newer_draws": {"header": "draw,date,…", "rows": ["26134,2026-11-23,…", ...]}}
// A ticket is {id, name, ticket, from, to, addOn, multiple} as the device keeps it.

import { ticketOf } from 'betquery/my_tickets.js';

const KIND = 'betquery-mine';
const VERSION = 1;

export function backupText(tickets, header, rows) {
  return `${JSON.stringify({ backup: KIND, version: VERSION, tickets,
                             newer_draws: { header, rows } }, null, 1)}\n`;
}

// The file's name, with the day it was written on this device.
export function backupName(now = new Date()) {
  const day = [now.getFullYear(), now.getMonth() + 1, now.getDate()]
    .map((part) => String(part).padStart(2, '0')).join('-');
  return `大乐透我的备份-${day}.json`;
}

// {tickets, rows} of a backup written for draws of this `header`, or {message} saying why the
// text is no such backup.
export function readBackup(text, header) {
  let backup;
  try {
    backup = JSON.parse(text);
  } catch {
    backup = null;
  }
  if (backup?.backup !== KIND) {
    return { message: '不是本页“备份到文件”写出的备份文件' };
  }
  if (backup.version !== VERSION) {
    return { message: `备份文件的版本${String(backup.version)}本页读不了` };
  }
  const tickets = Array.isArray(backup.tickets) ? backup.tickets.map(ticketOf) : [null];
  if (tickets.includes(null)) {
    return { message: '备份文件中的彩票无法读取' };
  }
  const draws = backup.newer_draws;
  if (draws?.header !== header || !Array.isArray(draws.rows) ||
      draws.rows.some((row) => typeof row !== 'string')) {
    return { message: '备份文件中的新开奖与本页的开奖数据格式不同' };
  }
  return { tickets, rows: draws.rows };
}
