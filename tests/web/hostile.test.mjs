// What a player can paste or link cannot break the page: no character is taken for a
// separator on the way into the WebAssembly, the boxes take no flood, and when the module
// stops, or answers with an error, the page says so in place of every result instead of
// showing stale ones.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { betcalc } from './support/betcalc.mjs';
import { count } from './support/display.mjs';
import { NOT_A_NUMBER } from './support/forms.mjs';
import { launch, openPage, pageUrl, readPanel, typeInto } from './support/page.mjs';
import { openTool } from './support/tabs.mjs';

const STOPPED = '计算模块出错已停止，结果无法显示。请重新载入本页。';
const PAGE_FAULT = '本页出错，无法计算。请重新载入本页。';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const box = (page, form, name) => page.locator(`[data-form="${form}"] input[data-field="${name}"]`);

async function pasteInto(locator, text) {
  await locator.click();
  await locator.press('Control+A');
  await locator.page().keyboard.insertText(text);
}

test('a control character in a box is part of its text, never a separator', async () => {
  const { page, problems, close } = await openPage(browser, '#compound/7/3');
  try {
    for (const text of ['7\u001f3', '7\u001e3', '7\u00003', '7:3', '1:7', '7\n3']) {
      await pasteInto(box(page, 'compound', 'N'), text);
      await page.keyboard.press('Enter');
      const shown = await readPanel(page, 'compound');
      assert.equal(shown.message, NOT_A_NUMBER, JSON.stringify(text));
      assert.equal(shown.bets, '', JSON.stringify(text));
    }
    await pasteInto(box(page, 'compound', 'N'), '7');
    await page.keyboard.press('Enter');
    assert.equal((await readPanel(page, 'compound')).bets, '63');
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

test('a link with a separator in a box shows the exchange\'s message', async () => {
  const { page, problems, close } = await openPage(browser, '#compound/7%1F3/3');
  try {
    const shown = await readPanel(page, 'compound');
    assert.equal(shown.message, NOT_A_NUMBER);
    assert.equal(shown.bets, '');
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

test('a ticket pasted with a separator in it is read as betcalc reads that text', async () => {
  const ticket = '01 02 03 04 05\u001f06 + 01 02';
  const { page, problems, close } = await openPage(browser, '#ticket');
  try {
    await pasteInto(page.getByLabel('投注号码（可粘贴）'), ticket);
    await page.keyboard.press('Enter');
    const want = betcalc('ticket', ticket);
    assert.equal(want.status, 2);
    assert.equal((await readPanel(page, 'ticket')).message, want.json.error.replace(/^betcalc: /, ''));
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

test('a megabyte pasted or linked is cut to what the box takes, and the page goes on', async () => {
  const flood = '7'.repeat(1 << 20);
  const { page, problems, close } = await openPage(browser, '#compound/7/3');
  try {
    for (const [locator, longest] of [[box(page, 'compound', 'N'), 12],
                                      [box(page, 'compound', 'M'), 12]]) {
      assert.equal(await locator.getAttribute('maxlength'), String(longest));
      await pasteInto(locator, flood);
      assert.ok((await locator.inputValue()).length <= longest);
      await page.keyboard.press('Enter');
      assert.equal((await readPanel(page, 'compound')).message, NOT_A_NUMBER);
    }
    await typeInto(page, 'compound', { N: '8', M: '4' });
    assert.equal((await readPanel(page, 'compound')).bets, count(betcalc('compound', '8', '4').json.bets));
    await openTool(page, '对奖');
    for (const label of ['投注号码（可粘贴）', '本期开奖号码']) {
      const input = page.getByLabel(label);
      const longest = Number(await input.getAttribute('maxlength'));
      assert.ok(longest >= 60 && longest <= 1000, `${label}: maxlength ${longest}`);
      await pasteInto(input, `01 02 03 04 05 + 01 02 ${flood}`);
      assert.ok((await input.inputValue()).length <= longest, label);
    }
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
  // A link carries any length; its boxes take what they would take from the keyboard.
  const linked = await openPage(browser, `#compound/${'7'.repeat(100000)}/3`);
  try {
    assert.equal((await box(linked.page, 'compound', 'N').inputValue()).length, 12);
    assert.equal((await readPanel(linked.page, 'compound')).message, NOT_A_NUMBER);
    await typeInto(linked.page, 'compound', { N: '7' });
    assert.equal((await readPanel(linked.page, 'compound')).bets, '63');
    assert.deepEqual(linked.problems, []);
  } finally {
    await linked.close();
  }
});

// Runs before the page: hands emscripten an instance whose functions trap once the test says
// so (as a WebAssembly trap or an abort does), or whose exchange is given an unknown form name.
function watchModule() {
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = async (...args) => {
    const result = await instantiate.apply(WebAssembly, args);
    const memory = Object.values(result.instance.exports).find((each) => each instanceof WebAssembly.Memory);
    const exports = {};
    for (const [name, value] of Object.entries(result.instance.exports)) {
      exports[name] = typeof value !== 'function' ? value : (...values) => {
        if (globalThis.trapModule) {
          throw new WebAssembly.RuntimeError('unreachable');
        }
        // bet_exchange is the one function of three parameters, the form's name first.
        if (globalThis.unknownForm && value.length === 3) {
          new Uint8Array(memory.buffer)[values[0]] = 'X'.charCodeAt(0);
        }
        return value(...values);
      };
    }
    return { module: result.module, instance: { exports } };
  };
}

async function openWatched(hash) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
  await context.addInitScript(watchModule);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
  await page.goto(pageUrl + hash);
  await page.waitForSelector('[data-forms]:not([aria-busy]) > [data-form]:not([hidden])');
  return { page, errors, close: () => context.close() };
}

// What each tab shows: its message, and whether any result, cell or outcome is still there.
async function everyTab(page) {
  return page.evaluate(() => [...document.querySelectorAll('[data-form]')].map((panel) => ({
    form: panel.dataset.form,
    message: panel.querySelector('[data-field="message"]').textContent,
    results: [...panel.querySelectorAll('.answer output, [data-ticket-results] dd, [data-ticket-cells] td, ' +
                                        '.answer table td, [data-my-tickets] td, [data-newer-draws] li')]
      .map((node) => node.textContent).filter(Boolean),
    // 我的 has no outcome table.
    outcomes: !(panel.querySelector('[data-outcomes]')?.hidden ?? true),
  })));
}

test('when the module stops, every result gives way to the page\'s message', async () => {
  const ticket = encodeURIComponent('01 02 03 04 05 06 + 01 02');
  const { page, errors, close } = await openWatched(`#ticket/${ticket}/${encodeURIComponent('01 02 03 04 05 + 01 02')}`);
  try {
    for (const label of ['复式', '前区胆托', '后区胆托', '混合胆托']) {
      await openTool(page, label);
    }
    await openTool(page, '对奖');
    assert.notEqual((await readPanel(page, 'ticket')).bets, '');
    await page.evaluate(() => { globalThis.trapModule = true; });
    await page.locator('[data-ball="basic-35"]').click();
    const tabs = await everyTab(page);
    assert.equal(tabs.length, 11);
    for (const tab of tabs) {
      assert.deepEqual(tab, { form: tab.form, message: STOPPED, results: [], outcomes: false });
    }
    // Later typing asks the module nothing more and shows no stale result either.
    await openTool(page, '复式');
    await typeInto(page, 'compound', { N: '8' });
    await page.waitForTimeout(1000);
    assert.deepEqual((await everyTab(page)).find((tab) => tab.form === 'compound'),
                     { form: 'compound', message: STOPPED, results: [], outcomes: false });
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

test('an error answer of the exchange is shown as the page\'s fault, not thrown', async () => {
  const { page, errors, close } = await openWatched('#compound/7/3');
  try {
    await page.evaluate(() => { globalThis.unknownForm = true; });
    await typeInto(page, 'compound', { N: '8' });
    const shown = await readPanel(page, 'compound');
    assert.equal(shown.message, PAGE_FAULT);
    assert.equal(shown.bets, '');
    assert.equal(shown.outcomes, null);
    await page.evaluate(() => { globalThis.unknownForm = false; });
    await typeInto(page, 'compound', { N: '9' });
    assert.equal((await readPanel(page, 'compound')).bets, count(betcalc('compound', '9', '3').json.bets));
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});
