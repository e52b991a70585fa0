// The page's time from navigation to its first results shown (the moment it writes them),
// against a minimal page that instantiates a WebAssembly module of the same size (inline in
// base64, uncompressed) and writes one text, with the frame that paints them beside it; and the
// page's size, plain and gzip-compressed. Prints a Markdown section for bench/results.md.
//
//   node load_bench.mjs PAGE WORK_DIR [LOADS]
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { gunzipSync, gzipSync } from 'node:zlib';

const here = dirname(fileURLToPath(import.meta.url));
const { chromium } = createRequire(join(here, '../../tests/web/package.json'))('playwright-core');

const [pagePath, workDir, loadsArgument] = process.argv.slice(2);
const loads = Number(loadsArgument ?? 21);
const page = readFileSync(pagePath);
// The page carries its module gzip-compressed in base64.
const wasmBase64 = /<script[^>]*data-wasm="gzip"[^>]*>([A-Za-z0-9+/=\s]+)<\/script>/.exec(page.toString())[1];
const wasmSize = gunzipSync(Buffer.from(wasmBase64, 'base64')).length;

// A valid module of exactly `size` bytes: one function that returns a number, and a data
// segment that fills the rest.
function moduleOfSize(size) {
  const leb = (value) => {
    const bytes = [];
    do {
      let byte = value & 0x7f;
      value >>>= 7;
      if (value) byte |= 0x80;
      bytes.push(byte);
    } while (value);
    return bytes;
  };
  const section = (id, body) => [id, ...leb(body.length), ...body];
  const head = [0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00,
    ...section(1, [1, 0x60, 0, 1, 0x7f]),
    ...section(3, [1, 0]),
    ...section(5, [1, 0, 64]),
    ...section(7, [1, 6, ...Buffer.from('answer'), 0, 0]),
    ...section(10, [1, 4, 0, 0x41, 42, 0x0b])];
  for (let fill = size - head.length - 12; fill > 0; --fill) {
    const body = [1, 0, 0x41, 0, 0x0b, ...leb(fill)];
    const bytes = [...head, 11, ...leb(body.length + fill), ...body];
    if (bytes.length + fill === size) {
      const data = Buffer.alloc(fill);
      for (let i = 0; i < fill; ++i) data[i] = (i * 2654435761) >>> 24;
      return Buffer.concat([Buffer.from(bytes), data]);
    }
  }
  throw new Error(`no module of ${size} bytes`);
}

const minimal = moduleOfSize(wasmSize);
const minimalPath = resolve(workDir, 'minimal-wasm-page.html');
// It writes its one text as the page's first result reads, a count and its unit 注.
writeFileSync(minimalPath, `<!doctype html><html lang="zh-CN"><head><meta charset="utf-8">
<title>minimal</title><link rel="icon" href="data:,"></head><body><output data-field="bets"></output>
<script>
const bytes = Uint8Array.from(atob("${minimal.toString('base64')}"), (ch) => ch.charCodeAt(0));
WebAssembly.instantiate(bytes).then(({ instance }) => {
  document.querySelector('output').textContent = \`\${instance.exports.answer()} 注\`;
});
</script></body></html>`);

// Milliseconds from navigation start until a result field first holds text, seen by an
// observer that the browser installs before the document's own scripts run, and until the
// frame that shows it. That frame is the first contentful paint when the text was in by then
// (the page paints nothing before its results, nor does the minimal page); otherwise it is
// taken as the first task after the next frame's animation callbacks, which comes later than
// the paint when the page runs work of its own after that frame.
const watch = () => {
  new MutationObserver((_, observer) => {
    const field = document.querySelector('[data-field="bets"]');
    if (field?.textContent) {
      const text = performance.now();
      observer.disconnect();
      requestAnimationFrame(() => setTimeout(() => {
        const afterFrame = performance.now();
        new PerformanceObserver((list, paints) => {
          const paint = list.getEntriesByName('first-contentful-paint')[0];
          if (paint) {
            paints.disconnect();
            const held = paint.startTime >= text;
            window.firstResult = { text, painted: held ? paint.startTime : afterFrame,
                                   byPaintTiming: held };
          }
        }).observe({ type: 'paint', buffered: true });
      }));
    }
  }).observe(document, { subtree: true, childList: true, characterData: true });
};

const args = process.getuid?.() === 0 ? ['--no-sandbox'] : [];
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true, args });
async function timeLoad(url) {
  const context = await browser.newContext();
  await context.addInitScript(watch);
  const tab = await context.newPage();
  await tab.goto(url);
  const time = await tab.waitForFunction(() => window.firstResult).then((handle) => handle.jsonValue());
  await context.close();
  return time;
}

const times = { page: [], minimal: [], pagePainted: [], minimalPainted: [] };
const byPaintTiming = { page: 0, minimal: 0 };
const pageUrl = pathToFileURL(resolve(pagePath)).href + '#compound/7/3';
const minimalUrl = pathToFileURL(minimalPath).href;
await timeLoad(pageUrl);
await timeLoad(minimalUrl);
for (let i = 0; i < loads; ++i) {
  const page = await timeLoad(pageUrl);
  const minimal = await timeLoad(minimalUrl);
  times.page.push(page.text);
  times.pagePainted.push(page.painted);
  byPaintTiming.page += page.byPaintTiming;
  times.minimal.push(minimal.text);
  times.minimalPainted.push(minimal.painted);
  byPaintTiming.minimal += minimal.byPaintTiming;
}
await browser.close();

const quartiles = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.round(q * (sorted.length - 1))];
  return [at(0.5), at(0.25), at(0.75)];
};
const [pageMedian, pageLow, pageHigh] = quartiles(times.page);
const [minMedian, minLow, minHigh] = quartiles(times.minimal);
const ratio = pageMedian / minMedian;
const [paintedMedian, paintedLow, paintedHigh] = quartiles(times.pagePainted);
const [minPaintedMedian, minPaintedLow, minPaintedHigh] = quartiles(times.minimalPainted);
const paintedRatio = paintedMedian / minPaintedMedian;
const plain = page.length;
const gzip = gzipSync(page, { level: 9 }).length;
const verdict = (met) => (met ? 'met' : '**missed**');
const ms = (value) => value.toFixed(1);

console.log(`### Navigation to the first results

The first results are shown when the page writes them: from navigation start until the first
result field holds text, in headless Chromium from \`file://\` (a fresh browser context each
load), against a minimal page that instantiates an inline WebAssembly module of the same size
(${wasmSize} bytes, base64) and writes one text: median (quartiles) of ${loads} loads each,
alternating, in ms. Beside it, without a target, the frame that paints them: the first
contentful paint, which held the results in ${byPaintTiming.page} of the page's loads and
${byPaintTiming.minimal} of the minimal page's (in any other load the first task after the next
frame, a later time); the browser lays out and paints the page's whole first screen there,
against one text for the minimal page.

| page | first results shown | minimal page | ratio | target ≤ 1.3× | painted | minimal page painted | ratio |
|---|---|---|---|---|---|---|---|
| betquery.html#compound/7/3 | ${ms(pageMedian)} (${ms(pageLow)}–${ms(pageHigh)}) | ${ms(minMedian)} (${ms(minLow)}–${ms(minHigh)}) | ${ratio.toFixed(2)} | ${verdict(ratio <= 1.3)} | ${ms(paintedMedian)} (${ms(paintedLow)}–${ms(paintedHigh)}) | ${ms(minPaintedMedian)} (${ms(minPaintedLow)}–${ms(minPaintedHigh)}) | ${paintedRatio.toFixed(2)} |

### Size

| file, with the whole draw history and the wheel tables inside | plain | gzip -9 | target ≤ 480 KB plain |
|---|---|---|---|
| betquery.html | ${plain} B (${(plain / 1024).toFixed(1)} KiB) | ${gzip} B (${(gzip / 1024).toFixed(1)} KiB) | ${verdict(plain <= 480 * 1000)} |
`);
