// The 对奖 tab as a person uses it: tap balls into a ticket, type the draw, paste a ticket,
// follow a link, move over the grids with the keys; every answer is the one `betcalc --json
// ticket` gives, with the outcome table of `betcalc outcomes` for the ticket's form. Also the
// tab's quality gates and its phone screenshot for the README.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { seriousFindings } from './support/accessibility.mjs';
import { betcalc } from './support/betcalc.mjs';
import { pagesAtOnce } from './support/concurrency.mjs';
import { field, fields as shownFields, odds, outcomeRow } from './support/display.mjs';
import { tapTicket } from './support/draws.mjs';
import { forms } from './support/forms.mjs';
import { launch, openPage, readPanel, screenshotDir } from './support/page.mjs';
import { openTool } from './support/tabs.mjs';


const formLabels = Object.fromEntries(Object.entries(forms).map(([form, { label }]) => [form, label]));

// Tickets as the balls to tap: `b` basic and `s` special numbers, each a drag unless listed
// in `bb` or `sb` (bankers, tapped twice). The notation is what a player would write.
const tickets = [
  { name: 'compound 6+2, three basic hits', b: [3, 8, 15, 22, 27, 31], s: [4, 9],
    notation: '03 08 15 22 27 31 + 04 09', draw: '03 15 22 28 33 + 05 12' },
  { name: 'compound 7+3, first prize', b: [1, 2, 3, 4, 5, 6, 7], s: [1, 2, 3],
    notation: '01 02 03 04 05 06 07 + 01 02 03', draw: '01 02 03 04 05 + 01 02' },
  { name: 'front 1 banker 5 drags', bb: [1], b: [2, 3, 4, 5, 6], s: [1, 2],
    notation: '01 | 02 03 04 05 06 + 01 02', draw: '01 02 03 04 05 + 01 02' },
  { name: 'front 4 bankers 2 drags, beyond the calculator', bb: [1, 2, 3, 4], b: [5, 6],
    s: [1, 2], notation: '01 02 03 04 | 05 06 + 01 02', draw: '01 02 03 04 05 + 01 02' },
  { name: 'rear 7 basic, banker and 2 drags', b: [1, 2, 3, 4, 5, 6, 7], sb: [1], s: [2, 3],
    notation: '01 02 03 04 05 06 07 + 01 | 02 03', draw: '01 02 03 04 05 + 01 02' },
  { name: 'rear with one special drag', b: [31, 32, 33, 34, 35], sb: [12], s: [11],
    notation: '31 32 33 34 35 + 12 | 11', draw: '31 32 33 01 02 + 11 03' },
  { name: 'mixed, the example of the README', bb: [1, 2], b: [3, 4, 5, 6, 7], sb: [1], s: [2, 3],
    notation: '01 02 | 03 04 05 06 07 + 01 | 02 03', draw: '03 15 22 28 33 + 05 12' },
  { name: 'mixed with a prize', bb: [1], b: [2, 3, 4, 5, 6], sb: [1], s: [2, 3],
    notation: '01 | 02 03 04 05 06 + 01 | 02 03', draw: '02 03 04 05 06 + 01 02' },
  { name: 'over the cap', b: [...Array(19).keys()].map((i) => i + 1), s: [1, 2],
    notation: '1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 + 1 2',
    draw: '01 02 03 04 05 + 01 02' },
  { name: 'five basic bankers', bb: [1, 2, 3, 4, 5], b: [6], s: [1, 2],
    notation: '01 02 03 04 05 | 06 + 01 02', draw: '01 02 03 04 05 + 01 02' },
  { name: 'too few numbers', b: [1, 2, 3, 4], s: [1, 2], notation: '01 02 03 04 + 01 02',
    draw: '01 02 03 04 05 + 01 02' },
  { name: 'a draw of four basic numbers', b: [1, 2, 3, 4, 5], s: [1, 2],
    notation: '01 02 03 04 05 + 01 02', draw: '01 02 03 04 + 01 02' },
];

// The state each ball of the ticket must show, as its name says it.
function pressedOf(ticket) {
  const states = {};
  for (const [zone, drags, bankers] of [['basic', ticket.b, ticket.bb], ['special', ticket.s, ticket.sb]]) {
    for (const n of drags ?? []) states[`${zone}-${n}`] = '托码';
    for (const n of bankers ?? []) states[`${zone}-${n}`] = '胆码';
  }
  return states;
}

// The pressed balls with the state their names give; a chosen ball is pressed, never half
// pressed, and one not chosen says so.
async function readBalls(page) {
  const balls = await page.evaluate(() => [...document.querySelectorAll('[data-ball]')]
    .map((ball) => [ball.dataset.ball, ball.getAttribute('aria-pressed'), ball.getAttribute('aria-label')]));
  for (const [name, pressed, label] of balls) {
    assert.ok(['true', 'false'].includes(pressed), `${name}: aria-pressed ${pressed}`);
    assert.equal(pressed === 'false', / 未选( |$)/.test(label), `${name}: ${label}`);
  }
  return Object.fromEntries(balls.filter(([, pressed]) => pressed === 'true')
    .map(([name, , label]) => [name, / (托码|胆码|杀号)( |$)/.exec(label)?.[1]]));
}

// What the tab must show for the ticket and draw: the answer of betcalc ticket, the compound
// calculator's cells, and the form's outcome table.
function expected(notation, draw) {
  const answer = betcalc('ticket', ...(draw ? [notation, draw] : [notation]));
  if (answer.status !== 0) {
    return { fields: { message: answer.json.error }, outcomes: null };
  }
  const { ticket, draw: drawn, form, ...rest } = answer.shown;
  assert.ok(ticket && (draw ? drawn : !drawn), 'betcalc writes the numbers back');
  const fields = { message: '', form: formLabels[form], ...shownFields(rest) };
  const bet = Object.values(rest).slice(0, forms[form].bet);
  if (form === 'compound') {
    const { bets, cost, ...cells } = betcalc('compound', ...bet).shown;
    assert.deepEqual([bets, cost], [rest.bets, rest.cost]);
    Object.assign(fields, shownFields(cells));
  }
  // The ticket's table; within the calculator's ranges it is the form's own.
  const list = betcalc('outcomes', 'ticket', notation);
  assert.equal(list.status, 0);
  const formList = betcalc('outcomes', form, ...bet);
  if (formList.status === 0) {
    assert.deepEqual(list.json, formList.json);
  }
  const outcomes = { rows: list.json.outcomes.map(outcomeRow), winning_odds: odds(list.json.winning_odds),
                     message: '' };
  return { fields, outcomes };
}

async function expectShown(page, notation, draw, what) {
  const { outcomes, hash, ...fields } = await readPanel(page, 'ticket');
  const want = expected(notation, draw);
  assert.deepEqual(fields, want.fields, `${what}: fields`);
  assert.deepEqual(outcomes, want.outcomes, `${what}: outcomes`);
  // The draw's own outcome is marked in the table, with the prize shown above it.
  const marked = await page.locator('[data-form="ticket"] [data-outcome-rows] tr[aria-current="true"]')
    .evaluateAll((rows) => rows.map((row) => [row.querySelector('[data-outcome="hit_type"]').textContent,
                                             row.querySelector('[data-outcome="prize"]').textContent]));
  assert.deepEqual(marked, fields.hit_type ? [[fields.hit_type, fields.prize]] : [], `${what}: marked row`);
  return hash;
}

async function typeDraw(page, draw) {
  const box = page.getByLabel('本期开奖号码');
  await box.click();
  await box.press('Control+A');
  await box.pressSequentially(draw);
  await box.press('Enter');
}

const ticketLink = (notation, draw) =>
  `#ticket/${encodeURIComponent(notation)}${draw ? `/${encodeURIComponent(draw)}` : ''}`;

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

describe('ticket: tapping balls and typing the draw', { concurrency: pagesAtOnce }, () => {
  for (const ticket of tickets) {
    test(ticket.name, async () => {
      // A link without rules keeps the windows' rules, which betcalc uses by default.
      const { page, problems, close } = await openPage(browser, '#compound/5/2');
      try {
        await openTool(page, '对奖');
        await tapTicket(page, ticket);
        assert.deepEqual(await readBalls(page), pressedOf(ticket));
        await typeDraw(page, ticket.draw);
        const hash = await expectShown(page, ticket.notation, ticket.draw, ticket.name);
        // The link holds the ticket as the grids make it, which betcalc reads the same.
        const [, linkTicket, linkDraw] = hash.split('/').map(decodeURIComponent);
        assert.equal(linkDraw, ticket.draw);
        assert.deepEqual(expected(linkTicket, linkDraw), expected(ticket.notation, ticket.draw));
        assert.deepEqual(problems, []);
      } finally {
        await close();
      }
    });
  }
});

describe('ticket: links', { concurrency: pagesAtOnce }, () => {
  for (const ticket of tickets) {
    test(`${ticket.name}: link, then the same link again after a change`, async () => {
      const link = ticketLink(ticket.notation, ticket.draw);
      const first = await openPage(browser, link);
      try {
        const hash = await expectShown(first.page, ticket.notation, ticket.draw, link);
        // Also a ticket the game refuses shows the numbers it holds.
        assert.deepEqual(await readBalls(first.page), pressedOf(ticket));
        assert.equal(decodeURIComponent(hash).split('/')[2], ticket.draw);
        // One more tap changes the link; opening that link shows the changed ticket.
        await first.page.click('[data-ball="basic-35"]');
        const changed = await readPanel(first.page, 'ticket');
        const balls = await readBalls(first.page);
        const second = await openPage(browser, changed.hash);
        try {
          assert.deepEqual(await readPanel(second.page, 'ticket'), changed);
          assert.deepEqual(await readBalls(second.page), balls);
          assert.deepEqual(second.problems, []);
        } finally {
          await second.close();
        }
        assert.deepEqual(first.problems, []);
      } finally {
        await first.close();
      }
    });
  }

  test('without a draw only the outcome table, for the ticket read from the link', async () => {
    const notation = '01 02 | 03 04 05 06 07 08 + 01 | 02 03 04';
    const { page, problems, close } = await openPage(browser, ticketLink(notation));
    try {
      const shown = await readPanel(page, 'ticket');
      assert.equal(shown.hit_type, undefined);
      assert.equal(shown.prize, undefined);
      assert.ok(shown.outcomes.rows.length > 5);
      await expectShown(page, notation, '', 'no draw');
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });

  test('rules in the link price the ticket', async () => {
    const notation = '01 | 02 03 04 05 06 + 01 | 02 03';
    const draw = '01 02 03 04 05 + 01 02';
    const { page, problems, close } = await openPage(browser, `#2019-addon-x2/${ticketLink(notation, draw).slice(1)}`);
    try {
      const { outcomes, hash, ...fields } = await readPanel(page, 'ticket');
      const { ticket, draw: drawn, form, ...want } =
        betcalc('--rules', '2019', '--addon', '--multiple', '2', 'ticket', notation, draw).json;
      assert.deepEqual(fields, { message: '', form: formLabels[form], ...shownFields(want) });
      assert.equal(fields.cost, '60');  // 10 single bets at 3 yuan, twice
      assert.notEqual(fields.prize, field('prize', betcalc('ticket', notation, draw).json.prize));
      assert.ok(hash.startsWith('#2019-addon-x2/ticket/'), hash);
      assert.ok(outcomes.rows.length > 0);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });

  test('a link that is no ticket shows betcalc\'s message', async () => {
    const { page, problems, close } = await openPage(browser, ticketLink('01 02 x + 01', '01 02 03 04 05 + 01 02'));
    try {
      await expectShown(page, '01 02 x + 01', '01 02 03 04 05 + 01 02', 'bad link');
      assert.equal((await readPanel(page, 'ticket')).message, '投注号码中的“x”不是号码');
      assert.deepEqual(await readBalls(page), {});
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });
});

describe('ticket: the paste box', () => {
  const pastes = [
    { text: '1,2|3,4,5,6,7+5|2,12', balls: { bb: [1, 2], b: [3, 4, 5, 6, 7], sb: [5], s: [2, 12] } },
    { text: '3 8 15 22 27 31 + 4 9', balls: { b: [3, 8, 15, 22, 27, 31], s: [4, 9] } },
    { text: '01，02，03，04，05 + 06，07', balls: { b: [1, 2, 3, 4, 5], s: [6, 7] } },
    // As a Chinese input method types it.
    { text: '０１　０２｜０３、０４、０５、０６、０７＋０５｜０２，１２',
      balls: { bb: [1, 2], b: [3, 4, 5, 6, 7], sb: [5], s: [2, 12] } },
  ];
  for (const paste of pastes) {
    test(paste.text, async () => {
      const { page, problems, close } = await openPage(browser, '#ticket');
      try {
        await typeDraw(page, '3,15,22,28,33+5,12');
        await page.getByLabel('投注号码（可粘贴）').fill(paste.text);
        await page.getByRole('button', { name: '读入' }).click();
        assert.deepEqual(await readBalls(page), pressedOf(paste.balls));
        await expectShown(page, paste.text, '3,15,22,28,33+5,12', paste.text);
        assert.deepEqual(problems, []);
      } finally {
        await close();
      }
    });
  }

  test('a refused paste shows its numbers and names the fault; 清空 empties them', async () => {
    const { page, problems, close } = await openPage(browser, '#ticket');
    try {
      await tapTicket(page, { b: [1, 2, 3, 4, 5], s: [1, 2] });
      const box = page.getByLabel('投注号码（可粘贴）');
      assert.equal(await box.inputValue(), '01 02 03 04 05 + 01 02');
      await box.fill('01 02 03 + 01 02');
      await box.press('Enter');
      assert.equal((await readPanel(page, 'ticket')).message, '前区号码只有3个，至少要有5个');
      assert.deepEqual(await readBalls(page), pressedOf({ b: [1, 2, 3], s: [1, 2] }));
      // Text that is no ticket leaves the balls as they were.
      await box.fill('01 02 03 + 01 0x');
      await box.press('Enter');
      assert.equal((await readPanel(page, 'ticket')).message, '投注号码中的“0x”不是号码');
      assert.deepEqual(await readBalls(page), pressedOf({ b: [1, 2, 3], s: [1, 2] }));
      // A slip of several lines is answered with its lines and totals; its lines have no one
      // place on the grids.
      await box.fill('01 02 03 04 05 + 01 02; 01 02 03 04 06 + 01 02');
      await box.press('Enter');
      const slip = await readPanel(page, 'ticket');
      assert.deepEqual([slip.message, slip.lines, slip.bets, slip.cost], ['', '2', '2', '4']);
      assert.deepEqual(await page.locator('[data-form="ticket"] [data-line] th').allTextContents(),
                       ['01 02 03 04 05 + 01 02', '01 02 03 04 06 + 01 02']);
      assert.deepEqual(await readBalls(page), {});
      await page.getByRole('button', { name: '清空' }).click();
      assert.deepEqual(await readBalls(page), {});
      assert.equal(await box.inputValue(), '');
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });
});

describe('ticket: the keyboard', () => {
  test('arrow keys move over a grid, Space cycles a ball, Home and End reach its ends', async () => {
    const { page, problems, close } = await openPage(browser, '#ticket');
    try {
      const focused = () => page.evaluate(() => document.activeElement?.dataset.ball ?? null);
      await page.locator('[data-ball="basic-1"]').focus();
      await page.keyboard.press('ArrowRight');
      await page.keyboard.press('ArrowRight');
      assert.equal(await focused(), 'basic-3');
      await page.keyboard.press('Space');
      assert.deepEqual(await readBalls(page), { 'basic-3': '托码' });
      await page.keyboard.press('Space');
      assert.deepEqual(await readBalls(page), { 'basic-3': '胆码' });
      await page.keyboard.press('ArrowDown');
      assert.equal(await focused(), 'basic-9');
      await page.keyboard.press('Space');
      await page.keyboard.press('ArrowUp');
      await page.keyboard.press('ArrowLeft');
      assert.equal(await focused(), 'basic-2');
      await page.keyboard.press('End');
      assert.equal(await focused(), 'basic-35');
      await page.keyboard.press('ArrowRight');
      assert.equal(await focused(), 'basic-35', 'the grid ends at 35');
      await page.keyboard.press('Home');
      assert.equal(await focused(), 'basic-1');
      // One tab stop per grid: Tab leaves the basic grid for the special one.
      const stops = await page.evaluate(() => [...document.querySelectorAll('[data-ball]')]
        .filter((ball) => ball.tabIndex === 0).map((ball) => ball.dataset.ball));
      assert.deepEqual(stops, ['basic-1', 'special-1']);
      await page.keyboard.press('Tab');
      assert.equal(await focused(), 'special-1');
      await page.keyboard.press('Space');
      await page.keyboard.press('ArrowRight');
      await page.keyboard.press('Space');
      await page.keyboard.press('Space');
      await page.keyboard.press('Space');
      // The third press keeps the number out of random picks, which is no part of the ticket.
      assert.deepEqual(await readBalls(page),
                       { 'basic-3': '胆码', 'basic-9': '托码', 'special-1': '托码', 'special-2': '杀号' });
      assert.equal(await page.getByLabel('投注号码（可粘贴）').inputValue(), '03 | 09 + 01');
      await page.keyboard.press('Space');
      assert.deepEqual(await readBalls(page),
                       { 'basic-3': '胆码', 'basic-9': '托码', 'special-1': '托码' });
      assert.equal(await page.getByLabel('投注号码（可粘贴）').inputValue(), '03 | 09 + 01');
      assert.equal((await readPanel(page, 'ticket')).message, '前区号码只有2个，至少要有5个');
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });
});

describe('ticket: quality', () => {
  const link = ticketLink('01 02 | 03 04 05 06 07 + 01 | 02 03', '03 04 22 28 33 + 01 12');

  test('at 360 px: no sideways scroll, 44 px targets, labelled boxes', async () => {
    const { page, problems, close } = await openPage(browser, link, { width: 360, height: 740 });
    try {
      const layout = await page.evaluate(() => {
        const visible = (node) => node.getClientRects().length > 0;
        const panel = document.querySelector('[data-form="ticket"]');
        return {
          scrollWidth: document.documentElement.scrollWidth,
          clientWidth: document.documentElement.clientWidth,
          targets: [...panel.querySelectorAll('button, input')].filter(visible)
            .map((node) => ({ name: node.dataset.ball ?? node.id ?? node.textContent,
                              ...node.getBoundingClientRect().toJSON() })),
          unlabelled: [...panel.querySelectorAll('input')].filter((input) => input.labels.length !== 1)
            .map((input) => input.id),
          balls: panel.querySelectorAll('button[data-ball]').length,
        };
      });
      assert.ok(layout.scrollWidth <= layout.clientWidth, `scroll width ${layout.scrollWidth}`);
      assert.equal(layout.balls, 47);
      for (const target of layout.targets) {
        assert.ok(target.height >= 44 && target.width >= 44, `${target.name}: ${target.width}x${target.height}`);
        assert.ok(target.right <= 360, `${target.name} reaches ${target.right}`);
      }
      assert.deepEqual(layout.unlabelled, []);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });

  test('no serious or critical accessibility finding, phone and desktop', async () => {
    for (const viewport of [{ width: 360, height: 740 }, { width: 1280, height: 800 }]) {
      const { page, problems, close } = await openPage(browser, link, viewport);
      try {
        const { findings } = await seriousFindings(page);
        assert.deepEqual(findings, [], `at ${viewport.width} px`);
        assert.deepEqual(problems, []);
      } finally {
        await close();
      }
    }
  });

  test('phone screenshot for the README', async () => {
    const { page, problems, close } = await openPage(browser, link, { width: 390, height: 844 });
    try {
      assert.equal((await readPanel(page, 'ticket')).form, '混合胆托');
      // The phone's width, from the top of the page down to the end of the answer.
      const answer = await page.locator('[data-form="ticket"] .answer').boundingBox();
      await page.screenshot({ path: join(screenshotDir, 'web-ticket-phone.png'), fullPage: true,
                              clip: { x: 0, y: 0, width: 390, height: Math.ceil(answer.y + answer.height + 12) } });
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });
});
