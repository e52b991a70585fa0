// The bar of tool groups: at the bottom edge of a phone's screen where a thumb reaches, each
// group showing its own tools as the tabs, so that every tool is two taps from any other; the
// address names the tool on show, older links open their tool inside its group, Back returns
// to the previous tool and the arrow keys move within a group.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launch, openPage } from './support/page.mjs';

// The groups as a player finds them, with their tools and the address each tool shows.
const GROUPS = [
  { label: '计算', tools: [['复式', 'compound'], ['前区胆托', 'front'], ['后区胆托', 'rear'], ['混合胆托', 'mixed']] },
  { label: '对奖', tools: [['对奖', 'ticket'], ['历史', 'history']] },
  { label: '开奖', tools: [['开奖', 'draw'], ['走势', 'trend']] },
  { label: '选号', tools: [['机选', 'pick'], ['旋转矩阵', 'wheel']] },
  { label: '我的', tools: [['我的', 'mine']] },
];
const TOOLS = GROUPS.flatMap((group) => group.tools.map(([name, form]) => ({ group: group.label, name, form })));

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

// What the bars show: the groups in order with the one marked, and the tabs on show.
async function bars(page) {
  return page.evaluate(() => ({
    groups: [...document.querySelectorAll('[data-groups] button')].map((button) => button.textContent),
    current: [...document.querySelectorAll('[data-groups] button[aria-current="true"]')].map((button) => button.textContent),
    tabs: [...document.querySelectorAll('[role="tab"]')].filter((tab) => !tab.hidden && tab.offsetParent)
      .map((tab) => tab.textContent),
    selected: document.querySelector('[role="tab"][aria-selected="true"]').textContent,
    shown: document.querySelector('[data-forms] > [data-form]:not([hidden])').dataset.form,
    form: location.hash.replace(/^#/, '').split('/').find((part) => !/^\d{4}/.test(part)),
  }));
}

function expectOn(got, tool, what) {
  const group = GROUPS.find((each) => each.label === tool.group);
  assert.deepEqual(got, {
    groups: GROUPS.map((each) => each.label), current: [tool.group],
    tabs: group.tools.map(([name]) => name), selected: tool.name, shown: tool.form, form: tool.form,
  }, what);
}

test('every tool is two taps from every other: its group, then its tab', async () => {
  const { page, problems, close } = await openPage(browser, '#compound/7/3');
  try {
    expectOn(await bars(page), TOOLS[0], 'the link\'s tool');
    for (const from of TOOLS) {
      for (const to of TOOLS) {
        if (from === to) {
          continue;
        }
        await page.getByRole('button', { name: from.group, exact: true }).click();
        await page.getByRole('tab', { name: from.name, exact: true }).click();
        expectOn(await bars(page), from, `at ${from.name}`);
        await page.getByRole('button', { name: to.group, exact: true }).click();
        await page.getByRole('tab', { name: to.name, exact: true }).click();
        expectOn(await bars(page), to, `${from.name} to ${to.name}`);
      }
    }
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

test('a group opens on the tool it showed last', async () => {
  const { page, problems, close } = await openPage(browser, '#compound/7/3');
  try {
    await page.getByRole('tab', { name: '混合胆托' }).click();
    await page.getByRole('button', { name: '我的', exact: true }).click();
    expectOn(await bars(page), TOOLS.find((tool) => tool.form === 'mine'), 'one tap on a group of one tool');
    await page.getByRole('button', { name: '计算', exact: true }).click();
    expectOn(await bars(page), TOOLS.find((tool) => tool.form === 'mixed'), 'back in 计算');
    await page.getByRole('button', { name: '对奖', exact: true }).click();
    expectOn(await bars(page), TOOLS.find((tool) => tool.form === 'ticket'), 'a group not opened before');
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

test('the groups stay along the bottom edge of a phone, within a thumb\'s reach, as the page scrolls', async () => {
  for (const viewport of [{ width: 320, height: 568 }, { width: 390, height: 844 }]) {
    const { page, problems, close } = await openPage(browser, '#compound/7/3', viewport);
    try {
      for (const scroll of [0, 600]) {
        await page.evaluate((y) => window.scrollTo(0, y), scroll);
        const boxes = await page.locator('[data-groups] button').evaluateAll((buttons) =>
          buttons.map((button) => button.getBoundingClientRect().toJSON()));
        assert.equal(boxes.length, GROUPS.length);
        for (const box of boxes) {
          assert.ok(box.bottom <= viewport.height && box.bottom >= viewport.height - 12,
                    `${viewport.width}px, scrolled ${scroll}: a group's bottom at ${box.bottom}`);
          assert.ok(box.height >= 44 && box.width >= 44, `${viewport.width}px: ${box.width}×${box.height}`);
          assert.ok(box.left >= 0 && box.right <= viewport.width);
        }
      }
      assert.ok(await page.evaluate(() => document.documentElement.scrollHeight > window.innerHeight),
                'the page is long enough to scroll');
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  }
});

test('older links open their tool inside its group', async () => {
  const ticket = encodeURIComponent('01 02 03 04 05 06 + 01 02');
  for (const [hash, form] of [['#front/1/5/2/1/4/2', 'front'], ['#2019/mixed/1/5/2/1/4/1/1', 'mixed'],
                              [`#ticket/${ticket}`, 'ticket'], [`#history/${ticket}`, 'history'],
                              ['#mine', 'mine']]) {
    const { page, problems, close } = await openPage(browser, hash);
    try {
      expectOn(await bars(page), TOOLS.find((tool) => tool.form === form), hash);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  }
});

test('Back returns to the tool before, across groups', async () => {
  const { page, problems, close } = await openPage(browser, '#compound/8/2');
  try {
    await page.getByRole('button', { name: '我的', exact: true }).click();
    await page.getByRole('button', { name: '对奖', exact: true }).click();
    expectOn(await bars(page), TOOLS.find((tool) => tool.form === 'ticket'), 'at 对奖');
    await page.goBack();
    await page.waitForFunction(() => location.hash === '#mine');
    expectOn(await bars(page), TOOLS.find((tool) => tool.form === 'mine'), 'Back once');
    await page.goBack();
    await page.waitForFunction(() => location.hash === '#compound/8/2');
    expectOn(await bars(page), TOOLS[0], 'Back twice');
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

test('the arrow keys move among the tools of the group on show', async () => {
  const { page, problems, close } = await openPage(browser, '#mixed/1/5/2/1/4/1/1');
  try {
    await page.getByRole('tab', { name: '混合胆托' }).focus();
    await page.keyboard.press('ArrowRight');
    expectOn(await bars(page), TOOLS[0], 'from the last calculator to the first');
    await page.keyboard.press('ArrowLeft');
    expectOn(await bars(page), TOOLS[3], 'and back');
    await page.getByRole('button', { name: '对奖', exact: true }).click();
    await page.getByRole('tab', { name: '对奖', exact: true }).focus();
    await page.keyboard.press('End');
    expectOn(await bars(page), TOOLS.find((tool) => tool.form === 'history'), 'End');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), '历史');
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});
