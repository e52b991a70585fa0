// The 我的 tab as a player fills it in, and what its cards and lists show, read through the
// page's data attributes; with the rows and lines the page must show for betcalc's answers.

import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { betcalc } from './betcalc.mjs';
import { repo } from './page.mjs';
import { settled } from './work.mjs';

export const carriedText = readFileSync(join(repo, 'data/draws.csv'), 'utf8');
export const header = carriedText.split('\n')[0];

// A row of the history file from its fields by column name.
export const rowOf = (fields) => header.split(',').map((column) => fields[column] ?? '').join(',');

// Two draws after the carried latest (26133 of 2026-11-21), as the form takes them and as rows.
export const draw26134 = {
  // As a player may type them: seven digits, the day with slashes, single digits, commas.
  values: { draw: '2026134', date: '2026/11/23', basic: '3 7 22 28 33', special: '01 12',
            c1: '2', y1: '8,000,000', c2: '50', y2: '150000', ac1: '1', ay1: '6400000',
            ac2: '20', ay2: '120000', pool: '850000000' },
  row: rowOf({ draw: '26134', date: '2026-11-23', f1: '03', f2: '07', f3: '22', f4: '28', f5: '33',
               b1: '01', b2: '12', pool: '850000000', c1: '2', y1: '8000000', c2: '50', y2: '150000',
               ac1: '1', ay1: '6400000', ac2: '20', ay2: '120000' }),
};
export const draw26135 = {
  values: { draw: '26135', date: '2026-11-25', basic: '01 02 03 04 05', special: '06 07' },
  row: rowOf({ draw: '26135', date: '2026-11-25', f1: '01', f2: '02', f3: '03', f4: '04', f5: '05',
               b1: '06', b2: '07' }),
};

// betcalc over this history text.
export function betcalcOver(text, ...args) {
  const scratch = mkdtempSync(join(tmpdir(), 'betquery-mine-'));
  try {
    const file = join(scratch, 'draws.csv');
    writeFileSync(file, text);
    return betcalc('--draws', file, ...args);
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
}

// betcalc over the carried history with these rows after it.
export function betcalcWith(rows, ...args) {
  return betcalcOver(carriedText + rows.map((row) => `${row}\n`).join(''), ...args);
}

export async function addDraw(page, values) {
  const amounts = page.locator('[data-mine-form="draw"] details');
  if (Object.keys(values).some((name) => !['draw', 'date', 'basic', 'special'].includes(name)) &&
      !(await amounts.evaluate((node) => node.open))) {
    await amounts.locator('summary').click();
  }
  for (const [name, text] of Object.entries(values)) {
    await page.locator(`#mine-draw-${name}`).fill(text);
  }
  await page.getByRole('button', { name: '加入这一期' }).click();
}

export async function keepTicket(page, { name, ticket, from, to, addOn = false, multiple = '' }) {
  await page.locator('#mine-ticket-name').fill(name);
  await page.locator('#mine-ticket-ticket').fill(ticket);
  await page.locator('#mine-ticket-from').fill(from);
  await page.locator('#mine-ticket-to').fill(to);
  await page.locator('#mine-ticket-addon').setChecked(addOn);
  await page.locator('#mine-ticket-multiple').fill(multiple);
  await page.getByRole('button', { name: '保存这张彩票' }).click();
}

// A ticket kept, and its card once the worker has worked it out.
export async function keepAndAnswer(page, ticket) {
  await keepTicket(page, ticket);
  await settled(page);
}

export const message = (page, section) => page.locator(`[data-message="${section}"]`).textContent();
export const newerDraws = (page) => page.locator('[data-newer-draw]').evaluateAll((items) =>
  items.map((item) => item.dataset.newerDraw));

// Each kept ticket's table, once the worker has worked them out: per draw its fields by
// data-field name, and the draw not yet drawn.
export async function readTickets(page) {
  await settled(page);
  return page.locator('[data-my-ticket]').evaluateAll((cards) => cards.map((card) => ({
    name: card.querySelector('h4').textContent,
    rows: [...card.querySelectorAll('tr[data-draw]')].map((row) => Object.fromEntries(
      [...row.querySelectorAll('[data-field]')].map((node) => [node.dataset.field, node.textContent]))),
    waiting: card.querySelector('[data-waiting]')?.dataset.waiting ?? null,
    totals: card.querySelector('[data-ticket-totals]')?.textContent ?? null,
  })));
}

const grouped = (yuan) => `${Number(yuan).toLocaleString('zh-CN')}元`;
const levelNames = ['一', '二', '三', '四', '五', '六', '七', '八', '九'];

// The row the page must show for betcalc's answer of the ticket at one draw.
export function expectedRow(answer) {
  const unknown = answer.unknown_levels ?? [];
  return {
    draw_number: answer.draw_number,
    draw: answer.draw,
    hit_type: answer.hit_type,
    prize_yuan: unknown.length ? `${unknown.map((level) => `${levelNames[level - 1]}等奖`).join('、')}金额未公布`
      : grouped(answer.prize_yuan),
    prize_after_tax: unknown.length ? '---' : grouped(answer.prize_after_tax),
  };
}

// The rows a card must show: the draws of the range where the ticket won, as `betcalc history`
// finds them, each as `betcalc ticket` answers it there; a slip's row names its winning lines
// as history lists them (第1行 5+1). `run` is betcalc over some history.
export function winningRows(run, options, ticket, from, to) {
  const history = run(...options, 'history', ticket, '--from', from, '--to', to).json;
  return history.wins.map(({ draw, lines }) => {
    const answer = run(...options, 'ticket', ticket, draw).json;
    return expectedRow(lines ? { ...answer, draw_number: answer.lines[0].draw_number, draw: answer.lines[0].draw,
                                 hit_type: lines.map(({ line, hit_type: hit }) => `第${line}行 ${hit}`).join('；') }
      : answer);
  });
}

// The line the page must show for betcalc's history of the ticket over its drawn draws.
export function expectedTotals(history) {
  const unknown = history.unknown_wins ? `；另有${history.unknown_wins.toLocaleString('zh-CN')}次中奖的金额未公布，未计入` : '';
  return `已开奖${history.draws.toLocaleString('zh-CN')}期：投入${grouped(history.cost)}，中奖${grouped(history.won)}，` +
    `${history.net < 0 ? '净亏' : '净赚'}${grouped(Math.abs(history.net))}${unknown}。`;
}
