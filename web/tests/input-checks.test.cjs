// SPDX-License-Identifier: MIT
// The input checks on the Web page, in a real browser, as a user meets them: a
// slip that warns (a corner radius inside the wall) in the warning box with the
// results emptied, and one that is noted (a shear strength in kgf/mm²) beside
// results that stand, on the calculation sheet.
'use strict';

const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');

const { launchBrowser, openPage, onlyFile, singleFileUrl } = require('./browser-support.cjs');

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser.close(); });

async function openScreen(id) {
  const opened = await openPage(browser, { allowed: onlyFile });
  await opened.page.goto(singleFileUrl);
  await opened.page.waitForSelector('html[data-engine="ready"]');
  await opened.page.locator(`#menu button[data-calculator="${id}"]`).click();
  await opened.page.waitForSelector(`#screen-${id}:not([hidden])`);
  return opened;
}

async function overtype(page, id, text) {
  await page.locator('#' + id).focus();
  await page.keyboard.press('Control+A');
  await page.keyboard.type(text);
  await page.keyboard.press('Tab');
}

const openWarnings = (page) => page.$$eval('dialog[open]', (boxes) => boxes
  .filter((b) => b.id === 'warning').map((b) => b.querySelector('.warning-text').textContent));
const results = (page, id) => page.$$eval(`#screen-${id} .result-field`, (fields) => fields.map((f) => f.value));

test('a corner radius inside the wall warns and empties the results', async () => {
  const { context, page, log } = await openScreen('drawing-stages');
  await overtype(page, 'drawing-stages-input3', '0.3');  // r, on the mid-surface; t = 0.8
  assert.deepEqual(await openWarnings(page), [
    '圆角半径 r = 0.3 小于板厚的一半 t/2 = 0.4：r 按料厚中面计，内圆角半径 r - t/2 将为负数，请检查 r 与 t']);
  assert.ok((await results(page, 'drawing-stages')).every((text) => text === ''));
  assert.equal(await page.inputValue('#drawing-stages-input3'), '0.3');
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('a strength in kgf/mm² is noted on the sheet beside results that stand', async () => {
  const { context, page, log } = await openScreen('blanking-force');
  await overtype(page, 'blanking-force-input3', '36');  // τ
  assert.deepEqual(await openWarnings(page), [], 'a note is no warning box');
  assert.equal((await results(page, 'blanking-force'))[0], '7.488');
  await page.getByRole('button', { name: '计算书', exact: true }).click();
  await page.waitForSelector('#sheet[open]');
  const advice = await page.$$eval('#sheet .sheet-advice', (notes) => notes.map((n) => n.textContent));
  assert.deepEqual(advice,
    ['提示：τ = 36，低于 50 MPa：是否按 kgf/mm² 输入了？1 kgf/mm² = 9.80665 MPa，请换算为 MPa']);
  assert.deepEqual(log.errors, []);
  await context.close();
});
