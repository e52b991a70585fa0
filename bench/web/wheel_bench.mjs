// The 旋转矩阵 tab at 360 px: from the tap on a pool's last ball until its lines are on show,
// for the dearest wheels of up to 20 numbers (the most lines the tables hold, and every line of
// 18 numbers), each tap in a fresh browser context on a page opened at the pool less that ball.
// The target is at most 1 s. Prints a Markdown section for bench/results.md.
//
//   node wheel_bench.mjs PAGE TAPS
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const { chromium } = createRequire(join(here, '../../tests/web/package.json'))('playwright-core');

const [pagePath, tapsArgument] = process.argv.slice(2);
const taps = Number(tapsArgument ?? 11);
const targetMs = 1000;
const numbers = (count) => Array.from({ length: count }, (_, i) => String(i + 1).padStart(2, '0'));

// The pool before the tap, the ball tapped, and the guarantee.
const wheels = [
  { name: '20 numbers, 中4保4', pool: numbers(19), ball: 20, guarantee: '4:4' },
  { name: '20 numbers, 中5保4', pool: numbers(19), ball: 20, guarantee: '5:4' },
  { name: '18 numbers, 中5保5 (every line)', pool: numbers(17), ball: 18, guarantee: '5:5' },
];

const args = process.getuid?.() === 0 ? ['--no-sandbox'] : [];
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true, args });

async function timeTap({ pool, ball, guarantee }) {
  const context = await browser.newContext({ viewport: { width: 360, height: 740 } });
  const tab = await context.newPage();
  const hash = `#wheel/${encodeURIComponent(`${pool.join(' ')} + 01 02`)}/${guarantee}`;
  await tab.goto(pathToFileURL(resolve(pagePath)).href + hash);
  await tab.waitForSelector('[data-form="wheel"] [data-field="wheel_line"]');
  const before = await tab.locator('[data-field="wheel_line"]').count();
  const ms = await tab.evaluate(([number, lines]) => new Promise((done) => {
    const start = performance.now();
    new MutationObserver((_, observer) => {
      if (document.querySelectorAll('[data-field="wheel_line"]').length > lines) {
        observer.disconnect();
        done(performance.now() - start);
      }
    }).observe(document.querySelector('[data-form="wheel"]'), { subtree: true, childList: true });
    document.querySelector(`[data-wheel-ball="basic-${number}"]`).click();
  }), [ball, before]);
  await context.close();
  return ms;
}

const rows = [];
for (const wheel of wheels) {
  await timeTap(wheel);
  const times = [];
  for (let i = 0; i < taps; ++i) {
    times.push(await timeTap(wheel));
  }
  times.sort((a, b) => a - b);
  const at = (q) => times[Math.round(q * (times.length - 1))];
  rows.push(`| ${wheel.name} | ${at(0.5).toFixed(0)} (${at(0.25).toFixed(0)}–${at(0.75).toFixed(0)}) | ${
    at(0.5) <= targetMs ? 'met' : '**missed**'} |`);
}
await browser.close();

console.log(`### 旋转矩阵: the lines on show after the tap, at 360 px

The tap on a pool's last ball until its lines are in the page (the proof included; the
outcomes follow after that frame), median (quartiles) of ${taps} taps each, in ms; target at
most ${targetMs} ms.

| wheel | ms | target |
|---|---|---|
${rows.join('\n')}`);
