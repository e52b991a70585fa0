// Opens the built page in headless Chromium and watches it: every console error, page error
// and request that leaves the file is kept, so that each test can insist there was none.
import { mkdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

export const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');

export const pagePath = resolve(process.env.BETQUERY_PAGE ?? join(repo, 'build/web/betquery.html'));
export const pageUrl = pathToFileURL(pagePath).href;
// The README's pictures, which docs/refresh-screenshots.sh copies into docs/screenshots.
export const screenshotDir = resolve(process.env.BET_WEB_SCREENSHOTS ?? join(dirname(pagePath), 'screenshots'));
mkdirSync(screenshotDir, { recursive: true });

export const chromiumPath = process.env.CHROMIUM ?? '/usr/bin/chromium';
export const chromiumArgs = process.getuid?.() === 0 ? ['--no-sandbox'] : [];

export async function launch() {
  return chromium.launch({ executablePath: chromiumPath, headless: true, args: chromiumArgs });
}

// Where the page keeps the rules chosen last, as an address part such as 2019-addon.
export const RULES_KEY = 'betquery.rules';

// The page's console errors and warnings and its uncaught errors, as they come, in a list.
export function watchConsole(page) {
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') {
      problems.push(`console ${message.type()}: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  return problems;
}

// A page of its own with its watchers; `problems` lists what no test may see. Unless told
// otherwise (`remembered`: another address part, or null for a first visit), the page opens as
// for a player who chose the windows' rules before, so that it starts on their table.
export async function openPage(browser, hash = '', viewport = { width: 390, height: 844 },
                               { remembered = '2007' } = {}) {
  const context = await browser.newContext({ viewport });
  if (remembered !== null) {
    await context.addInitScript(([key, token]) => {
      if (localStorage.getItem(key) === null) {
        localStorage.setItem(key, token);
      }
    }, [RULES_KEY, remembered]);
  }
  const page = await context.newPage();
  const problems = watchConsole(page);
  page.on('request', (request) => {
    const url = request.url();
    if (url.split('#')[0] !== pageUrl && !url.startsWith('data:')) {
      problems.push(`request: ${url}`);
    }
  });
  await page.goto(pageUrl + hash);
  await ready(page);
  return { page, problems, close: () => context.close() };
}

// The page has read the address, shown the calculator it names and filled in the rest; on a
// machine as loaded as CI's can be, starting the module may take some seconds.
export async function ready(page) {
  await page.waitForSelector('[data-forms]:not([aria-busy]) > [data-form]:not([hidden])',
                             { timeout: 30000 });
}

export function panel(page, form) {
  return page.locator(`[data-form="${form}"]`);
}

// Every result field of a calculator, by its data-field name, and the message.
export async function readPanel(page, form) {
  return page.locator(`[data-form="${form}"]`).evaluate((root) => {
    const fields = {};
    for (const node of root.querySelectorAll('.answer [data-field]')) {
      fields[node.dataset.field] = node.textContent;
    }
    const outcomes = root.querySelector('[data-outcomes]');
    fields.outcomes = outcomes.hidden ? null : {
      rows: [...outcomes.querySelectorAll('[data-field="outcomes"] tbody tr')].map((row) => ({
        hit_type: row.querySelector('[data-outcome="hit_type"]').textContent,
        odds: row.querySelector('[data-outcome="odds"] [data-odds="exact"]').textContent,
        prize: row.querySelector('[data-outcome="prize"]').textContent,
      })),
      winning_odds: outcomes.querySelector('[data-field="winning_odds"] [data-odds="exact"]')
        ?.textContent ?? '',
      message: outcomes.querySelector('[data-outcomes-message]').textContent,
    };
    fields.hash = location.hash;
    return fields;
  });
}

// Types the texts into the calculator's boxes as a person does: select the box, type over it.
export async function typeInto(page, form, texts) {
  for (const [field, text] of Object.entries(texts)) {
    const box = page.locator(`[data-form="${form}"] input[data-field="${field}"]`);
    await box.click();
    await box.press('Control+A');
    if (text === '') {
      await box.press('Backspace');
    } else {
      await box.pressSequentially(text);
    }
  }
}
