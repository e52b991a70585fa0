// How the page answers a person: results and the address follow the typing, Enter and 查询
// run the query, a number still being typed is refused only once the player stops, tabs add
// history entries that Back returns through, full-width digits are digits.
import assert from 'node:assert/strict';
import { after, before, beforeEach, afterEach, test } from 'node:test';

import { betcalc } from './support/betcalc.mjs';
import { count, field as shown } from './support/display.mjs';
import { NOT_A_NUMBER, outOfRange } from './support/forms.mjs';
import { launch, openPage, panel, readPanel, ready, typeInto } from './support/page.mjs';

let browser;
let session;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });
beforeEach(async () => { session = await openPage(browser); });
afterEach(async () => {
  assert.deepEqual(session.problems, []);
  await session.close();
});

const box = (page, form, field) => page.locator(`[data-form="${form}"] input[data-field="${field}"]`);
const field = (page, form, name) => page.locator(`[data-form="${form}"] .answer [data-field="${name}"]`);

test('opens on the compound calculator with the windows\' starting values and their results', async () => {
  const { page } = session;
  assert.equal(await box(page, 'compound', 'N').inputValue(), '5');
  assert.equal(await box(page, 'compound', 'M').inputValue(), '2');
  const shownPanel = await readPanel(page, 'compound');
  assert.equal(shownPanel.bets, count(betcalc('compound', '5', '2').json.bets));
  assert.equal(shownPanel.hash, '#compound/5/2');
  for (const form of ['front', 'rear', 'mixed']) {
    assert.equal(await panel(page, form).isHidden(), true);
  }
});

test('each keystroke that makes a valid query updates the results and the address in place', async () => {
  const { page } = session;
  const entries = await page.evaluate(() => history.length);
  await typeInto(page, 'compound', { N: '8' });
  assert.equal(await field(page, 'compound', 'bets').textContent(), count(betcalc('compound', '8', '2').json.bets));
  await box(page, 'compound', 'M').click();
  await box(page, 'compound', 'M').press('Control+A');
  await box(page, 'compound', 'M').pressSequentially('4');
  const want = betcalc('compound', '8', '4').json;
  assert.equal(await field(page, 'compound', 'cost').textContent(), count(want.cost));
  assert.equal(await field(page, 'compound', '4+2').textContent(), shown('4+2', want['4+2']));
  assert.equal(await page.evaluate(() => location.hash), '#compound/8/4');
  assert.equal(await page.evaluate(() => history.length), entries, 'typing adds no history entry');
});

test('a number still being typed is not refused at each keystroke, but after a pause', async () => {
  const { page } = session;
  // On the page's own clock, stopped but for the steps the test makes, so that a slow
  // machine's typing cannot pass for a pause.
  await page.clock.install();
  await page.reload();
  await ready(page);
  await page.clock.pauseAt(await page.evaluate(() => Date.now()) + 1000);
  const message = field(page, 'compound', 'message');
  await typeInto(page, 'compound', { N: '1' });
  await page.clock.runFor(700);
  assert.equal(await message.textContent(), '', 'no message while the player may go on typing');
  await box(page, 'compound', 'N').pressSequentially('2');
  assert.equal(await message.textContent(), '');
  assert.equal(await field(page, 'compound', 'bets').textContent(), count(betcalc('compound', '12', '2').json.bets));
  await box(page, 'compound', 'N').press('Backspace');
  await page.clock.runFor(700);
  assert.equal(await message.textContent(), '', 'the pause runs from the last keystroke');
  await page.clock.runFor(300);
  assert.equal(await message.textContent(), outOfRange(5, 35));
  assert.equal(await field(page, 'compound', 'bets').textContent(), '', 'stale results hidden');
  assert.equal(await field(page, 'compound', '5+2').textContent(), '');
  assert.equal(await panel(page, 'compound').locator('[data-outcomes]').isHidden(), true);
});

for (const [how, finish] of [
  ['Enter', (page) => page.keyboard.press('Enter')],
  ['the 查询 button', (page) => page.locator('[data-form="compound"] button.query').click()],
  ['leaving the box', (page) => page.keyboard.press('Tab')],
]) {
  test(`${how} refuses a value at once`, async () => {
    const { page } = session;
    await typeInto(page, 'compound', { N: '3' });
    await finish(page);
    // Well before the pause would end.
    await page.waitForTimeout(100);
    assert.equal(await field(page, 'compound', 'message').textContent(), outOfRange(5, 35));
    assert.equal(await field(page, 'compound', 'cost').textContent(), '');
  });
}

test('Enter and the 查询 button show the results of what the boxes hold', async () => {
  const { page } = session;
  await page.getByRole('tab', { name: '前区胆托' }).click();
  await typeInto(page, 'front', { D: '2', T: '9', Dh: '2', Th: '3' });
  await page.keyboard.press('Enter');
  const want = betcalc('front', '2', '9', '2', '2', '3', '2').json;
  assert.equal(await field(page, 'front', 'prize').textContent(), shown('prize', want.prize));
  await page.locator('[data-form="front"] button.query').click();
  assert.equal(await field(page, 'front', 'hit_type').textContent(), want.hit_type);
  assert.equal(await field(page, 'front', 'message').textContent(), '');
});

test('full-width digits from a Chinese input method are read as digits', async () => {
  const { page } = session;
  await page.getByRole('tab', { name: '后区胆托' }).click();
  const n = box(page, 'rear', 'N');
  await n.click();
  await n.press('Control+A');
  await page.keyboard.insertText('１０');
  await typeInto(page, 'rear', { F: '３' });
  await page.keyboard.press('Enter');
  const want = betcalc('rear', '10', '2', '3', '0', '0').json;
  const shownPanel = await readPanel(page, 'rear');
  assert.equal(shownPanel.message, '');
  assert.equal(shownPanel.bet_type, want.bet_type);
  assert.equal(shownPanel.prize, shown('prize', want.prize));
  assert.equal(shownPanel.hash, '#rear/10/2/3/0/0');
});

test('any other unreadable text gets the exchange\'s message and hides the stale results', async () => {
  const { page } = session;
  for (const text of ['七', '7.0', '1e1', '＋7', '7７x']) {
    await typeInto(page, 'compound', { N: '7', M: text });
    await page.keyboard.press('Enter');
    assert.equal(await field(page, 'compound', 'message').textContent(), NOT_A_NUMBER, text);
    assert.equal(await field(page, 'compound', 'bets').textContent(), '', text);
  }
  await typeInto(page, 'compound', { M: '3' });
  assert.equal(await field(page, 'compound', 'message').textContent(), '');
  assert.equal(await field(page, 'compound', 'bets').textContent(), '63');
});

test('tabs add history entries and Back returns to the previous calculator', async () => {
  const { page } = session;
  await typeInto(page, 'compound', { N: '9' });
  const entries = await page.evaluate(() => history.length);
  await page.getByRole('tab', { name: '混合胆托' }).click();
  assert.equal(await page.evaluate(() => location.hash), '#mixed/1/5/2/1/4/1/1');
  assert.equal(await panel(page, 'mixed').isVisible(), true);
  assert.equal(await page.evaluate(() => history.length), entries + 1);
  await page.getByRole('tab', { name: '前区胆托' }).click();
  await page.goBack();
  await page.waitForFunction(() => location.hash.startsWith('#mixed'));
  assert.equal(await panel(page, 'mixed').isVisible(), true);
  await page.goBack();
  await page.waitForFunction(() => location.hash === '#compound/9/2');
  assert.equal(await panel(page, 'compound').isVisible(), true);
  assert.equal(await panel(page, 'mixed').isHidden(), true);
  assert.equal(await box(page, 'compound', 'N').inputValue(), '9');
  assert.equal(await page.getByRole('tab', { name: '复式' }).getAttribute('aria-selected'), 'true');
});

test('steppers count within the box\'s range', async () => {
  const { page } = session;
  const plus = page.getByRole('button', { name: '基本号码 加一' });
  const minus = page.getByRole('button', { name: '基本号码 减一' });
  await plus.click();
  await plus.click();
  assert.equal(await box(page, 'compound', 'N').inputValue(), '7');
  assert.equal(await field(page, 'compound', 'bets').textContent(), count(betcalc('compound', '7', '2').json.bets));
  for (let i = 0; i < 4; ++i) {
    await minus.click();
  }
  assert.equal(await box(page, 'compound', 'N').inputValue(), '5', 'stops at the lowest value');
  assert.equal(await page.evaluate(() => location.hash), '#compound/5/2');
});

test('the keyboard alone reaches every box, the steppers, the button and the tabs', async () => {
  const { page } = session;
  await page.getByRole('tab', { name: '复式' }).focus();
  await page.keyboard.press('ArrowRight');
  assert.equal(await page.evaluate(() => location.hash.split('/')[0]), '#front');
  assert.equal(await page.evaluate(() => document.activeElement.textContent), '前区胆托');
  await page.keyboard.press('Tab');
  const order = [];
  for (let i = 0; i < 20; ++i) {
    order.push(await page.evaluate(() => document.activeElement.dataset.field ??
      document.activeElement.getAttribute('aria-label') ?? document.activeElement.textContent));
    await page.keyboard.press('Tab');
  }
  for (const name of ['D', 'T', 'M', 'Dh', 'Th', 'Mh', '查询']) {
    assert.ok(order.includes(name), `${name} in ${order}`);
  }
  await box(page, 'front', 'T').focus();
  await page.keyboard.press('Control+A');
  await page.keyboard.type('6');
  await page.keyboard.press('Enter');
  assert.equal(await field(page, 'front', 'bets').textContent(),
               count(betcalc('front', '1', '6', '2', '1', '4', '2').json.bets));
});
