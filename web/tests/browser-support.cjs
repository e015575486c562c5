// SPDX-License-Identifier: MIT
// What the browser tests, the screenshots and the figures share: Debian's
// Chromium under Playwright, pages that may reach nothing but their own files,
// and a small static server for the site folder on the loopback address.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { pathToFileURL } = require('node:url');

const { chromium } = require('playwright-core');

const webDir = path.resolve(process.env.TAVRISK_WEB_DIR || path.join(__dirname, '..', '..', 'build-web'));
const singleFile = path.join(webDir, 'tavrisk.html');
const singleFileUrl = pathToFileURL(singleFile).href;
const noEngineUrl = pathToFileURL(path.join(webDir, 'bench', 'no-engine.html')).href;
const siteDir = path.join(webDir, 'site');

// No download of a browser: the system's Chromium, with nothing that phones home.
function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.TAVRISK_CHROMIUM || '/usr/bin/chromium',
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
}

// A page that may load only what `allowed(url)` accepts; everything else is
// aborted and noted. Notes too every request, script dialog, page error and
// console error (a Content-Security-Policy refusal is one).
async function openPage(browser, {
  locale = 'zh-CN', viewport = { width: 1000, height: 760 }, deviceScaleFactor = 1, javaScriptEnabled = true, allowed,
} = {}) {
  const context = await browser.newContext({ locale, viewport, deviceScaleFactor, javaScriptEnabled });
  const log = { requests: [], blocked: [], dialogs: [], errors: [] };
  await context.route('**/*', (route) => {
    const url = route.request().url();
    if (allowed(url)) return route.continue();
    log.blocked.push(url);
    return route.abort('blockedbyclient');
  });
  const page = await context.newPage();
  page.on('request', (request) => log.requests.push(request.url()));
  page.on('dialog', (dialog) => { log.dialogs.push(dialog.message()); dialog.dismiss().catch(() => {}); });
  page.on('pageerror', (error) => log.errors.push(String(error)));
  page.on('console', (message) => { if (message.type() === 'error') log.errors.push(message.text()); });
  return { context, page, log };
}

const onlyFile = (url) => url.startsWith('file://') || url.startsWith('data:');

// Serves the site folder on 127.0.0.1 (a free port) for as long as the tests
// need it; `requests` lists every path asked for, whoever asked (the page or the
// browser itself), `missing` those it did not have.
function serveSite() {
  const requests = [];
  const missing = [];
  const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm', '.svg': 'image/svg+xml',
  };
  const server = http.createServer((request, response) => {
    const urlPath = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    requests.push(urlPath);
    const file = path.join(siteDir, urlPath.endsWith('/') ? urlPath + 'index.html' : urlPath);
    if (!file.startsWith(siteDir + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      missing.push(urlPath);
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => {
    resolve({ url: `http://127.0.0.1:${server.address().port}/`, requests, missing, close: () => new Promise((r) => server.close(r)) });
  }));
}

// The page's own engine module, run under Node: what a page must show and copy.
// The bytes are handed over, as the loader's own fetch of a file path fails
// under Node.
function loadPageEngine() {
  const { loadEngine } = require('../src/engine.js');
  const engineDir = path.join(webDir, 'engine');
  return loadEngine(require(path.join(engineDir, 'engine.js')),
    { wasmBinary: fs.readFileSync(path.join(engineDir, 'engine.wasm')) });
}

module.exports = {
  launchBrowser, loadPageEngine, openPage, onlyFile, serveSite, singleFile, singleFileUrl, noEngineUrl, webDir,
};
