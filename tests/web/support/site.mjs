// The site (build/web/site) on a web server of the test's own on 127.0.0.1, which a test may
// stop, or make publish a new file in place of a built one; and a browser with a profile on
// disk, which a browser only installs sites from.
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { dirname, extname, join, normalize } from 'node:path';
import { chromium } from 'playwright-core';

import { chromiumArgs, chromiumPath, pagePath } from './page.mjs';

export const sitePath = process.env.BETQUERY_SITE ?? join(dirname(pagePath), 'site');

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

export async function serveSite() {
  const published = new Map();
  const asked = [];
  const server = createServer((request, response) => {
    const path = new URL(request.url, 'http://site').pathname;
    asked.push(path);
    const file = normalize(path === '/' ? '/index.html' : path).slice(1);
    let body = published.get(file);
    try {
      body ??= readFileSync(join(sitePath, file));
    } catch {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'content-type': types[extname(file)] ?? 'application/octet-stream',
                              'cache-control': 'no-cache' });
    response.end(body);
  });
  await new Promise((listening) => server.listen(0, '127.0.0.1', listening));
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    asked,
    // Serves `body` for the site's `file` from now on, as a host does once a new build is copied.
    publish: (file, body) => published.set(file, body),
    read: (file) => published.get(file) ?? readFileSync(join(sitePath, file)),
    stop: () => new Promise((stopped) => {
      server.close(stopped);
      server.closeAllConnections();
    }),
  };
}

// A browser of its own with a fresh profile in a temporary folder, removed on closing.
export async function launchWithProfile() {
  const profile = mkdtempSync(join(tmpdir(), 'betquery-profile-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath, headless: true, args: chromiumArgs,
    viewport: { width: 390, height: 844 },
  });
  const problems = [];
  context.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') {
      problems.push(`console ${message.type()}: ${message.text()}`);
    }
  });
  context.on('weberror', (error) => problems.push(`page error: ${error.error().message}`));
  return {
    context,
    page: context.pages()[0] ?? await context.newPage(),
    problems,
    close: async () => {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}
