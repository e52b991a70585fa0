// Opening #compound/7/3 with twenty tickets kept in 我的, each bought for a whole year of
// draws, against opening it with none: the same page, each load in a fresh browser context,
// alternating, until the page has done all it does on opening (the calculators on show and
// hidden, and the other tabs). 我的 is worked out only when shown, so the kept tickets should
// cost next to nothing here. Prints a Markdown section for bench/results.md.
//
//   node mine_load_bench.mjs PAGE LOADS
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const { chromium } = createRequire(join(here, '../../tests/web/package.json'))('playwright-core');

const [pagePath, loadsArgument] = process.argv.slice(2);
const loads = Number(loadsArgument ?? 21);

const tickets = Array.from({ length: 20 }, (_, i) => ({
  id: `bench-${i}`, name: `第${i + 1}张`, ticket: `0${(i % 9) + 1} 10 15 22 27 31 + 04 09`,
  from: '26001', to: '26133', addOn: i % 2 === 1, multiple: 1 + (i % 3),
}));

// Milliseconds from navigation start until the work the page queues after its first results
// is done: the observer sees the first result written, then queues behind that work.
const watch = ([kept]) => {
  if (kept) {
    localStorage.setItem('betquery.my-tickets', kept);
  }
  new MutationObserver((_, observer) => {
    if (document.querySelector('[data-form="compound"] [data-field="bets"]')?.textContent) {
      observer.disconnect();
      requestAnimationFrame(() => setTimeout(() => setTimeout(() => { window.settled = performance.now(); })));
    }
  }).observe(document, { subtree: true, childList: true, characterData: true });
};

const args = process.getuid?.() === 0 ? ['--no-sandbox'] : [];
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true, args });
async function timeLoad(kept) {
  const context = await browser.newContext();
  await context.addInitScript(watch, [kept]);
  const tab = await context.newPage();
  await tab.goto(`${pathToFileURL(resolve(pagePath)).href}#compound/7/3`);
  const time = await tab.waitForFunction(() => window.settled).then((handle) => handle.jsonValue());
  await context.close();
  return time;
}

const runs = { kept: JSON.stringify(tickets), none: null };
const times = { kept: [], none: [] };
await timeLoad(runs.kept);
await timeLoad(runs.none);
for (let i = 0; i < loads; ++i) {
  for (const name of ['kept', 'none']) {
    times[name].push(await timeLoad(runs[name]));
  }
}
await browser.close();

const quartiles = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.round(q * (sorted.length - 1))];
  return [at(0.5), at(0.25), at(0.75)];
};
const [keptMedian, keptLow, keptHigh] = quartiles(times.kept);
const [noneMedian, noneLow, noneHigh] = quartiles(times.none);
const ratio = keptMedian / noneMedian;
const verdict = (met) => (met ? 'met' : '**missed**');
const ms = (value) => value.toFixed(1);

console.log(`### Opening a calculator with tickets kept in 我的

From navigation start until the page has done what it does on opening, in headless Chromium
from \`file://\` (a fresh browser context each load): \`#compound/7/3\` with ${tickets.length}
tickets kept, each bought for 26001 to 26133, against the same with none. Median (quartiles)
of ${loads} loads each, alternating, in ms.

| page | with ${tickets.length} kept tickets | with none | ratio | target ≤ 1.2× |
|---|---|---|---|---|
| #compound/7/3, opening done | ${ms(keptMedian)} (${ms(keptLow)}–${ms(keptHigh)}) | ${ms(noneMedian)} (${ms(noneLow)}–${ms(noneHigh)}) | ${ratio.toFixed(2)} | ${verdict(ratio <= 1.2)} |
`);
