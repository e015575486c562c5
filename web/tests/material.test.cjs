// SPDX-License-Identifier: MIT
// The material choice of the Web page in a real browser: every screen whose
// calculator takes a material has it; choosing each row by the keyboard fills the
// fields with the table's values (a force the upper end of a range or a typical
// value, springback a typical value only, the rest as they were), an overtyped
// field shows "已修改", and the sheet names the material and its source.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { after, before, test } = require('node:test');

const { launchBrowser, openPage, onlyFile, singleFileUrl, webDir } = require('./browser-support.cjs');
const { loadEngine } = require('../src/engine.js');

let browser;
let engine;
before(async () => {
  browser = await launchBrowser();
  const engineDir = path.join(webDir, 'engine');
  engine = await loadEngine(require(path.join(engineDir, 'engine.js')),
    { wasmBinary: fs.readFileSync(path.join(engineDir, 'engine.wasm')) });
});
after(async () => { await browser.close(); });

async function openApp() {
  const opened = await openPage(browser, { allowed: onlyFile });
  await opened.page.goto(singleFileUrl);
  await opened.page.waitForSelector('html[data-engine="ready"]');
  return opened;
}

async function openScreen(page, id) {
  await page.locator(`#menu button[data-calculator="${id}"]`).click();
  await page.waitForSelector(`#screen-${id}:not([hidden])`);
}

// What the table gives a field, read from the table's values themselves.
function expected(row, symbol) {
  const value = row.properties[symbol];
  if (!['τ', 'σb', 'σs', 'E'].includes(symbol) || !value || value.kind === 'minimum') return null;
  const force = symbol === 'τ' || symbol === 'σb';
  if (value.kind === 'range') return force ? String(value.high) : null;
  return String(value.low);
}

test('every screen that takes a material fills its fields with the table\'s values', async () => {
  const { context, page, log } = await openApp();
  const table = engine.materials();
  assert.ok(table.materials.length > 0);
  let screens = 0;
  for (const calculator of engine.calculators()) {
    await openScreen(page, calculator.id);
    const takes = calculator.inputs.some((input) => ['τ', 'σb', 'σs', 'E'].includes(input.symbol));
    const choice = page.locator(`#${calculator.id}-material`);
    if (!takes) {
      assert.equal(await choice.count(), 0, calculator.id);
      await page.locator(`#screen-${calculator.id} button.exit`).click();
      continue;
    }
    screens += 1;
    await choice.waitFor();
    assert.equal(await page.getByRole('combobox', { name: table.texts.choiceLabel }).getAttribute('id'), `${calculator.id}-material`);
    await choice.focus();
    for (const row of table.materials) {
      const before = await page.$$eval(`#screen-${calculator.id} .input-field`, (inputs) => inputs.map((i) => i.value));
      await page.keyboard.press('ArrowDown');
      assert.equal(await choice.evaluate((select) => select.selectedOptions[0].textContent), row.name);
      const now = await page.$$eval(`#screen-${calculator.id} .input-field`, (inputs) => inputs.map((i) => i.value));
      calculator.inputs.forEach((input, i) => {
        const want = expected(row, input.symbol);
        assert.equal(now[i], want === null ? before[i] : want, `${calculator.id} ${row.name} ${input.symbol}`);
      });
      assert.doesNotMatch(await page.textContent(`#${calculator.id}-material-status`), /已修改/);
    }
    await page.locator(`#screen-${calculator.id} button.exit`).click();
  }
  assert.ok(screens >= 4);
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('an overtyped field shows 已修改 and the sheet names the material, its values and source', async () => {
  const { context, page, log } = await openApp();
  await openScreen(page, 'blanking-force');
  const choice = page.locator('#blanking-force-material');
  await choice.waitFor();
  await choice.focus();
  await page.keyboard.press('ArrowDown'); // Q235, the table's first row
  const tau = page.locator('#blanking-force-input3');
  assert.equal(await tau.inputValue(), '400');
  assert.equal(await page.locator('#blanking-force-result1').inputValue(), '83.2');
  await tau.click();
  await tau.selectText();
  await page.keyboard.type('360');
  await page.keyboard.press('Tab');
  assert.equal(await page.locator('#blanking-force-result1').inputValue(), '74.88');
  assert.equal(await page.textContent('#blanking-force-material-status'), '已修改：τ');
  await page.getByRole('button', { name: '计算书', exact: true }).click();
  await page.waitForSelector('#sheet[open]');
  const steps = await page.$$eval('#sheet .sheet-step', (items) => items.map((li) => li.textContent));
  for (const part of ['材料 Q235', 'GB/T 700-1988', 'lh-gg.com', '取上限 400', '已修改：按输入的“360”计算']) {
    assert.ok(steps[0].includes(part), `${part} in ${steps[0]}`);
  }
  assert.deepEqual(log.errors, []);
  await context.close();
});
