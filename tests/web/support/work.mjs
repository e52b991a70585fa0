import { ready } from './page.mjs';

// Long work runs in the page's worker, and the tab doing it marks its answer (or 我的 its
// tickets) busy meanwhile: what it shows is read once nothing is busy any more.
export async function settled(page, timeout = 30000) {
  await page.waitForFunction(() => !document.querySelector('.answer[aria-busy], [data-my-tickets][aria-busy]'), null,
                             { timeout });
}

// Runs before the page: a worker it starts from its own text runs the module four times slower
// too, as on the phone's CPU, which the browser's throttling leaves out for workers. Each call
// of the module's functions waits three times as long again as it took.
export function slowWorkers() {
  const slower = () => {
    const instantiate = WebAssembly.instantiate;
    WebAssembly.instantiate = async (...args) => {
      const result = await instantiate.apply(WebAssembly, args);
      const instance = result.instance ?? result;
      const exports = Object.fromEntries(Object.entries(instance.exports).map(([name, value]) =>
        [name, typeof value !== 'function' ? value : (...values) => {
          const start = performance.now();
          const answer = value(...values);
          const took = performance.now() - start;
          while (performance.now() - start < 4 * took) {
            // The phone is still at it.
          }
          return answer;
        }]));
      return result.instance ? { module: result.module, instance: { exports } } : { exports };
    };
  };
  const NativeWorker = Worker;
  globalThis.Worker = class extends NativeWorker {
    constructor(url, options) {
      const text = String(url);
      const at = text.indexOf(',');
      super(text.startsWith('data:') ? `${text.slice(0, at + 1)}${encodeURIComponent(`(${slower})();\n`)}${text.slice(at + 1)}`
        : url, options);
    }
  };
}

// Watches the status line `selector` names while long work runs: `globalThis.answered` records
// what it said when the page first answered a scroll and a tap, `globalThis.progress` each value
// its bar took (null for a bar of unknown progress).
export async function watchWorking(page, selector) {
  await page.evaluate((statusSelector) => {
    const status = document.querySelector(statusSelector);
    globalThis.answered = {};
    globalThis.progress = [];
    addEventListener('scroll', () => { globalThis.answered.scroll ??= status.textContent; });
    document.addEventListener('click', () => { globalThis.answered.tap ??= status.textContent; }, true);
    new MutationObserver(() => {
      const bar = status.querySelector('progress');
      globalThis.progress.push(bar?.hasAttribute('value') ? bar.value : null);
    }).observe(status, { childList: true });
  }, selector);
}

// A page of `context` on a phone's CPU, its workers slowed too, opened at `url` on a calculator
// and ready, so that the work a test then starts begins with the page idle.
export async function openThrottled(context, url) {
  await context.addInitScript(slowWorkers);
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => message.type() === 'error' && problems.push(message.text()));
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  await page.goto(`${url}#compound/7/3`);
  await ready(page);
  return { page, problems };
}
