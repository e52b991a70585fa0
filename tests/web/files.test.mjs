// Any file a player may pick for 打开开奖文件 is refused, before the module reads it, with a
// message naming the file and what is wrong, unless it can be a history file: a photo, a text
// far larger than any history, random bytes, a text saved as UTF-16, an empty file. The page
// answers as before, and a real newer draws file is then read.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { launch, openPage, readPanel, repo, typeInto } from './support/page.mjs';
import { sitePath } from './support/site.mjs';
import { openTool } from './support/tabs.mjs';

const carriedText = readFileSync(join(repo, 'data/draws.csv'), 'utf8');
const header = carriedText.split('\n')[0];
// The core's limit for a history's text, kMaxHistoryBytes in draws/draws_csv.h.
const LARGEST = 2 * 1024 * 1024;

// Bytes no text has, the same on every run.
function noise(length) {
  const bytes = Buffer.alloc(length);
  let state = 20260819;
  for (let i = 0; i < length; ++i) {
    state = (state * 1103515245 + 12345) % 2 ** 31;
    bytes[i] = state >> 23;
  }
  return bytes;
}

// A text of `length` bytes in the history file's form: its own rows, over and over.
const repeated = (length) => Buffer.from(carriedText.repeat(Math.ceil(length / carriedText.length)))
  .subarray(0, length);

const notText = (name) => `文件${name}不是UTF-8编码的文本，不是开奖文件。`;
const files = [
  { name: 'IMG_0001.png', mimeType: 'image/png', buffer: readFileSync(join(sitePath, 'icons/icon-512.png')),
    said: notText('IMG_0001.png') },
  { name: 'draws-6MB.csv', mimeType: 'text/csv', buffer: repeated(6 * 1024 * 1024),
    said: '文件draws-6MB.csv有6.0 MB，开奖文件不会超过2.0 MB，未读取。' },
  { name: 'just-over.csv', mimeType: 'text/csv', buffer: repeated(LARGEST + 1),
    said: '文件just-over.csv有2.0 MB，开奖文件不会超过2.0 MB，未读取。' },
  { name: 'noise.bin', mimeType: 'application/octet-stream', buffer: noise(100000), said: notText('noise.bin') },
  { name: 'unicode.csv', mimeType: 'text/csv', buffer: Buffer.from(`\uFEFF${carriedText}`, 'utf16le'),
    said: notText('unicode.csv') },
  { name: 'empty.csv', mimeType: 'text/csv', buffer: Buffer.alloc(0), said: '文件empty.csv是空的，不是开奖文件。' },
];

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const message = (page) => page.locator('[data-message="draws"]').textContent();
const newerDraws = (page) => page.locator('[data-newer-draw]').evaluateAll((items) =>
  items.map((item) => item.dataset.newerDraw));

async function pick(page, file) {
  await page.evaluate(() => { document.querySelector('[data-message="draws"]').textContent = ''; });
  await page.getByLabel('打开开奖文件').setInputFiles(file);
  await page.waitForFunction(() => document.querySelector('[data-message="draws"]').textContent !== '');
  return message(page);
}

test('a file that cannot be a history is refused by name and kind, and the page answers as before', async () => {
  const { page, problems, close } = await openPage(browser, '#mine');
  try {
    for (const { said, ...file } of files) {
      assert.equal(await pick(page, file), said, file.name);
      assert.deepEqual(await newerDraws(page), [], file.name);
    }
    // A history file that only holds draws the page has adds none, but is read.
    assert.equal(await pick(page, { name: 'draws.csv', mimeType: 'text/csv', buffer: Buffer.from(carriedText) }),
                 '文件draws.csv中没有比本页更新的开奖');
    const row = `26134,2026-11-23,03,07,22,28,33,01,12${',' .repeat(header.split(',').length - 9)}`;
    assert.equal(await pick(page, { name: 'newer.csv', mimeType: 'text/csv', buffer: Buffer.from(`${header}\n${row}\n`) }),
                 '已从文件newer.csv加入1期');
    assert.deepEqual(await newerDraws(page), ['26134']);
    await openTool(page, '复式');
    await typeInto(page, 'compound', { N: '7', M: '3' });
    assert.equal((await readPanel(page, 'compound')).bets, '63');
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});
