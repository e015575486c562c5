// SPDX-License-Identifier: MIT
// The material choice of the Web page in a real browser: every screen whose
// calculator takes a material has it; choosing each row by the keyboard fills the
// fields with the table's values (a force the upper end of a range, a maximum or
// a typical value, springback a typical value only) and empties those the row
// has no usable value for, saying which and why; a field left empty warns, a
// value typed wins; an overtyped field shows "已修改"; the sheet names the
// material and its source; the choice is kept over a reload with the texts.
'use strict';

const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');

const { launchBrowser, loadPageEngine, openPage, onlyFile, singleFileUrl } = require('./browser-support.cjs');

let browser;
let engine;
before(async () => {
  browser = await launchBrowser();
  engine = await loadPageEngine();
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

const TAKES = ['τ', 'σb', 'σs', 'E'];

// What the table gives a field, read from the table's values themselves: '' where
// it has no usable value (the field is emptied for the user).
function expected(row, symbol) {
  const value = row.properties[symbol];
  if (!value || value.kind === 'minimum') return '';
  const force = symbol === 'τ' || symbol === 'σb';
  if (value.kind === 'typical') return String(value.low);
  return force ? String(value.high) : '';
}

async function choose(page, id, name) {
  const choice = page.locator(`#${id}-material`);
  await choice.waitFor();
  await choice.selectOption({ label: name });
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
    assert.equal(await page.getByRole('combobox', { name: table.texts.choiceLabel, exact: true }).getAttribute('id'), `${calculator.id}-material`);
    await choice.focus();
    for (const [index, row] of table.materials.entries()) {
      // A choice the material names (a table's row or column) follows it.
      const chosen = new Map(engine.materialFills(calculator.id, index)
        .filter((fill) => calculator.inputs[fill.input].choices && fill.text !== null)
        .map((fill) => [fill.input, fill.text]));
      const before = await page.$$eval(`#screen-${calculator.id} .input-field`, (inputs) => inputs.map((i) => i.value));
      await page.keyboard.press('ArrowDown');
      assert.equal(await choice.evaluate((select) => select.selectedOptions[0].textContent), row.label);
      const now = await page.$$eval(`#screen-${calculator.id} .input-field`, (inputs) => inputs.map((i) => i.value));
      let emptied = false;
      calculator.inputs.forEach((input, i) => {
        const takes = TAKES.includes(input.symbol);
        const want = takes ? expected(row, input.symbol) : chosen.get(i) ?? before[i];
        emptied = emptied || (takes && want === '');
        assert.equal(now[i], want, `${calculator.id} ${row.name} ${input.symbol}`);
      });
      const status = await page.textContent(`#${calculator.id}-material-status`);
      assert.doesNotMatch(status, /已修改/);
      assert.equal(status.startsWith('需自填：'), emptied, `${calculator.id} ${row.name}: ${status}`);
      if (emptied) {
        const results = await page.$$eval(`#screen-${calculator.id} .result-field`, (fields) => fields.map((f) => f.value));
        assert.ok(results.every((text) => text === ''), `${calculator.id} ${row.name}: ${results}`);
      }
      assert.equal(await page.locator('.warning-box[open], dialog[open]').count(), 0, `${calculator.id} ${row.name}`);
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
  await choose(page, 'blanking-force', 'Q235');
  const tau = page.locator('#blanking-force-input3');
  assert.equal(await tau.inputValue(), '380'); // the handbook's 310～380, its upper end
  assert.equal(await page.locator('#blanking-force-result1').inputValue(), '79.04');
  await tau.click();
  await tau.selectText();
  await page.keyboard.type('360');
  await page.keyboard.press('Tab');
  assert.equal(await page.locator('#blanking-force-result1').inputValue(), '74.88');
  assert.equal(await page.textContent('#blanking-force-material-status'), '已修改：τ');
  await page.getByRole('button', { name: '计算书', exact: true }).click();
  await page.waitForSelector('#sheet[open]');
  const steps = await page.$$eval('#sheet .sheet-step', (items) => items.map((li) => li.textContent));
  for (const part of ['材料 Q235', 'GB/T 700-1988', 'lh-gg.com', '取上限 380', '已修改：按输入的“360”计算', 'doczj.com']) {
    assert.ok(steps[0].includes(part), `${part} in ${steps[0]}`);
  }
  assert.deepEqual(log.errors, []);
  await context.close();
});

// Q235, then 65Mn: σb and τ are not kept from Q235 under 65Mn's name. What 65Mn
// leaves to the user is emptied and said; τ left empty warns with the engine's
// text; typed values are computed with; a reload keeps the choice and the texts.
test('switching material empties what the new one leaves to the user, and a reload keeps the choice', async () => {
  const { context, page, log } = await openApp();
  await openScreen(page, 'cup-process');
  const symbols = engine.calculators().find((c) => c.id === 'cup-process').inputs.map((input) => input.symbol);
  const field = (symbol) => page.locator(`#cup-process-input${symbols.indexOf(symbol) + 1}`);
  await choose(page, 'cup-process', 'Q235');
  assert.equal(await field('σb').inputValue(), '500');
  assert.equal(await field('τ').inputValue(), '380');
  assert.notEqual(await page.locator('#cup-process-result1').inputValue(), '');

  await choose(page, 'cup-process', '65Mn');
  assert.equal(await field('σb').inputValue(), '');
  assert.equal(await field('τ').inputValue(), '');
  assert.equal(await page.locator('#cup-process-result1').inputValue(), '');
  assert.equal(await page.textContent('#cup-process-material-status'),
    '需自填：σb（65Mn 在材料表中只有最小值 ≥735，冲压力不能按下限计算）、τ（65Mn 在材料表中只有最小值 ≥588，冲压力不能按下限计算）');
  assert.equal(await page.locator('dialog[open]').count(), 0);

  // σb typed and left for τ: no box, τ is the next to wait; τ left empty: its warning.
  await field('σb').click();
  await page.keyboard.type('800');
  await field('τ').click();
  assert.equal(await page.locator('dialog[open]').count(), 0);
  await page.keyboard.press('Tab');
  const box = page.locator('dialog[open]');
  await box.waitFor();
  assert.ok((await box.textContent()).includes('τ：65Mn 在材料表中只有最小值 ≥588，冲压力不能按下限计算，请输入 τ'));
  await page.keyboard.press('Enter');
  await box.waitFor({ state: 'hidden' });
  assert.equal(await page.locator('#cup-process-result1').inputValue(), '');

  await field('τ').click();
  await page.keyboard.type('600');
  await page.keyboard.press('Tab');
  assert.notEqual(await page.locator('#cup-process-result1').inputValue(), '');
  assert.equal(await page.textContent('#cup-process-material-status'), '按输入：σb、τ');

  // A reload brings back the texts and the choice, computed as before.
  const result = await page.locator('#cup-process-result1').inputValue();
  await page.reload();
  await page.waitForSelector('html[data-engine="ready"]');
  await page.waitForSelector('#screen-cup-process:not([hidden])');
  const choice = page.locator('#cup-process-material');
  await choice.waitFor();
  assert.equal(await choice.evaluate((select) => select.selectedOptions[0].textContent), '65Mn');
  assert.equal(await field('σb').inputValue(), '800');
  assert.equal(await field('τ').inputValue(), '600');
  assert.equal(await page.locator('#cup-process-result1').inputValue(), result);
  assert.equal(await page.textContent('#cup-process-material-status'), '按输入：σb、τ');
  assert.deepEqual(log.errors, []);
  await context.close();
});
