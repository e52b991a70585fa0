// The rules bar: the edition, the 2026 pool level, the add-on and the multiple price every
// calculator as betcalc does with the same options, every result names them, links may lead
// with them while links without them keep meaning the windows' table, and the rules chosen
// last are where the next visit starts (the newest edition on the first).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { after, before, test } from 'node:test';

import { betcalc, program } from './support/betcalc.mjs';
import { launch, openPage, pageUrl, readPanel, ready, RULES_KEY } from './support/page.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const bar = (page, rule) => page.locator(`[data-rules-bar] [data-rule="${rule}"]`);
const pricedBy = (page, form) =>
  page.locator(`[data-form="${form}"] .answer [data-priced-by]`).textContent();

// The result fields and outcome rows the page shows, against betcalc with the options.
async function expectPricedLike(page, form, options, args) {
  const shown = await readPanel(page, form);
  const want = betcalc(...options, form, ...args);
  assert.equal(want.status, 0);
  for (const [key, value] of Object.entries(want.shown)) {
    assert.equal(shown[key], value, `${options.join(' ')} ${form} ${args.join(' ')}: ${key}`);
  }
  // A compound bet's arguments are the bet alone: its outcome table is priced the same way.
  if (form === 'compound') {
    const list = betcalc(...options, 'outcomes', form, ...args);
    assert.deepEqual(shown.outcomes.rows.map((row) => row.prize),
                     list.json.outcomes.map((outcome) => outcome.prize));
  }
}

// A further visit in the same browser profile, watched like the first.
async function revisit(page, hash = '') {
  const next = await page.context().newPage();
  const problems = [];
  next.on('pageerror', (error) => problems.push(error.message));
  next.on('console', (message) => {
    if (message.type() === 'error') {
      problems.push(message.text());
    }
  });
  await next.goto(pageUrl + hash);
  await ready(next);
  return { next, problems };
}

test('the bar lists the editions betcalc knows, with their first draws', async () => {
  const { page, problems, close } = await openPage(browser, '#compound/7/3');
  const listed = await bar(page, 'edition').locator('option').allTextContents();
  const help = spawnSync(program, ['--help'], { encoding: 'utf8' });
  const fromHelp = [...help.stdout.matchAll(/^ +(\d{4}) +from draw (\d{5})$/gm)]
    .map(([, name, draw]) => `${name}年（${draw}期起）`);
  assert.equal(fromHelp.length, 5);
  assert.deepEqual(listed, fromHelp);
  assert.equal(await bar(page, 'multiple').locator('option').count(), 99);
  assert.deepEqual(problems, []);
  await close();
});

test('choosing rules prices every calculator as betcalc does and names them in the results', async () => {
  const { page, problems, close } = await openPage(browser, '#compound/7/3');
  assert.equal(await pricedBy(page, 'compound'), '计奖规则：2007年版（07001期起）');
  assert.equal(await page.locator('[data-form="compound"] [data-field="5+2"]').textContent(),
               'a+2b+42200');
  assert.equal(await bar(page, 'high').isVisible(), false, 'no pool level outside 2026');

  await bar(page, 'edition').selectOption('2019');
  await expectPricedLike(page, 'compound', ['--rules', '2019'], ['7', '3']);
  await bar(page, 'addon').check();
  const shown = await readPanel(page, 'compound');
  assert.equal(shown['5+2'], '1.8a+3.6b+38300');
  assert.equal(shown.cost, '189');
  await bar(page, 'multiple').selectOption('3');
  await expectPricedLike(page, 'compound', ['--rules', '2019', '--addon', '--multiple', '3'],
                         ['7', '3']);
  assert.equal(await page.evaluate(() => location.hash), '#2019-addon-x3/compound/7/3');
  assert.equal(await pricedBy(page, 'compound'), '计奖规则：2019年版（19019期起） · 追加投注 · 3倍');
  const outcomesNote = await page.locator('[data-form="compound"] [data-outcomes] [data-priced-by]')
    .textContent();
  assert.equal(outcomesNote, '计奖规则：2019年版（19019期起） · 追加投注 · 3倍');

  // The other calculators follow the bar too.
  await page.locator('[data-tab="front"]').click();
  await expectPricedLike(page, 'front', ['--rules', '2019', '--addon', '--multiple', '3'],
                         ['1', '5', '2', '1', '4', '2']);

  await bar(page, 'edition').selectOption('2026');
  assert.equal(await bar(page, 'high').isVisible(), true);
  await bar(page, 'high').check();
  await expectPricedLike(page, 'front',
                         ['--rules', '2026', '--pool-high', '--addon', '--multiple', '3'],
                         ['1', '5', '2', '1', '4', '2']);
  assert.equal(await page.evaluate(() => location.hash),
               '#2026-high-addon-x3/front/1/5/2/1/4/2');
  // Leaving 2026 drops the pool level, which no other edition has.
  await bar(page, 'edition').selectOption('2014');
  assert.equal(await bar(page, 'high').isVisible(), false);
  assert.equal(await page.evaluate(() => location.hash), '#2014-addon-x3/front/1/5/2/1/4/2');
  await expectPricedLike(page, 'front', ['--rules', '2014', '--addon', '--multiple', '3'],
                         ['1', '5', '2', '1', '4', '2']);
  assert.deepEqual(problems, []);
  await close();
});

test('a link may lead with rules; one without keeps meaning the windows\' table', async () => {
  const links = [
    ['#2019/compound/7/3', ['--rules', '2019'], 'compound', ['7', '3'], '2019', false, false, '1'],
    ['#2026-high-addon-x2/front/1/5/2/1/4/2',
     ['--rules', '2026', '--pool-high', '--addon', '--multiple', '2'], 'front',
     ['1', '5', '2', '1', '4', '2'], '2026', true, true, '2'],
    ['#2009-x99/rear/7/2/5/1/1', ['--rules', '2009', '--multiple', '99'], 'rear',
     ['7', '2', '5', '1', '1'], '2009', false, false, '99'],
    // Made before there were rules: the windows' table, whatever was chosen last.
    ['#compound/7/3', [], 'compound', ['7', '3'], '2007', false, false, '1'],
    ['#mixed/1/5/2/1/4/1/1', [], 'mixed', ['1', '5', '2', '1', '4', '1', '1'], '2007', false,
     false, '1'],
  ];
  for (const [link, options, form, args, edition, high, addOn, multiple] of links) {
    const { page, problems, close } =
      await openPage(browser, link, undefined, { remembered: '2019-addon-x5' });
    await expectPricedLike(page, form, options, args);
    assert.equal(await bar(page, 'edition').inputValue(), edition, link);
    assert.equal(await bar(page, 'high').isChecked(), high, link);
    assert.equal(await bar(page, 'addon').isChecked(), addOn, link);
    assert.equal(await bar(page, 'multiple').inputValue(), multiple, link);
    assert.equal(await page.evaluate(() => location.hash), link, 'the address stays the link');
    assert.deepEqual(problems, [], link);
    await close();
  }
  const old = await openPage(browser, '#compound/7/3', undefined, { remembered: '2019' });
  assert.equal(await old.page.locator('[data-form="compound"] [data-field="5+2"]').textContent(),
               'a+2b+42200');
  await old.close();
});

test('the 对奖 tab checks a ticket under the rules and names them', async () => {
  const ticket = '01 02 03 04 05 + 01 02';
  const draw = '01 02 03 04 06 + 01 02';
  const link = `#2009-addon-x2/ticket/${encodeURIComponent(ticket)}/${encodeURIComponent(draw)}`;
  const { page, problems, close } = await openPage(browser, link);
  const prize = page.locator('[data-form="ticket"] .answer [data-field="prize"]');
  // 4+2 under 2009 with the add-on: (3000 + 1500) * 2.
  await page.waitForFunction(() =>
    document.querySelector('[data-form="ticket"] .answer [data-field="prize"]')?.textContent === '9000');
  const want = betcalc('--rules', '2009', '--addon', '--multiple', '2', 'ticket', ticket, draw);
  assert.equal(await prize.textContent(), want.json.prize);
  assert.equal(await pricedBy(page, 'ticket'), '计奖规则：2009年版（10015期起） · 追加投注 · 2倍');
  await bar(page, 'edition').selectOption('2019');
  await page.waitForFunction(() =>
    document.querySelector('[data-form="ticket"] .answer [data-field="prize"]')?.textContent === '6000');
  assert.equal(await pricedBy(page, 'ticket'), '计奖规则：2019年版（19019期起） · 追加投注 · 2倍');
  assert.ok((await page.evaluate(() => location.hash)).startsWith('#2019-addon-x2/ticket/'));
  assert.deepEqual(problems, []);
  await close();
});

test('following a link with other rules moves the bar', async () => {
  const { page, problems, close } = await openPage(browser, '#compound/7/3');
  await page.evaluate(() => { location.hash = '#2019-addon/compound/7/3'; });
  await page.waitForFunction(() =>
    document.querySelector('[data-form="compound"] [data-field="5+2"]').textContent ===
    '1.8a+3.6b+38300');
  assert.equal(await bar(page, 'edition').inputValue(), '2019');
  assert.equal(await bar(page, 'addon').isChecked(), true);
  await page.goBack();
  await page.waitForFunction(() => location.hash === '#compound/7/3');
  await page.waitForFunction(() =>
    document.querySelector('[data-form="compound"] [data-field="5+2"]').textContent ===
    'a+2b+42200');
  assert.equal(await bar(page, 'edition').inputValue(), '2007');
  assert.deepEqual(problems, []);
  await close();
});

test('the first visit starts on the newest edition; later visits on the rules chosen last', async () => {
  const { page, problems, close } = await openPage(browser, '', undefined, { remembered: null });
  assert.equal(await bar(page, 'edition').inputValue(), '2026');
  assert.equal(await page.evaluate(() => location.hash), '#2026/compound/5/2');
  await expectPricedLike(page, 'compound', ['--rules', '2026'], ['5', '2']);

  await bar(page, 'edition').selectOption('2014');
  await bar(page, 'addon').check();
  await bar(page, 'multiple').selectOption('7');
  assert.equal(await page.evaluate((key) => localStorage.getItem(key), RULES_KEY),
               '2014-addon-x7');

  const second = await revisit(page);
  assert.equal(await bar(second.next, 'edition').inputValue(), '2014');
  assert.equal(await bar(second.next, 'addon').isChecked(), true);
  assert.equal(await bar(second.next, 'multiple').inputValue(), '7');
  await expectPricedLike(second.next, 'compound', ['--rules', '2014', '--addon', '--multiple', '7'],
                         ['5', '2']);
  assert.equal(await second.next.evaluate(() => location.hash), '#2014-addon-x7/compound/5/2');

  // Opening a link does not change what was chosen: the next plain visit is back on 2014.
  const linked = await revisit(page, '#2019/compound/7/3');
  assert.equal(await bar(linked.next, 'edition').inputValue(), '2019');
  const third = await revisit(page);
  assert.equal(await bar(third.next, 'edition').inputValue(), '2014');

  // Rules stored by a page that knows other ones are ignored, like a first visit.
  await third.next.evaluate((key) => localStorage.setItem(key, '2030-x5'), RULES_KEY);
  const fourth = await revisit(page);
  assert.equal(await bar(fourth.next, 'edition').inputValue(), '2026');
  for (const each of [second, linked, third, fourth]) {
    assert.deepEqual(each.problems, []);
  }
  assert.deepEqual(problems, []);
  await close();
});

test('rule parts a link cannot have make it no link of a calculator', async () => {
  for (const link of ['#2014-high/compound/7/3', '#2019-x100/compound/7/3', '#2019-x0/compound/7/3',
                      '#2019-addon-addon/compound/7/3', '#2008/compound/7/3']) {
    const { page, problems, close } = await openPage(browser, link);
    // Not a calculator's link: the page opens as without one, on the rules chosen last.
    assert.equal(await page.evaluate(() => location.hash), '#compound/5/2', link);
    assert.deepEqual(problems, [], link);
    await close();
  }
});
