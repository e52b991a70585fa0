// The rules bar is on show only on the tools whose answer its rules change: ticking 追加投注
// there changes the answer; the tools it would not change have no bar, and their answers are
// the same whatever rules were chosen. What the bar holds stays as the player moves on.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { betcalc } from './support/betcalc.mjs';
import { count } from './support/display.mjs';
import { drawOf, ticketFor } from './support/draws.mjs';
import { keepAndAnswer } from './support/mine.mjs';
import { launch, openPage } from './support/page.mjs';
import { openTool } from './support/tabs.mjs';
import { historyShown, tenPoolWheel, wheelShown } from './support/tool_answers.mjs';

const draw = drawOf('26095');
const ticket = ticketFor('mixed', draw).notation;
const encoded = (...parts) => parts.map(encodeURIComponent).join('/');

// Each tool by its name in the bar, a link to it with an answer, and whether the bar shows.
const tools = [
  { name: '复式', form: 'compound', link: '#compound/7/3', bar: true },
  { name: '前区胆托', form: 'front', link: '#front/1/5/2/1/4/2', bar: true },
  { name: '后区胆托', form: 'rear', link: '#rear/5/2/5/1/1', bar: true },
  { name: '混合胆托', form: 'mixed', link: '#mixed/1/5/2/1/4/1/1', bar: true },
  { name: '对奖', form: 'ticket', link: `#ticket/${encoded(ticket, '26095')}`, bar: true },
  { name: '历史', form: 'history', link: `#history/${encoded(ticket, '26001', '26133')}`, bar: true,
    act: historyShown },
  { name: '开奖', form: 'draw', link: '#draw/26095', bar: false },
  { name: '走势', form: 'trend', link: '#trend', bar: false },
  { name: '机选', form: 'pick', link: '#pick', bar: false },
  { name: '旋转矩阵', form: 'wheel', link: tenPoolWheel, bar: true, act: wheelShown },
  { name: '我的', form: 'mine', link: '#mine', bar: false,
    act: (page) => keepAndAnswer(page, { name: '周末票', ticket, from: '26090', to: '26100' }) },
];

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const barShown = (page) => page.locator('[data-rules-bar]').isVisible();
const rule = (page, name) => page.locator(`[data-rules-bar] [data-rule="${name}"]`);
// The tool's panel as the player reads it, the 分享 line aside.
const answerText = (page, form) => page.locator(`[data-form="${form}"]`).evaluate((panel) => {
  const copy = panel.cloneNode(true);
  copy.querySelectorAll('.share-row').forEach((row) => row.remove());
  return copy.innerText;
});

for (const { name, form, link, bar, act } of tools) {
  test(`${name}: the rules bar is ${bar ? 'on show, and 追加 changes the answer' : 'not on show, and no rules change the answer'}`, async () => {
    const { page, problems, close } = await openPage(browser, link, { width: 360, height: 740 });
    try {
      await act?.(page);
      assert.equal(await barShown(page), bar);
      const before = await answerText(page, form);
      assert.match(before, /\d/, 'an answer is on show');
      if (bar) {
        await page.getByLabel('追加投注').check();
        await act?.(page);
        assert.notEqual(await answerText(page, form), before, 'the answer reads 追加');
      } else {
        // The same tool for a player who chose other rules before.
        const other = await openPage(browser, link, { width: 360, height: 740 }, { remembered: '2019-addon' });
        try {
          await act?.(other.page);
          assert.equal(await barShown(other.page), false);
          assert.equal(await answerText(other.page, form), before);
          assert.deepEqual(other.problems, []);
        } finally {
          await other.close();
        }
      }
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });
}

test('moving through every tool from the bar shows the rules bar on those it prices alone', async () => {
  const { page, problems, close } = await openPage(browser, '#compound/7/3', { width: 360, height: 740 });
  try {
    for (const { name, form, bar } of [...tools.slice(1), tools[0]]) {
      await openTool(page, name);
      await page.locator(`[data-form="${form}"]:not([hidden])`).waitFor();
      assert.equal(await barShown(page), bar, name);
    }
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

test('rules chosen on a calculator are still chosen after 开奖, by its tab and by Back', async () => {
  const { page, problems, close } = await openPage(browser, '#compound/7/3', { width: 360, height: 740 });
  try {
    await rule(page, 'edition').selectOption('2019');
    await page.getByLabel('追加投注').check();
    await page.getByRole('button', { name: '倍投 加一' }).click();
    await page.getByRole('button', { name: '倍投 加一' }).click();
    const want = betcalc('--rules', '2019', '--addon', '--multiple', '3', 'compound', '7', '3').json;
    const expectChosen = async (how) => {
      assert.equal(await barShown(page), true, how);
      assert.equal(await rule(page, 'edition').inputValue(), '2019', how);
      assert.equal(await rule(page, 'addon').isChecked(), true, how);
      assert.equal(await rule(page, 'multiple').inputValue(), '3', how);
      assert.equal(await page.locator('[data-form="compound"] .answer [data-field="cost"]').textContent(),
                   count(want.cost), how);
    };
    await expectChosen('on 复式');

    await openTool(page, '开奖');
    assert.equal(await barShown(page), false);
    await openTool(page, '复式');
    await page.locator('[data-form="compound"]:not([hidden])').waitFor();
    await expectChosen('back on 复式 by its tab');

    await openTool(page, '开奖');
    await page.goBack();
    await page.locator('[data-form="compound"]:not([hidden])').waitFor();
    await expectChosen('back on 复式 by Back');
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});
