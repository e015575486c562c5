// SPDX-License-Identifier: MIT
// A choice input on the Web page, in a real browser with the real engine. The
// page's module knows only the shipped calculators, so the test offers one of
// their plain inputs as a choice, where its values are easy to check: the single
// file with its catalogue block rewritten so that the L bend's angle `a` is a
// choice among "90", "60" and "120" (texts the engine reads as the angle). The
// screen then shows it as a drop-down in the field pattern: labelled as a field,
// in the Tab cycle as a field, chosen by the arrows or by typing, the results
// following when it is left (not when it is chosen), kept over a reload, and its
// value carried to the engine.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { after, before, test } = require('node:test');

const { launchBrowser, loadPageEngine, openPage, onlyFile, singleFile } = require('./browser-support.cjs');

const CHOICES = ['90', '60', '120'];
let browser;
let engine;
let pageUrl;
let tempDir;

// The single file, its data block's L bend given the choice input.
function writeChoicePage() {
  const html = fs.readFileSync(singleFile, 'utf8');
  const block = /(<script type="application\/json" id="tavrisk-data">)([\s\S]*?)(<\/script>)/;
  const found = block.exec(html);
  assert.ok(found, 'the page has its data block');
  const data = JSON.parse(found[2]);
  const lBend = data.calculators.find((c) => c.id === 'l-bend');
  const angle = lBend.inputs.find((input) => input.symbol === 'a');
  assert.equal(angle.default, '90');
  angle.choices = CHOICES.map((text) => ({ text, ascii: text }));
  const json = JSON.stringify(data).replace(/</g, '\\u003c');
  tempDir = fs.mkdtempSync(path.join(os.tmpdir(), 'tavrisk-choice-'));
  const file = path.join(tempDir, 'tavrisk.html');
  fs.writeFileSync(file, html.replace(block, (all, open, body, close) => open + json + close));
  return pathToFileURL(file).href;
}

before(async () => {
  browser = await launchBrowser();
  engine = await loadPageEngine();
  pageUrl = writeChoicePage();
});
after(async () => {
  await browser.close();
  fs.rmSync(tempDir, { recursive: true, force: true });
});

async function openLBend(page) {
  await page.goto(pageUrl);
  await page.waitForSelector('html[data-engine="ready"]');
  await page.locator('#menu button[data-calculator="l-bend"]').click();
  await page.waitForSelector('#screen-l-bend:not([hidden])');
}

const activeId = (page) => page.evaluate(() => document.activeElement && document.activeElement.id);
const results = (page) => page.$$eval('#screen-l-bend .result-field', (fields) => fields.map((f) => f.value));
const expected = (angle) => engine.recalculate('l-bend', ['10', '10', '0.5', '0.5', angle]).results;

test('the choice stands as a field, is chosen by the keyboard and recalculates when left', async () => {
  const { context, page, log } = await openPage(browser, { allowed: onlyFile });
  await openLBend(page);
  const choice = page.locator('#l-bend-input5');
  assert.equal(await choice.evaluate((e) => e.tagName), 'SELECT');
  assert.deepEqual(await choice.evaluate((e) => [...e.options].map((o) => o.textContent)), CHOICES);
  assert.equal(await choice.inputValue(), '90');
  assert.equal(await page.locator('label[for="l-bend-input5"]').textContent(), 'a=');
  const meaning = engine.calculators().find((c) => c.id === 'l-bend').inputs[4].meaning;
  assert.equal(await choice.getAttribute('title'), 'a：' + meaning);
  // As wide and as high as the field above it, in the same column.
  const [box, field] = [await choice.boundingBox(), await page.locator('#l-bend-input4').boundingBox()];
  assert.equal(Math.round(box.x), Math.round(field.x));
  assert.equal(Math.round(box.width), Math.round(field.width));
  assert.equal(Math.round(box.height), Math.round(field.height));
  const start = await results(page);
  assert.deepEqual(start, expected('90'));

  // Tab from the first field reaches it after the fields before it, and goes on to the exit.
  assert.equal(await activeId(page), 'l-bend-input1');
  for (let i = 0; i < 4; i += 1) await page.keyboard.press('Tab');
  assert.equal(await activeId(page), 'l-bend-input5');
  // The arrows choose; nothing is recalculated until the choice is left.
  await page.keyboard.press('ArrowDown');
  assert.equal(await choice.inputValue(), '60');
  assert.deepEqual(await results(page), start);
  await page.keyboard.press('Tab');
  assert.ok(await page.evaluate(() => document.activeElement.classList.contains('exit')));
  assert.deepEqual(await results(page), expected('60'));
  assert.notDeepEqual(expected('60'), start);
  // Back with Shift+Tab; typing the start of a text chooses it; leaving by a click.
  await page.keyboard.press('Shift+Tab');
  assert.equal(await activeId(page), 'l-bend-input5');
  await page.keyboard.type('1');
  assert.equal(await choice.inputValue(), '120');
  await page.locator('#l-bend-input1').click();
  assert.deepEqual(await results(page), expected('120'));

  // A reload brings the choice back, with the results of it.
  await page.reload();
  await page.waitForSelector('html[data-engine="ready"]');
  if (!(await page.locator('#screen-l-bend:not([hidden])').count())) {
    await page.locator('#menu button[data-calculator="l-bend"]').click();
  }
  await page.waitForSelector('#screen-l-bend:not([hidden])');
  assert.equal(await page.locator('#l-bend-input5').inputValue(), '120');
  await page.waitForFunction((want) => [...document.querySelectorAll('#screen-l-bend .result-field')]
    .map((f) => f.value).join('|') === want, expected('120').join('|'));
  assert.deepEqual(log.errors, []);
  await context.close();
});
