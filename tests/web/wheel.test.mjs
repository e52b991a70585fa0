// 旋转矩阵: the page shows the wheel `betcalc --json wheel POOL --guarantee P:T` prints, reached
// by its link and by tapping the pool's balls and choosing the guarantee; the guarantees on
// offer are those the core allows; the lines reach 对奖 in one tap, also on a phone for the
// largest pool.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { betcalc } from './support/betcalc.mjs';
import { count } from './support/display.mjs';
import { launch, openPage } from './support/page.mjs';
import { openTool } from './support/tabs.mjs';

const wheelLink = (pool, guarantee) =>
  `#wheel/${encodeURIComponent(pool)}/${encodeURIComponent(guarantee)}`;

async function shown(page) {
  return page.locator('[data-form="wheel"]').evaluate((root) => {
    const text = (name) => root.querySelector(`[data-field="${name}"]`)?.textContent ?? null;
    return {
      lines: [...root.querySelectorAll('[data-field="wheel_line"]')].map((li) => li.textContent),
      count: text('wheel_count'),
      cost: text('wheel_cost'),
      trigger: text('wheel_trigger'),
      lowerBound: text('wheel_lower_bound'),
      record: text('wheel_record'),
      proof: text('wheel_proof'),
      message: text('message'),
      guarantees: [...root.querySelectorAll('[data-wheel-input="guarantee"] option')]
        .map((option) => option.value),
      chosen: root.querySelector('[data-wheel-input="guarantee"]').value,
      levels: [...root.querySelectorAll('[data-field="wheel_levels"] tbody tr')]
        .map((row) => [...row.cells].map((cell) => cell.textContent)),
      hash: location.hash,
    };
  });
}

function expected(pool, guarantee) {
  const { status, json } = betcalc('wheel', pool, '--guarantee', guarantee);
  assert.equal(status, 0, JSON.stringify(json));
  const table = betcalc('outcomes', 'wheel', pool, '--guarantee', guarantee).json;
  const [p, t] = guarantee.split(':');
  return {
    json,
    lines: json.lines,
    count: count(json.lines.length),
    cost: count(json.cost),
    trigger: json.trigger_fraction,
    lowerBound: count(json.lower_bound),
    record: json.record === null ? '未知' : count(json.record),
    proof: `已逐一验证：从这 ${json.pool_size} 个号码中任取 ${p} 个（共 ${count(json.checked)} 种），都至少有一注中 ${t} 个。`,
    guarantees: json.guarantees,
    levels: table.levels.map((level) => [level.draws, level.odds]),
  };
}

describe('旋转矩阵', () => {
  let browser;
  before(async () => {
    browser = await launch();
  });
  after(() => browser.close());

  const links = [
    ['01 03 05 07 09 11 13 + 02 06', '4:3'],
    ['02 04 06 08 10 12 14 16 18 + 01 02 03', '5:4'],
    ['01 02 03 04 05 06 07 08 09 10 11 12 + 11 12', '3:3'],
  ];
  for (const [pool, guarantee] of links) {
    test(`a link shows betcalc's wheel: ${pool} 中${guarantee}`, async () => {
      const { page, problems, close } = await openPage(browser, wheelLink(pool, guarantee));
      const want = expected(pool, guarantee);
      await page.locator('[data-form="wheel"] [data-field="wheel_levels"]').waitFor();
      const got = await shown(page);
      assert.deepEqual(got.lines, want.lines);
      for (const key of ['count', 'cost', 'trigger', 'lowerBound', 'record', 'proof']) {
        assert.equal(got[key], want[key], key);
      }
      assert.deepEqual(got.guarantees, want.guarantees);
      assert.equal(got.chosen, guarantee);
      assert.deepEqual(got.levels.map((row) => [Number(row[1].replace(/,/g, '')), row[2]]),
                       want.levels);
      assert.deepEqual(problems, []);
      await close();
    });
  }

  test('tapping the pool and choosing the guarantee, then 送去对奖 carries the lines', async () => {
    const { page, problems, close } = await openPage(browser, '');
    await openTool(page, '旋转矩阵');
    const wheel = page.locator('[data-form="wheel"]');
    for (const n of [3, 8, 15, 22, 27, 31, 34]) {
      await wheel.locator(`[data-wheel-ball="basic-${n}"]`).click();
    }
    for (const n of [4, 9]) {
      await wheel.locator(`[data-wheel-ball="special-${n}"]`).click();
    }
    await wheel.locator('[data-wheel-input="guarantee"]').selectOption('5:4');
    const pool = '03 08 15 22 27 31 34 + 04 09';
    const want = expected(pool, '5:4');
    const got = await shown(page);
    assert.deepEqual(got.lines, want.lines);
    assert.equal(got.hash, wheelLink(pool, '5:4'));
    assert.equal(await wheel.locator('[data-wheel-ball="basic-8"]').getAttribute('aria-pressed'),
                 'true');
    await wheel.locator('[data-wheel-link="ticket"]').click();
    const box = page.locator('[data-ticket-input="ticket"]');
    await box.waitFor();
    assert.equal((await box.inputValue()).split(/;\s*/).join('\n').split('\n').length,
                 want.lines.length);
    assert.deepEqual(problems, []);
    await close();
  });

  test('存入我的彩票 brings the wheel\'s lines to 我的, where they are kept as one slip', async () => {
    const pool = '01 03 05 07 09 11 13 + 02 06';
    const { page, problems, close } = await openPage(browser, wheelLink(pool, '4:3'));
    try {
      const slip = betcalc('wheel', pool, '--guarantee', '4:3').json.slip;
      await page.locator('[data-form="wheel"] [data-wheel-link="mine"]').click();
      await page.waitForFunction(() => location.hash === '#mine');
      assert.equal(await page.locator('#mine-ticket-ticket').inputValue(), slip);
      await page.locator('#mine-ticket-name').fill('中4保3');
      await page.locator('#mine-ticket-from').fill('26120');
      await page.locator('#mine-ticket-to').fill('26133');
      await page.getByRole('button', { name: '保存这张彩票' }).click();
      const card = page.locator('[data-my-ticket]').filter({ hasText: '中4保3' });
      await card.waitFor();
      for (const line of slip.split('; ')) {
        assert.ok((await card.textContent()).includes(line), line);
      }
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });

  test('机选 picks a pool of the shape on show, and its wheel follows', async () => {
    const { page, problems, close } = await openPage(browser,
      wheelLink('01 02 03 04 05 06 07 08 09 10 + 01 02 03', '4:3'));
    const wheel = page.locator('[data-form="wheel"]');
    const pools = new Set();
    for (let i = 0; i < 3; ++i) {
      await wheel.getByRole('button', { name: '机选', exact: true }).click();
      const pool = await wheel.locator('[data-wheel-input="pool"]').inputValue();
      const [basic, special] = pool.split('+').map((zone) => zone.trim().split(' '));
      assert.equal(basic.length, 10, pool);
      assert.equal(special.length, 3, pool);
      assert.deepEqual((await shown(page)).lines, expected(pool, '4:3').lines);
      pools.add(pool);
    }
    // Three pools of C(35,10)·C(12,3) alike would be no random pick.
    assert.ok(pools.size > 1);
    assert.deepEqual(problems, []);
    await close();
  });

  test('a pool too small is named, and a guarantee over the cap gives way', async () => {
    const { page, problems, close } = await openPage(browser,
      wheelLink('01 02 03 04 05 + 01 02', '3:3'));
    assert.match((await shown(page)).message, /6到20个/);
    await close();
    const big = '01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 + 01 02';
    const second = await openPage(browser, wheelLink(big, '5:5'));
    const got = await shown(second.page);
    const allowed = betcalc('wheel', big, '--guarantee', '3:3').json.guarantees;
    assert.ok(!allowed.includes('5:5'));
    assert.deepEqual(got.guarantees, allowed);
    assert.equal(got.chosen, '3:3');
    assert.deepEqual(got.lines, expected(big, '3:3').lines);
    assert.deepEqual([...problems, ...second.problems], []);
    await second.close();
  });

  test('a pool or guarantee betcalc refuses is named in Chinese, the reader\'s own words without the argument\'s name', async () => {
    const pool = '01 02 03 04 05 06 07 08 + 01 02';
    const cases = [
      // betcalc names the argument before the reader's words: "POOL: ..."; the ticket reader
      // says the same words alone.
      ['01 02 x 04 05 06 + 01 02', '3:3', betcalc('ticket', '01 02 x 04 05 06 + 01 02').json.error],
      ['01 02 03 04 05 06 07 08', '3:3', betcalc('ticket', '01 02 03 04 05 06 07 08').json.error],
      ['01 | 02 03 04 05 06 07 + 01 02', '3:3', betcalc('wheel', '01 | 02 03 04 05 06 07 + 01 02',
                                                        '--guarantee', '3:3').json.error],
      [pool, '9:9', '保证条件应为中p保t（2≤t≤p≤5），如中4保3。'],
    ];
    assert.equal(betcalc('wheel', cases[0][0], '--guarantee', '3:3').json.error, `POOL: ${cases[0][2]}`);
    assert.match(cases[1][2], /缺少“\+”/);
    assert.match(betcalc('wheel', pool, '--guarantee', '9:9').json.error, /^--guarantee: /);
    for (const [text, guarantee, message] of cases) {
      const { page, problems, close } = await openPage(browser, wheelLink(text, guarantee));
      const got = await shown(page);
      assert.equal(got.message, message, text);
      assert.deepEqual(got.lines, []);
      assert.deepEqual(problems, []);
      await close();
    }
    // Typed into the pool box as a player does.
    const { page, problems, close } = await openPage(browser, wheelLink(pool, '3:3'));
    const box = page.locator('[data-form="wheel"] [data-wheel-input="pool"]');
    await box.fill('01 02 03 04 05 06 07 + 01 02 三');
    await box.press('Tab');
    const typed = await shown(page);
    assert.equal(typed.message, betcalc('ticket', '01 02 03 04 05 06 07 + 01 02 三').json.error);
    assert.doesNotMatch(typed.message, /POOL/);
    assert.deepEqual(typed.lines, []);
    assert.deepEqual(problems, []);
    await close();
  });

  test('on a phone a tap to twenty numbers shows their wheel', async () => {
    const pool = '01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 + 01 02';
    const { page, problems, close } = await openPage(browser, wheelLink(pool, '4:4'),
      { width: 360, height: 740 });
    const wheel = page.locator('[data-form="wheel"]');
    await wheel.locator('[data-wheel-ball="basic-20"]').click();
    const full = pool.replace(' 19 +', ' 19 20 +');
    assert.equal((await shown(page)).lines.length, expected(full, '4:4').lines.length);
    assert.deepEqual(problems, []);
    await close();
  });
});
