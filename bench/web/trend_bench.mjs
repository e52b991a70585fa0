// The 走势 tab at 360 px over the last 100 draws, opened by its link until its chart and the
// tables under it are drawn, against 对奖 opened at a draw number until the ticket's prize in
// yuan is drawn: the same page, each load in a fresh browser context of 360 × 640, alternating.
// "Drawn" is the first animation frame after the last field holds its text. Prints a Markdown
// section for bench/results.md.
//
//   node trend_bench.mjs PAGE DRAWS_CSV LOADS
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const { chromium } = createRequire(join(here, '../../tests/web/package.json'))('playwright-core');

const [pagePath, drawsCsv, loadsArgument] = process.argv.slice(2);
const loads = Number(loadsArgument ?? 21);
const ticket = '03 08 15 22 27 31 + 04 09';
const numbers = readFileSync(drawsCsv, 'utf8').trim().split('\n').slice(1).map((row) => row.split(',')[0]);
const [from, to] = [numbers.at(-100), numbers.at(-1)];

// Milliseconds from navigation start until the frame after the field first holds text, seen by
// an observer the browser installs before the document's own scripts run.
const watch = (selector) => {
  new MutationObserver((_, observer) => {
    if (document.querySelector(selector)?.textContent) {
      observer.disconnect();
      requestAnimationFrame(() => { window.drawn = performance.now(); });
    }
  }).observe(document, { subtree: true, childList: true, characterData: true });
};

const args = process.getuid?.() === 0 ? ['--no-sandbox'] : [];
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true, args });
async function timeLoad([hash, selector]) {
  const context = await browser.newContext({ viewport: { width: 360, height: 640 } });
  await context.addInitScript(watch, selector);
  const tab = await context.newPage();
  await tab.goto(pathToFileURL(resolve(pagePath)).href + hash);
  const time = await tab.waitForFunction(() => window.drawn).then((handle) => handle.jsonValue());
  await context.close();
  return time;
}

const opened = {
  trend: [`#trend/${from}/${to}`, '[data-form="trend"] [data-field="span_mean"]'],
  ticket: [`#ticket/${encodeURIComponent(ticket)}/26095`, '[data-form="ticket"] [data-field="prize_yuan"]'],
};
const times = { trend: [], ticket: [] };
await timeLoad(opened.trend);
await timeLoad(opened.ticket);
for (let i = 0; i < loads; ++i) {
  for (const name of ['trend', 'ticket']) {
    times[name].push(await timeLoad(opened[name]));
  }
}
await browser.close();

const quartiles = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.round(q * (sorted.length - 1))];
  return [at(0.5), at(0.25), at(0.75)];
};
const [trendMedian, trendLow, trendHigh] = quartiles(times.trend);
const [ticketMedian, ticketLow, ticketHigh] = quartiles(times.ticket);
const ratio = trendMedian / ticketMedian;
const ms = (value) => value.toFixed(1);

console.log(`### 走势 over 100 draws at 360 px

From navigation start until the first frame after the last field holds its text, in headless
Chromium from \`file://\` at 360 × 640 (a fresh browser context each load): \`#trend/${from}/${to}\`
until its chart of 100 rows and its tables are written, against \`#ticket/${ticket}/26095\`
until the ticket's prize in yuan is. Median (quartiles) of ${loads} loads each, alternating, in ms.

| page, until | time | 对奖 at 26095 | ratio | target ≤ 1.3× |
|---|---|---|---|---|
| #trend/${from}/${to}, drawn | ${ms(trendMedian)} (${ms(trendLow)}–${ms(trendHigh)}) | ${ms(ticketMedian)} (${ms(ticketLow)}–${ms(ticketHigh)}) | ${ratio.toFixed(2)} | ${ratio <= 1.3 ? 'met' : '**missed**'} |
`);
