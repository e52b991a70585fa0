// Runs the query timing, compiled to WebAssembly, in headless Chromium: the engine and the
// browser that the page runs in. Prints the program's lines as it wrote them.
//
//   node query_in_browser.mjs QUERY_TIMING_JS WORK_DIR
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const { chromium } = createRequire(join(here, '../../tests/web/package.json'))('playwright-core');

const [programPath, workDir] = process.argv.slice(2);
const pagePath = resolve(workDir, 'query-timing.html');
const program = readFileSync(programPath, 'utf8').replaceAll('</script', '<\\/script');
// The program runs its main as the page loads; postRun follows main's return.
writeFileSync(pagePath, `<!doctype html><html><head><meta charset="utf-8"><title>query timing</title>
<link rel="icon" href="data:,"></head><body>
<script>var Module = { postRun: () => { window.timingDone = true; } };</script>
<script>${program}</script></body></html>`);

const args = process.getuid?.() === 0 ? ['--no-sandbox'] : [];
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true, args });
try {
  const page = await browser.newPage();
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  page.on('pageerror', (error) => { throw error; });
  await page.goto(pathToFileURL(pagePath).href, { timeout: 120000 });
  await page.waitForFunction(() => window.timingDone, null, { timeout: 120000 });
  process.stdout.write(lines.map((line) => `${line}\n`).join(''));
} finally {
  await browser.close();
}
