// SPDX-License-Identifier: MIT
// The cup's process card choosing its presses on the Web page, in a real browser
// with the real engine: a press list written by the test (six presses from 63 to
// 1,000 kN) kept in the browser as the page keeps presses.csv, the card showing
// each operation's press as soon as the engine is there; the first operation
// chosen with the keyboard; a list too small imported through 车间数据 changing
// the presses at once; no list; and the sheet naming the chosen press's
// shut-height range.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { after, before, test } = require('node:test');

const { launchBrowser, openPage, onlyFile, singleFileUrl } = require('./browser-support.cjs');

const HEADER = '型号,公称压力,公称压力行程,滑块行程,最大闭合高度,闭合高度调节量,工作台尺寸,备注\n';
const PRESSES = HEADER +
  'J23-6.3,63,3,50,170,40,315×200,\n' +
  'J23-10,100,4,60,180,50,360×240,\n' +
  'J23-16,160,5,110,220,60,450×300,\n' +
  'J23-25,250,6,130,250,70,560×360,\n' +
  'J23-40,400,7,200,300,80,710×440,\n' +
  'J31-100,1000,10,250,400,100,900×600,\n';
const SMALL = HEADER + 'J23-6.3,63,3,50,170,40,315×200,\nJ23-25,250,6,130,250,70,560×360,\n';

let browser;
let work;
before(async () => {
  browser = await launchBrowser();
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'tavrisk-press-web-'));
});
after(async () => {
  await browser.close();
  fs.rmSync(work, { recursive: true, force: true });
});

// The page with `presses` kept in the browser as an earlier visit kept it.
async function openCard(presses) {
  const opened = await openPage(browser, { allowed: onlyFile });
  if (presses !== null) {
    await opened.page.addInitScript((text) => {
      if (!sessionStorage.getItem('press-test-seeded')) {
        localStorage.setItem('tavrisk.shop.presses.csv', text);
        sessionStorage.setItem('press-test-seeded', '1');
      }
    }, presses);
  }
  await opened.page.goto(singleFileUrl);
  await opened.page.waitForSelector('html[data-engine="ready"]');
  await opened.page.locator('#menu button[data-calculator="cup-process"]').click();
  await opened.page.waitForSelector('#screen-cup-process:not([hidden])');
  return opened;
}

// The card's results by symbol, from the catalogue the page carries.
async function shown(page) {
  return page.evaluate(() => {
    const data = JSON.parse(document.getElementById('tavrisk-data').textContent);
    const card = data.calculators.find((c) => c.id === 'cup-process');
    const fields = [...document.querySelectorAll('#screen-cup-process .result-field')];
    return Object.fromEntries(card.results.map((r, i) => [r.symbol, fields[i].value]));
  });
}

test('each operation gets its press from the kept list, and the choice of the first operation chooses anew', async () => {
  const { context, page, log } = await openCard(PRESSES);
  let results = await shown(page);
  assert.equal(results['工序0'], '落料拉深');
  assert.equal(results.P0, '267.568');
  assert.equal(results['压力机0'], 'J23-40');
  assert.equal(results.P1, '');
  assert.equal(results['压力机1'], '');
  assert.equal(results['压力机2'], 'J23-16');
  assert.equal(results['压力机3'], 'J23-40');

  // 首工序 by the keyboard, left with Tab: blanked on its own.
  const first = page.locator('#cup-process-input23');
  await first.focus();
  await page.keyboard.press('ArrowDown');
  assert.equal(await first.inputValue(), '单独落料');
  await page.keyboard.press('Tab');
  results = await shown(page);
  assert.equal(results['工序0'], '落料');
  assert.equal(results.P0, '129.531');
  assert.equal(results['压力机0'], 'J23-16');
  assert.equal(results.P1, '88.218');
  assert.equal(results['压力机1'], 'J23-16');

  // The sheet: the rule with its values and the chosen press's shut height.
  await page.getByRole('button', { name: '计算书', exact: true }).click();
  await page.waitForSelector('#sheet[open]');
  const sheet = await page.locator('#sheet').textContent();
  assert.ok(sheet.includes('Fg ≥ 129.531 kN（不校核行程）') || sheet.includes('Fg ≥ P0（不校核行程）'), sheet.slice(0, 400));
  assert.ok(sheet.includes('闭合高度 160～220 mm'), 'the 160 kN press\'s shut-height range');
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('a list too small imported through 车间数据 changes the presses at once; no list says so', async () => {
  const { context, page, log } = await openCard(PRESSES);
  assert.equal((await shown(page))['压力机0'], 'J23-40');
  await page.locator('#screen-cup-process button.exit').click();
  // The stored list replaced by importing over an empty one is not how the page
  // works: an import adds rows. Start from the small list itself.
  await page.evaluate((text) => localStorage.setItem('tavrisk.shop.presses.csv', text), SMALL);
  await page.reload();
  await page.waitForSelector('html[data-engine="ready"]');
  if (!(await page.locator('#screen-cup-process:not([hidden])').count())) {
    await page.locator('#menu button[data-calculator="cup-process"]').click();
  }
  await page.waitForSelector('#screen-cup-process:not([hidden])');
  // The card runs again once the engine has the kept list: wait for that run.
  await page.waitForFunction(() => {
    const data = JSON.parse(document.getElementById('tavrisk-data').textContent);
    const card = data.calculators.find((c) => c.id === 'cup-process');
    const at = card.results.findIndex((r) => r.symbol === '压力机0');
    return document.querySelectorAll('#screen-cup-process .result-field')[at].value === '无合适压力机';
  }, null, { timeout: 10000 }).catch(() => {});
  let results = await shown(page);
  assert.equal(results['压力机0'], '无合适压力机');
  assert.equal(results['压力机2'], 'J23-25');
  assert.equal(results.P0, '267.568');

  // Importing the 1,000 kN press adds it: the first operation finds it at once.
  await page.locator('#screen-cup-process button.exit').click();
  await page.locator('#shop-data-button').click();
  await page.waitForSelector('#shop-data[open]');
  const where = path.join(work, 'presses.csv');
  fs.writeFileSync(where, HEADER + 'J31-100,1000,10,250,400,100,900×600,\n');
  await page.locator('#shop-presses-file').setInputFiles(where);
  await page.waitForSelector('#shop-presses-table tbody tr:nth-child(3)');
  await page.keyboard.press('Escape');
  await page.locator('#menu button[data-calculator="cup-process"]').click();
  await page.waitForSelector('#screen-cup-process:not([hidden])');
  results = await shown(page);
  assert.equal(results['压力机0'], 'J31-100');
  assert.equal(results['压力机2'], 'J23-25');
  assert.deepEqual(log.errors, []);
  await context.close();

  // No list at all: the forces stand, the presses say there is none.
  const bare = await openCard(null);
  results = await shown(bare.page);
  assert.equal(results.P0, '267.568');
  assert.equal(results.S4, '162.5');
  assert.equal(results['压力机0'], '未设压力机表');
  assert.equal(await bare.page.locator('dialog[open]').count(), 0);
  assert.deepEqual(bare.log.errors, []);
  await bare.context.close();
});
