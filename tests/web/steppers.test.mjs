// Every − / + stepper of every calculator: + counts one up, or stays at the top of the box's
// range, − one down, or stays at its bottom; the other boxes keep their texts whatever they
// hold, and the results and the address follow.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { betcalc } from './support/betcalc.mjs';
import { pagesAtOnce } from './support/concurrency.mjs';
import { count } from './support/display.mjs';
import { fieldNames, forms } from './support/forms.mjs';
import { launch, openPage, readPanel, typeInto } from './support/page.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const box = (page, form, name) => page.locator(`[data-form="${form}"] input[data-field="${name}"]`);
const stepper = (page, form, name, sign) => page.locator(
  `[data-form="${form}"] button[data-step="${sign}"][aria-controls="${form}-${name}"]`);

async function values(page, form) {
  return Promise.all(fieldNames(form).map((name) => box(page, form, name).inputValue()));
}

for (const [form, { label, fields }] of Object.entries(forms)) {
  describe(`${form} steppers`, { concurrency: pagesAtOnce }, () => {
    for (const [name, [min, max, initial]] of Object.entries(fields)) {
      test(name, async () => {
        const { page, problems, close } = await openPage(browser);
        try {
          await page.getByRole('tab', { name: label }).click();
          const plus = stepper(page, form, name, '1');
          const minus = stepper(page, form, name, '-1');
          const others = async () => (await values(page, form))
            .filter((_, i) => fieldNames(form)[i] !== name);
          const kept = await others();
          // From the starting value, one up and back.
          const up = Math.min(max, initial + 1);
          await plus.click();
          assert.equal(await box(page, form, name).inputValue(), String(up));
          await minus.click();
          assert.equal(await box(page, form, name).inputValue(), String(Math.max(min, up - 1)));
          assert.deepEqual(await others(), kept, 'the other boxes keep their texts');
          // At the top + stays; − comes back one.
          await typeInto(page, form, { [name]: String(max) });
          await plus.click();
          assert.equal(await box(page, form, name).inputValue(), String(max));
          await minus.click();
          assert.equal(await box(page, form, name).inputValue(), String(max - 1));
          // At the bottom − stays; + goes one up.
          await typeInto(page, form, { [name]: String(min) });
          await minus.click();
          assert.equal(await box(page, form, name).inputValue(), String(min));
          await plus.click();
          assert.equal(await box(page, form, name).inputValue(), String(min + 1));
          assert.deepEqual(await others(), kept);
          // The results and the address are those of the boxes as they now read.
          const texts = await values(page, form);
          const shown = await readPanel(page, form);
          assert.equal(shown.hash, `#${form}/${texts.join('/')}`);
          const want = betcalc(form, ...texts);
          if (want.status === 0) {
            assert.equal(shown.bets, count(want.json.bets));
          } else {
            assert.equal(shown.bets, '');
          }
          assert.deepEqual(problems, []);
        } finally {
          await close();
        }
      });
    }
  });
}

test('a stepper on a box of another calculator\'s link counts from that box\'s value', async () => {
  // The case that once jumped to the ends of the range: every other box is read on its own range.
  const { page, problems, close } = await openPage(browser, '#compound/7/3');
  try {
    await stepper(page, 'compound', 'M', '1').click();
    assert.equal(await box(page, 'compound', 'M').inputValue(), '4');
    await stepper(page, 'compound', 'M', '-1').click();
    await stepper(page, 'compound', 'M', '-1').click();
    assert.equal(await box(page, 'compound', 'M').inputValue(), '2');
    assert.equal(await box(page, 'compound', 'N').inputValue(), '7');
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});
