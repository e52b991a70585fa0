// The page shows what betcalc --json prints for the same arguments: every result field, the
// refusals with their messages, the cap, and the table of outcomes, written as a Chinese player
// reads them; reached through links and by typing into the boxes.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { betcalc } from './support/betcalc.mjs';
import { pagesAtOnce } from './support/concurrency.mjs';
import { fields, odds, outcomeRow } from './support/display.mjs';
import { exchangeMessage, fieldNames, forms } from './support/forms.mjs';
import { launch, openPage, readPanel, typeInto } from './support/page.mjs';

const cases = {
  compound: [
    ['7', '3'], ['5', '2'], ['12', '4'], ['10', '12'], ['6', '9'],
    ['35', '2'], ['20', '12'],                       // over the cap
    ['4', '2'], ['36', '2'], ['7', '13'], ['7', '1'], // outside a range
    ['abc', '3'], ['', '3'], ['7', '3x'], ['-7', '3'], ['4', 'x'],
  ],
  front: [
    ['1', '5', '2', '1', '4', '2'], ['2', '10', '3', '2', '3', '1'], ['4', '5', '2', '0', '0', '0'],
    ['3', '20', '4', '3', '2', '2'],
    ['1', '14', '5', '1', '4', '2'],                  // over the cap
    ['1', '5', '2', '2', '4', '2'], ['2', '6', '2', '2', '4', '2'], ['1', '5', '2', '1', '4', '3'],
    ['2', '5', '2', '0', '5', '1'],                    // the form's own checks
    ['0', '5', '2', '1', '4', '2'], ['1', '35', '2', '1', '4', '2'], ['1', '5', '2', '1', '6', '3'],
    ['1', '5', '2', '1', '9', 'x'],                    // the drag hits are read last
  ],
  rear: [
    ['5', '2', '5', '1', '1'], ['5', '2', '2', '0', '1'], ['10', '5', '3', '1', '1'],
    ['5', '12', '5', '1', '1'],                        // no draw distribution for 13 specials
    ['32', '12', '0', '0', '0'], ['20', '6', '0', '0', '0'],
    ['5', '2', '5', '1', '2'], ['5', '3', '4', '0', '0'],
    ['4', '2', '0', '2', '0'], ['33', '2', '0', '0', '0'], ['5', '13', '0', '0', '3'],
    ['5', '2', 'x', '1', '1'],
  ],
  mixed: [
    ['1', '5', '2', '1', '4', '1', '1'], ['1', '5', '2', '0', '0', '0', '2'],
    ['2', '8', '3', '2', '3', '1', '1'], ['3', '10', '12', '1', '2', '0', '1'],
    ['1', '31', '12', '0', '0', '0', '0'],
    ['1', '5', '2', '2', '3', '1', '1'], ['2', '6', '2', '2', '4', '1', '1'],
    ['1', '5', '2', '1', '4', '1', '2'],
    ['5', '5', '2', '1', '4', '1', '1'], ['1', '32', '2', '1', '4', '1', '1'],
    ['1', '5', '2', '1', '4', '2', 'x'], ['1', '5', '2', '1', '4', '1', ''],
  ],
};

// What the page must show for the texts: {message, values, outcomes}.
function expected(form, texts) {
  const message = exchangeMessage(form, texts);
  if (message) {
    // betcalc refuses the same boxes, as a bad argument.
    assert.equal(betcalc(form, ...texts).status, 2, `betcalc ${form} ${texts}`);
    return { message, values: null, outcomes: null };
  }
  const query = betcalc(form, ...texts);
  if (query.status !== 0) {
    assert.equal(query.status, 1);
    return { message: query.json.error, values: null, outcomes: null };
  }
  const list = betcalc('outcomes', form, ...texts.slice(0, forms[form].bet));
  const outcomes = list.status === 0
    ? { rows: list.json.outcomes.map(outcomeRow), winning_odds: odds(list.json.winning_odds),
        message: '' }
    : { rows: [], winning_odds: '', message: list.json.error };
  return { message: '', values: fields(query.json), outcomes };
}

function check(shown, want, what) {
  assert.equal(shown.message, want.message, `${what}: message`);
  const resultKeys = Object.keys(shown).filter((key) =>
    !['message', 'outcomes', 'hash'].includes(key));
  if (want.values) {
    assert.deepEqual(resultKeys.sort(), Object.keys(want.values).sort(), `${what}: result fields`);
    for (const key of resultKeys) {
      assert.equal(shown[key], want.values[key], `${what}: ${key}`);
    }
    assert.ok(want.outcomes.rows.length > 0 || want.outcomes.message, `${what}: outcomes expected`);
    assert.deepEqual(shown.outcomes, want.outcomes, `${what}: outcomes`);
  } else {
    for (const key of resultKeys) {
      assert.equal(shown[key], '', `${what}: ${key} is empty while refused`);
    }
    assert.equal(shown.outcomes, null, `${what}: outcomes hidden while refused`);
  }
}

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

for (const [form, formCases] of Object.entries(cases)) {
  describe(`${form}: through links`, { concurrency: pagesAtOnce }, () => {
    for (const texts of formCases) {
      test(`#${form}/${texts.join('/')}`, async () => {
        const hash = `#${form}/${texts.map(encodeURIComponent).join('/')}`;
        const { page, problems, close } = await openPage(browser, hash);
        try {
          const shown = await readPanel(page, form);
          check(shown, expected(form, texts), hash);
          assert.equal(decodeURIComponent(shown.hash), decodeURIComponent(hash));
          assert.deepEqual(problems, []);
        } finally {
          await close();
        }
      });
    }
  });

  describe(`${form}: by typing`, () => {
    let session;
    before(async () => {
      session = await openPage(browser);
      await session.page.getByRole('tab', { name: forms[form].label }).click();
    });
    after(async () => { await session.close(); });
    for (const texts of formCases) {
      test(texts.join(' '), async () => {
        const { page, problems } = session;
        await typeInto(page, form, Object.fromEntries(fieldNames(form).map((name, i) => [name, texts[i]])));
        await page.keyboard.press('Enter');
        const shown = await readPanel(page, form);
        check(shown, expected(form, texts), texts.join(' '));
        assert.equal(decodeURIComponent(shown.hash), `#${form}/${texts.join('/')}`);
        assert.deepEqual(problems, []);
      });
    }
  });
}
