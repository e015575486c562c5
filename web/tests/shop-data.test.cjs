// SPDX-License-Identifier: MIT
// The shop's own tables on the Web page in a real browser: materials.csv and
// presses.csv imported through the menu's 车间数据 window, kept in the browser's
// storage across a reload, every line shown (the unusable ones marked with their
// line and column, and kept), the shop's material offered by the screens' choice
// after the built-in rows and filling the fields, and the same file exported.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { after, before, test } = require('node:test');

const { launchBrowser, openPage, onlyFile, singleFileUrl } = require('./browser-support.cjs');

let browser;
let work;
before(async () => {
  browser = await launchBrowser();
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'tavrisk-shop-web-'));
});
after(async () => {
  await browser.close();
  fs.rmSync(work, { recursive: true, force: true });
});

const MATERIALS = '名称,牌号,标准,状态,σb,σs,τ,E,δ,来源\n' +
  '厂料-1,08F,GB/T 5213,冷轧,275～410,≥195,,,,质保书 B-1\n' +
  '坏值,08,,,三百,,,,,证书 3\n' +
  '"<img src=x onerror=alert(1)>,厂",08,,,300,,310,,,证书 4\n';
const PRESSES = '型号,公称压力,公称压力行程,滑块行程,最大闭合高度,闭合高度调节量,工作台尺寸,备注\n' +
  'J23-63,630,5,100,250,60,710×480,二号线\n';

function file(name, text) {
  const where = path.join(work, name);
  fs.writeFileSync(where, text);
  return where;
}

async function openShopData(page) {
  await page.locator('#shop-data-button').click();
  await page.waitForSelector('#shop-data[open]');
}

async function importFile(page, which, where) {
  await page.locator(`#shop-${which}-file`).setInputFiles(where);
}

test('imported tables are kept, shown line by line and offered by the material choice', async () => {
  const { context, page, log } = await openPage(browser, { allowed: onlyFile });
  await page.goto(singleFileUrl);
  await page.waitForSelector('html[data-engine="ready"]');
  // Reached from the menu by the keyboard: the button after the menu's own.
  await page.locator('#shop-data-button').focus();
  await page.keyboard.press('Enter');
  await page.waitForSelector('#shop-data[open]');
  await importFile(page, 'materials', file('materials.csv', MATERIALS));
  await page.waitForSelector('#shop-materials-table tbody tr:nth-child(3)');
  const rows = await page.$$eval('#shop-materials-table tbody tr', (trs) => trs.map((tr) => ({
    line: tr.querySelector('th').textContent, first: tr.querySelector('td').textContent,
    unusable: tr.classList.contains('unusable'),
  })));
  assert.deepEqual(rows, [
    { line: '2', first: '厂料-1', unusable: false },
    { line: '3', first: '坏值', unusable: true },
    { line: '4', first: '<img src=x onerror=alert(1)>,厂', unusable: false },
  ]);
  assert.equal(await page.locator('#shop-materials-table img').count(), 0, 'a cell is text, never markup');
  assert.deepEqual(await page.$$eval('#shop-materials-problems li', (lis) => lis.map((li) => li.textContent)),
    ['materials.csv 第 3 行“σb”列：“三百”不是正数；写法如 375～500（范围）、≥235（最小值）或 310（典型值），单位 MPa']);
  await importFile(page, 'presses', file('presses.csv', PRESSES));
  await page.waitForSelector('#shop-presses-table tbody tr');
  assert.equal(await page.locator('#shop-presses-table tbody tr td').first().textContent(), 'J23-63');

  // A file of another table is refused, and nothing changes.
  await importFile(page, 'presses', file('wrong.csv', '型号,公称力\nJ23-40,400\n'));
  await page.waitForSelector('#warning[open]');
  assert.match(await page.locator('#warning-text').textContent(), /presses\.csv 第 1 行：表头第 2 列应为“公称压力”/);
  await page.locator('#warning button').click();
  assert.equal(await page.locator('#shop-presses-table tbody tr').count(), 1);

  // Exported as it is kept: the same file.
  const [download] = await Promise.all([
    page.waitForEvent('download'),
    page.locator('#shop-data section').first().locator('button', { hasText: '导出 CSV' }).click(),
  ]);
  assert.equal(download.suggestedFilename(), 'materials.csv');
  assert.equal(fs.readFileSync(await download.path(), 'utf8'), MATERIALS);
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !document.getElementById('shop-data').open);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'shop-data-button', 'the focus goes back');

  // Kept across a reload; the screens' choice offers the shop's usable rows after
  // the built-in ones, marked, and fills the fields from them.
  await page.reload();
  await page.waitForSelector('html[data-engine="ready"]');
  await page.locator('#menu button[data-calculator="blanking-force"]').click();
  await page.waitForSelector('#screen-blanking-force:not([hidden])');
  const choice = page.locator('#blanking-force-material');
  const options = await choice.locator('option').allTextContents();
  assert.deepEqual(options.slice(-2), ['厂料-1（车间）', '<img src=x onerror=alert(1)>,厂（车间）']);
  assert.ok(options.indexOf('Q235') < options.indexOf('厂料-1（车间）'));
  assert.ok(!options.includes('坏值（车间）'));
  await choice.focus();
  await page.keyboard.press('End');
  await page.keyboard.press('ArrowUp');
  const tau = await page.$$eval('#screen-blanking-force input', (inputs) => inputs.map((i) => i.value));
  const catalogue = await page.evaluate(() => JSON.parse(document.getElementById('tavrisk-data').textContent));
  const symbols = catalogue.calculators.find((c) => c.id === 'blanking-force').inputs.map((i) => i.symbol);
  // τ from σb by the rule, the upper end of 220～328: a force must not be underestimated.
  assert.equal(tau[symbols.indexOf('τ')], '328');
  assert.match(await page.locator('#blanking-force-material-status').textContent(), /τ/);

  // A later import reaches a screen already open: the new row is listed there.
  await page.locator('#screen-blanking-force button.exit').click();
  await page.waitForSelector('#menu:not([hidden])');
  await openShopData(page);
  await importFile(page, 'materials', file('more.csv', '名称,牌号,标准,状态,σb,σs,τ,E,δ,来源\n厂料-2,10,,,400,,,,,证书 9\n'));
  await page.waitForSelector('#shop-materials-table tbody tr:nth-child(4)');
  assert.deepEqual((await choice.locator('option').allTextContents()).slice(-1), ['厂料-2（车间）']);
  assert.equal(await choice.inputValue(), String(options.length - 3), 'the row chosen stays chosen');
  assert.deepEqual(log.errors, []);
  assert.deepEqual(log.dialogs, []);
  await context.close();
});
