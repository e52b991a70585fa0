// Opening a ticket at a draw number, #ticket/TICKET/26095, until its prize in yuan is written,
// against opening #compound/7/3 until its first result is: the same page, each load in a fresh
// browser context, alternating; the ticket's time includes unpacking the draw history the
// module carries (the page's size, history inside, is in load_bench.mjs's table). Prints a
// Markdown section for bench/results.md.
//
//   node ticket_load_bench.mjs PAGE LOADS
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const { chromium } = createRequire(join(here, '../../tests/web/package.json'))('playwright-core');

const [pagePath, loadsArgument] = process.argv.slice(2);
const loads = Number(loadsArgument ?? 21);
const ticket = '03 08 15 22 27 31 + 04 09';

// Milliseconds from navigation start until the field first holds text, seen by an observer
// that the browser installs before the document's own scripts run.
const watch = (selector) => {
  new MutationObserver((_, observer) => {
    if (document.querySelector(selector)?.textContent) {
      window.written = performance.now();
      observer.disconnect();
    }
  }).observe(document, { subtree: true, childList: true, characterData: true });
};

const args = process.getuid?.() === 0 ? ['--no-sandbox'] : [];
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true, args });
async function timeLoad(hash, selector) {
  const context = await browser.newContext();
  await context.addInitScript(watch, selector);
  const tab = await context.newPage();
  await tab.goto(pathToFileURL(resolve(pagePath)).href + hash);
  const time = await tab.waitForFunction(() => window.written).then((handle) => handle.jsonValue());
  await context.close();
  return time;
}

const opened = {
  ticket: [`#ticket/${encodeURIComponent(ticket)}/26095`, '[data-form="ticket"] [data-field="prize_yuan"]'],
  compound: ['#compound/7/3', '[data-form="compound"] [data-field="bets"]'],
};
const times = { ticket: [], compound: [] };
await timeLoad(...opened.ticket);
await timeLoad(...opened.compound);
for (let i = 0; i < loads; ++i) {
  for (const name of ['ticket', 'compound']) {
    times[name].push(await timeLoad(...opened[name]));
  }
}
await browser.close();

const quartiles = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.round(q * (sorted.length - 1))];
  return [at(0.5), at(0.25), at(0.75)];
};
const [ticketMedian, ticketLow, ticketHigh] = quartiles(times.ticket);
const [compoundMedian, compoundLow, compoundHigh] = quartiles(times.compound);
const ratio = ticketMedian / compoundMedian;
const verdict = (met) => (met ? 'met' : '**missed**');
const ms = (value) => value.toFixed(1);

console.log(`### A ticket at a draw number, opened by its link

From navigation start until the answer's field holds text, in headless Chromium from
\`file://\` (a fresh browser context each load): \`#ticket/${ticket}/26095\` until its prize in
yuan is written, reading the history the module carries included, against \`#compound/7/3\`
until its first result is. Median (quartiles) of ${loads} loads each, alternating, in ms.

| page, until | time | #compound/7/3 | ratio | target ≤ 1.3× |
|---|---|---|---|---|
| #ticket/…/26095, prize in yuan written | ${ms(ticketMedian)} (${ms(ticketLow)}–${ms(ticketHigh)}) | ${ms(compoundMedian)} (${ms(compoundLow)}–${ms(compoundHigh)}) | ${ratio.toFixed(2)} | ${verdict(ratio <= 1.3)} |
`);
