// Quality gates of every calculator: no error and no request leaving the file, no sideways
// scroll at 360 px, touch targets of 44 px, labelled boxes, live results, no serious or
// critical accessibility finding; and the README's screenshots after a query.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { seriousFindings } from './support/accessibility.mjs';
import { launch, openPage, pagePath, screenshotDir } from './support/page.mjs';


// Links whose results have the longest texts of each form.
const links = [
  '#compound/9/12', '#compound/18/12', '#front/4/20/12/3/2/2', '#rear/20/8/5/1/2',
  '#mixed/2/10/12/2/3/1/1', '#rear/5/12/5/1/1', '#compound/4/2',
];

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

for (const link of links) {
  test(`${link} at 360 px: no sideways scroll, 44 px targets, labels, live regions`, async () => {
    const { page, problems, close } = await openPage(browser, link, { width: 360, height: 740 });
    try {
      const layout = await page.evaluate(() => {
        const visible = (node) => node.getClientRects().length > 0;
        const targets = [...document.querySelectorAll('button, input')].filter(visible)
          .map((node) => ({ name: node.dataset.field ?? node.textContent,
                            ...node.getBoundingClientRect().toJSON() }));
        const inputs = [...document.querySelectorAll('input')].filter(visible);
        return {
          scrollWidth: document.documentElement.scrollWidth,
          clientWidth: document.documentElement.clientWidth,
          targets,
          unlabelled: inputs.filter((input) => input.labels.length !== 1).map((input) => input.id),
          live: [...document.querySelectorAll('[aria-live]')]
            .map((node) => (node.closest('[data-form]:not([hidden])') ? '' : 'hidden tab: ') +
                           (node.dataset.field ?? (node.matches('[data-summary]') ? 'summary' : node.outerHTML))),
        };
      });
      assert.ok(layout.scrollWidth <= layout.clientWidth,
                `scroll width ${layout.scrollWidth} > ${layout.clientWidth}`);
      for (const target of layout.targets) {
        assert.ok(target.height >= 44 && target.width >= 44, `${target.name}: ${target.width}x${target.height}`);
        assert.ok(target.right <= 360, `${target.name} reaches ${target.right}`);
      }
      assert.deepEqual(layout.unlabelled, []);
      // The message and the one-line summary alone speak up, so that a keystroke is not read
      // as every result again.
      assert.deepEqual(layout.live.filter((live) => !live.startsWith('hidden tab: ')).sort(),
                       ['message', 'summary']);
      assert.deepEqual([...new Set(layout.live.map((live) => live.replace('hidden tab: ', '')))].sort(),
                       ['message', 'summary']);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });
}

test('no serious or critical accessibility finding on any calculator, at phone and desktop size', async () => {
  for (const viewport of [{ width: 360, height: 740 }, { width: 1280, height: 800 }]) {
    for (const link of ['#compound/7/3', '#front/1/5/2/1/4/2', '#rear/5/2/5/1/1',
                        '#mixed/1/5/2/1/4/1/1', '#compound/4/2']) {
      const { page, problems, close } = await openPage(browser, link, viewport);
      try {
        const { findings, results } = await seriousFindings(page);
        assert.ok(results.passes.some((rule) => rule.id === 'color-contrast'), 'contrast was checked');
        assert.deepEqual(findings, [], `${link} at ${viewport.width} px`);
        assert.deepEqual(problems, []);
      } finally {
        await close();
      }
    }
  }
});

test('screenshots after a query, phone and desktop', async () => {
  for (const [name, viewport, link] of [
    ['web-phone.png', { width: 390, height: 844 }, '#front/1/5/2/1/4/2'],
    ['web-desktop.png', { width: 1280, height: 800 }, '#compound/7/3'],
  ]) {
    const { page, problems, close } = await openPage(browser, link, viewport);
    try {
      await page.locator('[data-form]:not([hidden]) button.query').click();
      assert.notEqual(await page.locator('[data-form]:not([hidden]) .answer [data-field="bets"]').textContent(), '');
      await page.screenshot({ path: join(screenshotDir, name) });
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  }
});

test('works from a static web host as from disk, asking it for the page alone', async () => {
  const asked = [];
  const server = createServer((request, response) => {
    asked.push(request.url);
    if (request.url === '/betquery.html') {
      response.writeHead(200, { 'content-type': 'text/html; charset=utf-8' });
      response.end(readFileSync(pagePath));
    } else {
      response.writeHead(404).end();
    }
  });
  await new Promise((listening) => server.listen(0, '127.0.0.1', listening));
  const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
  try {
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
    await page.goto(`http://127.0.0.1:${server.address().port}/betquery.html#rear/5/2/5/1/1`);
    const prize = page.locator('[data-form="rear"] .answer [data-field="prize"]');
    await prize.filter({ hasText: /./ }).waitFor();
    assert.equal(await prize.textContent(), 'a+b');
    assert.deepEqual(errors, []);
    assert.deepEqual(asked, ['/betquery.html']);
  } finally {
    await context.close();
    server.close();
  }
});
