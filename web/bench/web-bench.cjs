// SPDX-License-Identifier: MIT
// Figures of the Web edition, each beside a baseline measured in the same run in
// the same headless Chromium, so that the noise of a busy machine largely cancels:
//
//   weight      the single file gzipped (level 9), and what it is made of
//   menu        navigation start to an interactive menu (the page's own mark,
//               set once the buttons are built, focused and listening), the
//               single file against the same page without the engine, taking
//               turns; also when the engine is ready
//   leaving     a field left by Tab: from its blur to its results written (the
//               focusout that follows the page's blur handler), and on to the
//               next field focused (Chromium's own part of a Tab included), every
//               screen; baseline: the same Tabs in the page without the engine,
//               where nothing is computed
//
// usage: node web/bench/web-bench.cjs [runs]   (TAVRISK_WEB_DIR: the build-web folder)
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');

const { launchBrowser, openPage, onlyFile, singleFile, singleFileUrl, noEngineUrl } =
  require('../tests/browser-support.cjs');

const runs = Number(process.argv[2] || 31);
const WEIGHT_LIMIT = 250000; // bytes, as the web_weight test holds it

const gzipped = (text) => zlib.gzipSync(Buffer.from(text), { level: 9 }).length;
const kb = (bytes) => (bytes / 1024).toFixed(1) + ' KB';
const bytes = (count) => count.toLocaleString('en-US');
const ms = (value) => value.toFixed(3) + ' ms';

function quantile(values, q) {
  const sorted = [...values].sort((a, b) => a - b);
  const position = (sorted.length - 1) * q;
  const low = Math.floor(position);
  const high = Math.ceil(position);
  return sorted[low] + (sorted[high] - sorted[low]) * (position - low);
}
const median = (values) => quantile(values, 0.5);
const mean = (values) => values.reduce((a, b) => a + b, 0) / values.length;
const spread = (values) => `${ms(median(values))} [${ms(quantile(values, 0.25))}–${ms(quantile(values, 0.75))}]`;
const p99 = (values) => quantile(values, 0.99);

function weight() {
  const html = fs.readFileSync(singleFile, 'utf8');
  const block = (pattern) => { const m = pattern.exec(html); return m ? m[1] : ''; };
  const parts = {
    module: block(/<script type="application\/gzip" id="engine-wasm">([^<]*)<\/script>/),
    script: block(/<script>([\s\S]*?)<\/script>/),
    style: block(/<style>([\s\S]*?)<\/style>/),
    data: block(/<script type="application\/json" id="tavrisk-data">([^<]*)<\/script>/),
  };
  const total = gzipped(html);
  console.log('Weight of the single file (gzip -9)');
  console.log(`  total              ${kb(total)} (raw ${kb(Buffer.byteLength(html))}), limit ${bytes(WEIGHT_LIMIT)} B: ${total <= WEIGHT_LIMIT ? 'met' : 'MISSED'}`);
  // The figure README.md and docs/benchmarks.md quote, byte for byte.
  console.log(`  tavrisk.html       ${bytes(Buffer.byteLength(html))} B raw, ${bytes(total)} B gzipped (gzip -9)`);
  console.log(`  module (gz+base64) ${kb(gzipped(parts.module))}`);
  console.log(`  scripts            ${kb(gzipped(parts.script))}`);
  console.log(`  style              ${kb(gzipped(parts.style))}`);
  console.log(`  data and diagrams  ${kb(gzipped(parts.data))}`);
  return total <= WEIGHT_LIMIT;
}

async function menuTime(browser, url) {
  const { context, page } = await openPage(browser, { allowed: onlyFile });
  await page.goto(url);
  await page.waitForSelector('html[data-menu="ready"]');
  const waitEngine = url === singleFileUrl;
  if (waitEngine) await page.waitForSelector('html[data-engine="ready"]');
  const marks = await page.evaluate(() => ({
    menu: performance.getEntriesByName('tavrisk-menu-ready')[0].startTime,
    engine: (performance.getEntriesByName('tavrisk-engine-ready')[0] || {}).startTime,
  }));
  await context.close();
  return marks;
}

async function navigation(browser) {
  const withEngine = [];
  const without = [];
  const engineReady = [];
  for (let i = 0; i < 3; i += 1) { await menuTime(browser, singleFileUrl); await menuTime(browser, noEngineUrl); }
  for (let i = 0; i < runs; i += 1) {
    const a = await menuTime(browser, singleFileUrl);
    const b = await menuTime(browser, noEngineUrl);
    withEngine.push(a.menu);
    engineReady.push(a.engine);
    without.push(b.menu);
  }
  const ratio = median(withEngine) / median(without);
  console.log(`Navigation to an interactive menu, median [p25–p75] of ${runs} alternating runs`);
  console.log(`  single file        ${spread(withEngine)}`);
  console.log(`  without the engine ${spread(without)}`);
  console.log(`  ratio              ${ratio.toFixed(2)}, limit 1.50: ${ratio <= 1.5 ? 'met' : 'MISSED'}`);
  console.log(`  engine ready       ${spread(engineReady)} (after the menu; the menu does not wait for it)`);
  return ratio <= 1.5;
}

// Times every Tab from an input field: capture-phase listeners on the window
// see the blur before the page's own handler and the focus of the next field
// after it has finished.
const INSTRUMENT = () => {
  window.__leaving = { written: [], focused: [] };
  // Every module's memory, to see whether it stays flat.
  window.__memories = [];
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = async function (...args) {
    const result = await instantiate.apply(WebAssembly, args);
    const instance = result instanceof WebAssembly.Instance ? result : result.instance;
    for (const value of Object.values(instance.exports)) {
      if (value instanceof WebAssembly.Memory) window.__memories.push(value);
    }
    return result;
  };
  let start = null;
  window.addEventListener('blur', (event) => {
    if (event.target instanceof HTMLInputElement) start = performance.now();
  }, true);
  // focusout comes once every blur listener has run: the results are written.
  window.addEventListener('focusout', (event) => {
    if (start !== null && event.target instanceof HTMLInputElement) window.__leaving.written.push(performance.now() - start);
  }, true);
  window.addEventListener('focus', (event) => {
    if (start !== null && event.target instanceof HTMLInputElement) window.__leaving.focused.push(performance.now() - start);
    start = null;
  }, true);
};

async function leavingTimes(browser, url, tabsPerScreen) {
  const { context, page } = await openPage(browser, { allowed: onlyFile });
  await page.addInitScript(INSTRUMENT);
  await page.goto(url);
  await page.waitForSelector('html[data-menu="ready"]');
  if (url === singleFileUrl) await page.waitForSelector('html[data-engine="ready"]');
  const perScreen = {};
  const ids = await page.evaluate(() => JSON.parse(document.getElementById('tavrisk-data').textContent).calculators.map((c) => c.id));
  // The first round warms the page's code up and is not counted.
  for (const round of [0, 1]) {
    for (const id of ids) {
      await page.click(`#menu button[data-calculator="${id}"]`);
      await page.evaluate(() => { window.__leaving = { written: [], focused: [] }; });
      for (let i = 0; i < (round === 0 ? 30 : tabsPerScreen); i += 1) await page.keyboard.press('Tab');
      if (round === 1) perScreen[id] = await page.evaluate(() => window.__leaving);
      if (await page.locator('#warning[open]').count()) throw new Error(`${id}: a warning opened`);
      await page.click(`#screen-${id} button.exit`);
    }
  }
  await context.close();
  return perScreen;
}

async function leaving(browser) {
  const tabs = 300;
  const engine = await leavingTimes(browser, singleFileUrl, tabs);
  const plain = await leavingTimes(browser, noEngineUrl, tabs);
  console.log(`Leaving a field by Tab, median [p25–p75] and mean of the Tabs between inputs (${tabs} Tabs a screen;`);
  console.log('  the browser gives performance.now() in steps of 0.1 ms to a page that is not cross-origin isolated)');
  let worst = 0;
  for (const [part, title] of [['written', 'blur to results written'], ['focused', 'blur to the next field focused']]) {
    console.log(`  ${title}`);
    for (const id of Object.keys(engine)) {
      if (part === 'written') worst = Math.max(worst, median(engine[id][part]));
      console.log(`    ${id.padEnd(18)} ${spread(engine[id][part])} mean ${ms(mean(engine[id][part]))}   ` +
        `baseline ${spread(plain[id][part])} mean ${ms(mean(plain[id][part]))}`);
    }
  }
  console.log(`  blur to results written, slowest screen's median ${ms(worst)}, limit under 1 ms: ${worst < 1 ? 'met' : 'MISSED'}`);
  return worst < 1;
}

// One screen left by Tab many times over: the median and the 99th percentile of
// blur to results written, and the module's memory before and after.
async function manyTabs(browser, id, tabs) {
  const { context, page } = await openPage(browser, { allowed: onlyFile });
  await page.addInitScript(INSTRUMENT);
  await page.goto(singleFileUrl);
  await page.waitForSelector('html[data-engine="ready"]');
  await page.click(`#menu button[data-calculator="${id}"]`);
  for (let i = 0; i < 50; i += 1) await page.keyboard.press('Tab');
  const memory = () => page.evaluate(() => {
    const m = window.__memories;
    return { modules: m.length, bytes: m[m.length - 1].buffer.byteLength };
  });
  const before = await memory();
  await page.evaluate(() => { window.__leaving = { written: [], focused: [] }; });
  let left = 0;
  while (left < tabs) {
    await page.keyboard.press('Tab');
    left = await page.evaluate(() => window.__leaving.written.length);
  }
  const written = await page.evaluate(() => window.__leaving.written);
  const after = await memory();
  await context.close();
  console.log(`Leaving a field of ${id} by Tab, ${written.length} Recalculates: blur to results written`);
  console.log(`  median ${ms(median(written))}, p99 ${ms(p99(written))}, max ${ms(Math.max(...written))}, limit median under 0.3 ms: ` +
    `${median(written) < 0.3 ? 'met' : 'MISSED'}`);
  console.log(`  module memory ${(before.bytes / 1048576).toFixed(1)} MiB before, ${(after.bytes / 1048576).toFixed(1)} MiB after` +
    ` (${after.modules - before.modules} new modules)`);
  return median(written) < 0.3;
}

// The longest text a field holds, refused: from the blur to the warning shown.
async function longText(browser) {
  const { context, page } = await openPage(browser, { allowed: onlyFile });
  await page.addInitScript(INSTRUMENT);
  await page.goto(singleFileUrl);
  await page.waitForSelector('html[data-engine="ready"]');
  await page.click('#menu button[data-calculator="l-bend"]');
  const times = [];
  for (let i = 0; i < 5; i += 1) {
    await page.locator('#l-bend-input1').focus();
    if (await page.locator('#warning[open]').count()) await page.keyboard.press('Enter');
    await page.locator('#l-bend-input1').focus();
    await page.evaluate(() => {
      document.getElementById('l-bend-input1').value = 'x'.repeat(4194304);
      // From the blur of the field to the warning box open.
      window.__refused = new Promise((resolve) => {
        let start = null;
        window.addEventListener('blur', () => { start = performance.now(); }, { capture: true, once: true });
        const box = document.getElementById('warning');
        const watch = new MutationObserver(() => {
          if (box.open) { watch.disconnect(); resolve(performance.now() - start); }
        });
        watch.observe(box, { attributes: true });
      });
    });
    await page.keyboard.press('Tab');
    times.push(await page.evaluate(() => window.__refused));
    await page.keyboard.press('Enter');
  }
  await context.close();
  console.log(`A 4 MiB text (4,194,304 x) in L1 refused: blur to the warning open, median ${ms(median(times))} of 5`);
}

async function main() {
  let met = weight();
  const browser = await launchBrowser();
  try {
    met = (await navigation(browser)) && met;
    met = (await leaving(browser)) && met;
    met = (await manyTabs(browser, 'u-bend', 10000)) && met;
    await longText(browser);
  } finally {
    await browser.close();
  }
  console.log(met ? 'Every web figure within its limit.' : 'A web figure is beyond its limit.');
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
