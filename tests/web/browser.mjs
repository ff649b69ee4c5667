// The calculators' pages in Debian's Chromium, headless, served from 127.0.0.1 by a static
// file server of our own: what the tests, the screenshots and the press timings share.
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.png': 'image/png',
  '.wasm': 'application/wasm',
};

function serve(folder) {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    const file = join(folder, path.endsWith('/') ? `${path}index.html` : path);
    if (!file.startsWith(folder) || !statSync(file, { throwIfNoEntry: false })?.isFile()) {
      response.writeHead(404).end();
      return;
    }
    // As a static host serves it: the browser keeps the file in its cache and asks whether it
    // changed, and so keeps the compiled WebAssembly too.
    const modified = statSync(file).mtime.toUTCString();
    const headers = { 'cache-control': 'no-cache', 'last-modified': modified };
    if (request.headers['if-modified-since'] === modified) {
      response.writeHead(304, headers).end();
      return;
    }
    response.writeHead(200, { ...headers, 'content-type': types[extname(file)] || 'application/octet-stream' });
    response.end(readFileSync(file));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// The site folder comes from FRACMAT_WEB_SITE, default build/web/site.
export async function startBrowser() {
  const folder = normalize(process.env.FRACMAT_WEB_SITE || fileURLToPath(new URL('../../build/web/site', import.meta.url)));
  const server = await serve(folder);
  const profile = mkdtempSync(join(tmpdir(), 'fracmat-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.FRACMAT_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      // A Chinese user's browser: the boxes' button reads 确定.
      `--user-data-dir=${profile}`, '--accept-lang=zh-CN'],
  });
  const base = `http://127.0.0.1:${server.address().port}/`;
  return {
    base,
    browser,
    folder,
    async close() {
      await browser.close();
      server.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A calculator's page, opened past its start-up warning: the dialog is on screen.
export async function openCalculator(session, program, viewport = { width: 1024, height: 768 }) {
  const page = await session.browser.newPage();
  await page.setViewport(viewport);
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(message.text());
  });
  page.problems = problems;
  await page.goto(`${session.base}${program}.html`);
  await page.waitForSelector('.box');
  return page;
}

export async function dismissWarning(page) {
  await page.click('.box .push');
  await page.waitForSelector('.dialog-frame:not([hidden])');
}

// The boxes on screen, bottom to top.
export function boxes(page) {
  return page.$$eval('.box', (all) => all.map((box) => ({
    caption: box.querySelector('.caption-text').textContent,
    text: box.querySelector('.box-text').textContent,
    button: box.querySelector('.box-buttons .push').textContent,
  })));
}

export function control(page, id) {
  return `.dialog .control[data-id="${id}"]`;
}

// Puts a text into an edit box at once, as pasting would; typing is for the tests of typing.
export async function setEditText(page, id, text) {
  await page.$eval(`${control(page, id)}`, (edit, value) => { edit.value = value; }, text);
}

// Presses Calculate and waits for the box it shows; the time from the click until the box is
// on screen (the end of the first frame that draws it), in milliseconds, measured in the page.
export function pressAndTime(page, buttonId = 1000) {
  return page.$eval(control(page, buttonId), (button) => new Promise((resolve) => {
    const before = document.querySelectorAll('.box').length;
    const observer = new MutationObserver(() => {
      if (document.querySelectorAll('.box').length > before) {
        observer.disconnect();
        // Animation frame callbacks run before the frame is drawn; a message posted from one
        // is handled after it.
        requestAnimationFrame(() => {
          const channel = new MessageChannel();
          channel.port1.onmessage = () => resolve(performance.now() - start);
          channel.port2.postMessage(null);
        });
      }
    });
    observer.observe(document.body, { childList: true });
    const start = performance.now();
    button.click();
  }));
}

// Dismisses the topmost box.
export async function dismissBox(page) {
  const count = (await page.$$('.box')).length;
  const all = await page.$$('.box .box-buttons .push');
  await all[all.length - 1].click();
  await page.waitForFunction((n) => document.querySelectorAll('.box').length === n, {}, count - 1);
}

// A matrix text as the benchmarks make them: rows x columns entries of small integers in
// [-9, 9], fractions a/b with |a| <= 99, 1 <= b <= 99, or 10-digit fractions (a 10-digit
// numerator of either sign over a 10-digit denominator), from a fixed seed.
export function randomMatrixText(rows, columns, kind, seed) {
  let state = seed >>> 0;
  const next = (low, high) => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return low + (state % (high - low + 1));
  };
  const tenDigits = () => `${next(1, 9)}${String(next(0, 999999999)).padStart(9, '0')}`;
  const entries = {
    integers: () => String(next(-9, 9)),
    fractions: () => `${next(-99, 99)}/${next(1, 99)}`,
    'ten-digit fractions': () => `${next(0, 1) === 1 ? '-' : ''}${tenDigits()}/${tenDigits()}`,
  };
  const entry = entries[kind];
  return Array.from({ length: rows }, () => Array.from({ length: columns }, entry).join(' ')).join('\n');
}
