// SPDX-License-Identifier: MIT
// The Web edition in a real browser (Debian's headless Chromium under
// Playwright): real typing, Tab, Enter and clicks on the single file opened from
// disk with every other request blocked, and on the site folder over HTTP.
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { after, before, describe, test } = require('node:test');

const { launchBrowser, loadPageEngine, openPage, onlyFile, serveSite, singleFileUrl, webDir } = require('./browser-support.cjs');
const { pathToFileURL } = require('node:url');

let browser;
// The same module as the page's, run here: what the sheet must show and copy.
let engine;
before(async () => {
  browser = await launchBrowser();
  engine = await loadPageEngine();
});
after(async () => { await browser.close(); });

// ---- Helpers -----------------------------------------------------------------

// `init`: a script run in the page before its own.
async function openApp(options = {}) {
  const opened = await openPage(browser, { allowed: onlyFile, ...options });
  if (options.init) await opened.page.addInitScript(options.init);
  await opened.page.goto(options.url || singleFileUrl);
  await opened.page.waitForSelector('html[data-engine="ready"]');
  return opened;
}

async function calculatorsOf(page) {
  return page.evaluate(() => JSON.parse(document.getElementById('tavrisk-data').textContent).calculators);
}

const menuButton = (page, caption) => page.locator('#menu button', { hasText: caption });

async function openScreen(page, id) {
  await page.locator(`#menu button[data-calculator="${id}"]`).click();
  await page.waitForSelector(`#screen-${id}:not([hidden])`);
}

// Lets the tasks queued by the last key run (a dialog's close event is one).
async function settle(page) {
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
}

async function activeId(page) {
  return page.evaluate(() => document.activeElement && document.activeElement.id);
}

async function values(page, selector) {
  return page.$$eval(selector, (inputs) => inputs.map((input) => input.value));
}

const inputsOf = (id) => `#screen-${id} .input-field`;
const resultsOf = (id) => `#screen-${id} .result-field`;

async function openWarnings(page) {
  return page.$$eval('dialog[open]', (boxes) => boxes.filter((b) => b.id === 'warning').map((b) => b.querySelector('.warning-text').textContent));
}

// Is the whole text of the field with this id selected?
// A choice (a drop-down) has no text to select: it counts as ready.
async function wholeTextSelected(page, id) {
  // A choice input's drop-down (the process card's 首工序, the clearance's material group) has no text to select:
  // typing its text chooses it.
  return page.$eval('#' + id, (input) => input.tagName === 'SELECT' ||
    (input.selectionStart === 0 && input.selectionEnd === input.value.length));
}

// Types each text over the selected text of the focused input and leaves it by
// Tab, from Text1 to TextN, answering every warning with Enter. Returns the
// warning on leaving each input (null where none came).
async function enterAll(page, id, texts) {
  const warnings = [];
  for (let k = 0; k < texts.length; k += 1) {
    assert.equal(await activeId(page), `${id}-input${k + 1}`);
    assert.ok(await wholeTextSelected(page, `${id}-input${k + 1}`), `Text${k + 1} is selected for overtyping`);
    // A drop-down (the clearance's material group) is chosen, not typed.
    if (await page.$eval(`#${id}-input${k + 1}`, (input) => input.tagName === 'SELECT')) {
      await page.selectOption(`#${id}-input${k + 1}`, texts[k]);
    } else if (texts[k] === '') {
      await page.keyboard.press('Delete');  // a field left empty on purpose
    } else {
      await page.keyboard.type(texts[k]);
    }
    await page.keyboard.press('Tab');
    const open = await openWarnings(page);
    assert.ok(open.length <= 1, 'never more than one warning at a time');
    warnings.push(open.length === 1 ? open[0] : null);
    if (open.length === 1) {
      await page.keyboard.press('Enter');
      await settle(page);
      assert.deepEqual(await openWarnings(page), []);
    }
    if (k + 1 < texts.length) {
      assert.equal(await activeId(page), `${id}-input${k + 2}`, 'the focus goes on to the next input');
      assert.ok(await wholeTextSelected(page, `${id}-input${k + 2}`), 'the next input is selected');
    }
  }
  return warnings;
}

// From wherever the focus is in the tab cycle, Tab on to Text1.
async function tabToFirstInput(page, id) {
  for (let i = 0; i < 4 && (await activeId(page)) !== `${id}-input1`; i += 1) await page.keyboard.press('Tab');
  assert.equal(await activeId(page), `${id}-input1`);
}

// ---- Worked examples ---------------------------------------------------------

// Inputs not named keep their worked-example defaults.
const EXAMPLES = {
  'l-bend': [
    { inputs: {}, results: ['0.41', '21.1074'] },
    { inputs: { R: '0.05' }, results: ['0.23', '20.2592'] },
    { inputs: { T: '1', R: '2.5' }, results: ['0.455', '24.6417'] },
    { inputs: { a: '180' }, results: ['0.41', '22.2148'] },
    { inputs: { R: '0.04' }, results: ['', ''], warning: 'R/t<0.1,请用其它方法计算展开件的长度' },
  ],
  'u-bend': [
    { inputs: {}, results: ['0.41', '0.41', '32.2148'] },
    { inputs: { R2: '5' }, results: ['0.41', '0.5', '39.3541'] },
    { inputs: { R1: '5', R2: '5' }, results: ['0.5', '0.5', '46.4934'] },
    { inputs: { R1: '0.04', R2: '0.04' }, results: ['', '', ''], warning: 'R1/t<0.1和R2/t<0.1,请用其它方法计算展开件的长度' },
  ],
  'cup': [
    { inputs: {}, results: ['21.5258'] },
    { inputs: { d: '50', Rg: '5', H: '40' }, results: ['100.2796'] },
    { inputs: { d: '4', Rg: '0', H: '3' }, results: ['8.0'] },
  ],
  'flanged-cup': [
    { inputs: {}, results: ['32.5527'] },
    { inputs: { R1: '1', R2: '3' }, results: ['32.4838'] },
    { inputs: { R1: '3', R2: '1' }, results: ['32.6215'] },
    { inputs: { D1: '10', H: '0' }, results: ['1.9183'] },
  ],
  'pre-hole-flanging': [
    { inputs: {}, results: ['2.357', '1.057'] },
    { inputs: { R: '0.3' }, results: ['2.411', '1.084'] },
    { inputs: { H: '1.7' }, results: ['0.957', '1.057'], warning: 'H>Hmax,翻边可能出现破裂' },
    { inputs: { R: '0.02' }, results: ['', ''], warning: 'R/t<0.1,请用其它方法计算翻边预孔直径' },
  ],
  'drawn-flange': [
    { inputs: {}, results: ['3.7843', '8.2157', '15.0'] },
    { inputs: { D: '16' }, results: ['3.2843', '8.7157', '12.0'] },
    { inputs: { K0: '0.85' }, results: ['2.7843', '9.2157', '17.0'], warning: 'D-d0<2R,计算结果是不正确的，请重新确定参数' },
  ],
  'springback': [
    { inputs: {}, results: ['8.4588', '35.9626'] },
    { inputs: { R: '2' }, results: ['1.972', '34.2806'], warning: 'R/t<5,曲率半径回弹量不大,角度回弹请查有关手册' },
    { inputs: { R: '100', a: '90', t: '1', E: '206000', 'σs': '235' }, results: ['74.5027', '120.801'] },
  ],
  'blanking-force': [
    { inputs: {}, results: ['74.88', '3.37', '20.592', '4.493', '95.472', '98.842', '82.742'] },
    { inputs: { t: '2' }, results: ['149.76', '6.739', '41.184', '8.986', '190.944', '197.683', '165.485'] },
  ],
  'die-clearance': [
    { inputs: {}, results: ['39.83', '39.73', '满足', '10.1', '10.2', '满足'] },
    // The washer: Ø40's tolerances wider than the clearance band of 表2-8 (Q235,
    // 1.0 mm: 0.100～0.140), Ø10's filling it; the sizes stand, each verdict says
    // so, and no warning box opens (the note is the sheet's).
    { inputs: { 'δ凹1': '0.03' }, results: ['39.83', '39.73', '不满足', '10.1', '10.2', '满足'] },
    // 紫铜、黄铜、软钢 of 表2-9 at 1.0 mm: 0.050～0.070.
    { inputs: { '材料组': '紫铜、黄铜、软钢（C0.08～0.2）' }, results: ['39.83', '39.78', '不满足', '10.1', '10.15', '不满足'] },
    { inputs: { d: '', 'Δd': '' }, results: ['39.83', '39.73', '满足', '', '', ''] },
    // A guard's warning comes again on leaving the last field when that was typed.
    { inputs: { x1: '0.4', Zmax: '0.14' }, results: ['', '', '', '', '', ''], warning: '磨损系数 x1 必须在 0.5～1 之间' },
    { inputs: { Zmin: '0', Zmax: '0.14' }, results: ['', '', '', '', '', ''],
      warning: '最小间隙 Zmin = 0：凸模与凹模之间没有间隙，无法冲裁；请按材料和板厚输入间隙' },
    { inputs: { D: '10', d: '40', Zmax: '0.14' }, results: ['', '', '', '', '', ''],
      warning: '落料件尺寸 D = 10 不大于冲孔尺寸 d = 40 加最小间隙 Zmin（0.1）：孔在落料件之内，请检查 D 与 d 是否填反' },
  ],
  'bending-force': [
    { inputs: {}, results: ['3.12', '3.64'] },
    { inputs: { r: '2' }, results: ['2.08', '2.427'] },
  ],
  'drawing-force': [
    { inputs: {}, results: ['55.292', '11.339', '66.631', '0.55'] },
    { inputs: { d: '70' }, results: ['70.372', '7.069', '77.44', '0.7'] },
  ],
  'drawing-stages': [
    { inputs: {}, results: ['0.8', '4', '0.559', '55.886', '32.075', '0.793', '44.2932', '46.6872',
      '0.813', '36.0054', '61.7577', '0.833', '30.0', '77.1653', '', '', ''] },
    // One draw: the fields of the draws after it stay empty, without a warning.
    { inputs: { d: '60' }, results: ['0.8', '1', '0.6', '60.0', '27.9777', ...Array(12).fill('')] },
    { inputs: { d: '10' }, results: ['0.8', ...Array(16).fill('')],
      warning: '按所给的极限拉深系数五次拉深仍达不到直径 d：请考虑在工序间增加中间退火，或复核所取的拉深系数' },
  ],
  'cup-process': [
    // Without a press list (the test keeps none) the presses say so; the first
    // draw is made in the compound first operation, its P1 and press empty.
    { inputs: {}, results: ['92.413', '290.324', '0.866', '4', '75.484', '3.397', '20.758', '4.529', '96.242', '99.639', '83.41', '落料拉深', '267.568', '未设压力机表', '267.568', '0.57', '52.6748', '28.6778', '4.511', '用', '39.716', '9.295', '49.01', '', '71.695', '', '0.808', '42.5798', '40.8167', '3.609', '不用', '32.104', '0.0', '32.104', '57.787', '102.042', '未设压力机表', '0.829', '35.3021', '52.9793', '2.887', '不用', '26.617', '0.0', '26.617', '47.911', '132.448', '未设压力机表', '0.85', '30.0', '65.0', '2.31', '不用', '22.619', '0.0', '22.619', '40.714', '162.5', '未设压力机表', ...Array(11).fill('')] },
    // The plan warns: the blank, its relative thickness and the first operation stay.
    { inputs: { H: '200', m2: '0.95', m3: '0.95', m4: '0.95', m5: '0.95' },
      results: ['159.1859', '500.0973', '0.503', '', '', '', '', '', '', '', '', '落料拉深', ...Array(58).fill('')],
      warning: '按所给的极限拉深系数五次拉深仍达不到直径 d：请考虑在工序间增加中间退火，或复核所取的拉深系数' },
  ],
  'bend-process': [
    { inputs: {}, results: ['87.2159', '214.432', '100.354', '4.516', '27.597', '6.021', '127.952', '132.468',
      '110.891', '1.213', '172.208', '1.577', '172.208', '4.8956', '91.9194', '4.8956', '91.9194', '0.1'] },
    // An L part of hard aluminium bent tighter than its smallest radius: the
    // results stand, the second bend's stay empty, and the check warns.
    { inputs: { 形状: 'L形', T: '3', R1: '2', 材料类别: '硬铝' },
      results: ['54.9637', '149.927', '210.498', '9.472', '57.887', '12.63', '268.384', '277.857', '232.6',
        '11.232', '361.214', '14.602', '361.214', '1.9943', '90.2559', '', '', '3.0'],
      warning: 'R1 = 2，小于硬铝（退火，弯曲线垂直于纤维方向）的最小弯曲半径 Rmin = 1·T = 3：弯曲处外层可能开裂，请加大 R1，或先退火' },
  ],
};

describe('calculator screens', () => {
  test('every screen computes its worked examples through typing and Tab', async () => {
    const { context, page, log } = await openApp();
    const calculators = await calculatorsOf(page);
    assert.deepEqual(calculators.map((c) => c.id), Object.keys(EXAMPLES));
    for (const calculator of calculators) {
      const id = calculator.id;
      await openScreen(page, id);
      // The worked example stands in the fields before anything is computed.
      assert.deepEqual(await values(page, inputsOf(id)), calculator.inputs.map((i) => i.default));
      assert.deepEqual(await values(page, resultsOf(id)), calculator.results.map((r) => r.default));
      for (const [n, example] of EXAMPLES[id].entries()) {
        if (n > 0) await tabToFirstInput(page, id);
        const texts = calculator.inputs.map((i) => example.inputs[i.symbol] ?? i.default);
        const warnings = await enterAll(page, id, texts);
        const label = `${id} ${JSON.stringify(example.inputs)}`;
        assert.deepEqual(await values(page, resultsOf(id)), example.results, label);
        assert.deepEqual(await values(page, inputsOf(id)), texts, `${label}: the inputs stay as typed`);
        assert.equal(warnings[warnings.length - 1], example.warning ?? null, label);
        assert.match(await page.evaluate(() => document.activeElement.className), /exit/,
          'Tab from the last input lands on the exit button');
      }
      await page.keyboard.press('Enter');
      await page.waitForSelector('#menu:not([hidden])');
    }
    assert.deepEqual(log.errors, []);
    await context.close();
  });

  test('an unreadable input gives one warning, empty results and keeps the text', async () => {
    const { context, page, log } = await openApp();
    await openScreen(page, 'cup');
    const cases = [
      { text: 'abc', warning: 'Rg 的输入“abc”不是有效的数字' },
      { text: '', warning: 'Rg 未输入数值' },
      { text: '1e39', warning: 'Rg 的数值超出范围' },
      { text: '1,5', warning: 'Rg 的输入“1,5”不是有效的数字' },
    ];
    for (const { text, warning } of cases) {
      await page.keyboard.press('Tab'); // d left as it is; Rg selected
      assert.equal(await activeId(page), 'cup-input2');
      if (text) await page.keyboard.type(text);
      else await page.keyboard.press('Delete');
      await page.keyboard.press('Tab');

      assert.deepEqual(await openWarnings(page), [warning]);
      const box = page.locator('#warning');
      assert.equal(await box.getAttribute('role'), 'alertdialog');
      assert.equal(await box.getAttribute('aria-modal'), 'true');
      assert.equal(await page.evaluate(() => document.activeElement.textContent), '确定', 'OK has the focus');
      assert.deepEqual(await values(page, resultsOf('cup')), ['']);
      assert.deepEqual(await values(page, inputsOf('cup')), ['10', text, '10']);

      await page.keyboard.press('Enter');
      await settle(page);
      assert.deepEqual(await openWarnings(page), []);
      // Where Tab was going, with that field's text selected, and no second warning.
      assert.equal(await activeId(page), 'cup-input3');
      assert.ok(await wholeTextSelected(page, 'cup-input3'));
      await page.waitForTimeout(50);
      assert.deepEqual(await openWarnings(page), []);

      // Back to Rg by Shift+Tab: leaving H warns again, once, as Tab would;
      // then the focus goes where Shift+Tab sent it, with Rg's text selected,
      // so that typing replaces it. Mended, the result comes back.
      await page.keyboard.press('Shift+Tab');
      assert.deepEqual(await openWarnings(page), [warning]);
      await page.keyboard.press('Enter');
      await settle(page);
      await page.waitForTimeout(50);
      assert.deepEqual(await openWarnings(page), [], 'one warning');
      assert.equal(await activeId(page), 'cup-input2');
      assert.ok(await wholeTextSelected(page, 'cup-input2'), 'Rg selected for overtyping');
      await page.keyboard.type('2');
      await page.keyboard.press('Tab');
      assert.deepEqual(await openWarnings(page), []);
      assert.deepEqual(await values(page, inputsOf('cup')), ['10', '2', '10']);
      assert.deepEqual(await values(page, resultsOf('cup')), ['21.5258']);
      await tabToFirstInput(page, 'cup');
    }
    // The wrong field itself left backwards: its warning, then d selected.
    await page.keyboard.press('Tab');
    await page.keyboard.type('x');
    await page.keyboard.press('Shift+Tab');
    assert.deepEqual(await openWarnings(page), ['Rg 的输入“x”不是有效的数字']);
    await page.keyboard.press('Enter');
    await settle(page);
    // The focus comes back once the box has closed; on a busy machine that can
    // take more than one turn of the event loop.
    await page.waitForFunction(() => document.activeElement && document.activeElement.id !== '',
      null, { timeout: 5000 }).catch(() => {});
    assert.equal(await activeId(page), 'cup-input1');
    assert.ok(await wholeTextSelected(page, 'cup-input1'), 'd selected for overtyping');
    assert.deepEqual(log.dialogs, []);
    assert.deepEqual(log.errors, []);
    await context.close();
  });

  test('typed markup is quoted as text and never runs', async () => {
    const { context, page, log } = await openApp();
    await openScreen(page, 'l-bend');
    const markup = '<img src=x onerror=alert(1)>';
    const imagesBefore = await page.locator('img').count();
    await page.keyboard.type(markup);
    await page.keyboard.press('Tab');
    assert.deepEqual(await openWarnings(page), [`L1 的输入“${markup}”不是有效的数字`]);
    assert.equal(await page.locator('#warning img').count(), 0);
    assert.equal(await page.locator('img').count(), imagesBefore);
    await page.waitForTimeout(200);
    assert.deepEqual(log.dialogs, [], 'no script dialog opened');
    assert.deepEqual(log.requests.filter((url) => /\/x$/.test(url)), [], 'no image was requested');
    assert.deepEqual(log.blocked, []);
    await page.keyboard.press('Enter');
    assert.equal(await page.inputValue('#l-bend-input1'), markup);
    await context.close();
  });

  test('the Tab cycle visits the inputs, the exit button and the card button, then Text1 again', async () => {
    const { context, page } = await openApp();
    await openScreen(page, 'pre-hole-flanging');
    const seen = [];
    for (let i = 0; i < 8; i += 1) {
      if (i > 0) await page.keyboard.press('Tab');
      seen.push(await page.evaluate(() => document.activeElement.id || document.activeElement.textContent));
    }
    assert.deepEqual(seen, [
      'pre-hole-flanging-input1', 'pre-hole-flanging-input2', 'pre-hole-flanging-input3',
      'pre-hole-flanging-input4', 'pre-hole-flanging-input5', '退     出', 'Kmin', '计算书',
    ]);
    await page.keyboard.press('Tab');
    assert.equal(await activeId(page), 'pre-hole-flanging-input1');
    assert.ok(await wholeTextSelected(page, 'pre-hole-flanging-input1'));
    await page.keyboard.press('Shift+Tab');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), '计算书');
    await context.close();
  });

  test('the window losing the focus does not leave the field', async () => {
    const { context, page } = await openApp();
    await openScreen(page, 'cup');
    await page.keyboard.type('abc');
    // Another tab in front: the page's window loses the focus for real.
    const session = await context.newCDPSession(page);
    await session.send('Emulation.setFocusEmulationEnabled', { enabled: false });
    const other = await context.newPage();
    await other.bringToFront();
    await page.waitForFunction(() => !document.hasFocus());
    await page.waitForTimeout(100);
    assert.deepEqual(await openWarnings(page), [], 'no Recalculate, so no warning');
    assert.deepEqual(await values(page, resultsOf('cup')), ['21.5258']);
    await page.bringToFront();
    await page.waitForFunction(() => document.hasFocus());
    assert.equal(await activeId(page), 'cup-input1');
    // Leaving it for real does recalculate.
    await page.keyboard.press('Tab');
    assert.deepEqual(await openWarnings(page), ['d 的输入“abc”不是有效的数字']);
    await context.close();
  });

  test('results are read-only and can be selected', async () => {
    const { context, page } = await openApp();
    await openScreen(page, 'l-bend');
    const result = page.locator('#l-bend-result2');
    await result.click();
    await page.keyboard.type('99');
    assert.equal(await result.inputValue(), '21.1074');
    assert.equal(await page.evaluate(() => {
      const field = document.getElementById('l-bend-result2');
      field.select();
      return field.value.substring(field.selectionStart, field.selectionEnd);
    }), '21.1074');
    await context.close();
  });
});

// ---- Field meanings and the calculation sheet --------------------------------

// What the sheet shows, read from the page: texts only.
async function sheetContent(page) {
  return page.$eval('#sheet', (box) => {
    const rows = (table) => [...table.querySelectorAll('tbody tr')].map((tr) => [...tr.children].map((c) => c.textContent));
    const tables = box.querySelectorAll('.sheet-table');
    const warning = box.querySelector('.sheet-warning');
    return {
      open: box.open,
      title: box.querySelector('h2').textContent,
      date: box.querySelector('.sheet-date').textContent,
      introduction: box.querySelector('.sheet-introduction').textContent,
      inputs: rows(tables[0]),
      results: rows(tables[1]),
      steps: [...box.querySelectorAll('.sheet-step')].map((li) => [...li.children].map((c) => c.textContent).join('\n')),
      diagram: box.querySelector('.sheet-diagram img').getAttribute('src'),
      warning: warning && warning.textContent,
    };
  });
}

// The engine's own texts for the inputs on a screen, for the stamp the sheet shows.
function expectedSheet(id, texts, date) {
  return engine.calculationSheet(id, texts, date.replace('日期：', ''));
}

const numbered = (steps) => steps.map((text, i) => `${i + 1}. ${text.replace(/\n/g, '\n   ')}\n`).join('');

describe('field meanings and the calculation sheet', () => {
  test('every field carries "symbol：meaning" as tooltip and accessible description', async () => {
    const { context, page } = await openApp();
    for (const calculator of await calculatorsOf(page)) {
      await openScreen(page, calculator.id);
      // Fields and drop-downs (the clearance's material group) alike.
      const fields = await page.$$eval(`#screen-${calculator.id} input, #screen-${calculator.id} select.choice-field`, (inputs) => inputs.map((input) => ({
        title: input.title,
        description: input.getAttribute('aria-describedby').split(' ').map((id) => document.getElementById(id).textContent).join(' '),
      })));
      const definitions = [...calculator.inputs, ...calculator.results];
      assert.deepEqual(fields, definitions.map((definition) => ({ title: `${definition.symbol}：${definition.meaning}`, description: `${definition.symbol}：${definition.meaning}` })));
      assert.ok(definitions.every((definition) => definition.meaning.length > 0), calculator.id);
      await page.locator(`#screen-${calculator.id} button.exit`).click();
    }
    // What a screen reader is told about a field.
    await openScreen(page, 'l-bend');
    const snapshot = await page.locator('#l-bend-input5').evaluate((input) => input.title);
    assert.equal(snapshot, 'a：弯曲角度（度）');
    await context.close();
  });

  test('the sheet opens by its button, by Tab and Enter and by Ctrl+P, and shows the engine\'s working', async () => {
    const { context, page, log } = await openApp();
    const calculators = await calculatorsOf(page);
    const lBend = calculators.find((c) => c.id === 'l-bend');
    await openScreen(page, 'l-bend');
    const defaults = lBend.inputs.map((i) => i.default);
    const ways = [
      ['button', async () => page.getByRole('button', { name: '计算书', exact: true }).click(), '计算书'],
      ['Tab and Enter', async () => {
        // From Text1: four inputs on, the exit button, then the sheet button.
        await page.locator('#l-bend-input1').focus();
        for (let i = 0; i < 6; i += 1) await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.textContent), '计算书');
        await page.keyboard.press('Enter');
      }, '计算书'],
      ['Ctrl+P in a field', async () => {
        await page.locator('#l-bend-input2').focus();
        await page.keyboard.press('Control+P');
      }, 'l-bend-input2'],
    ];
    for (const [way, open, opener] of ways) {
      await open();
      await page.waitForSelector('#sheet[open]');
      const shown = await sheetContent(page);
      assert.match(shown.date, /^日期：\d{4}-\d\d-\d\d \d\d:\d\d$/, way);
      const expected = expectedSheet('l-bend', defaults, shown.date);
      assert.equal(shown.title, 'L型打弯展开计算 计算书', way);
      assert.equal(shown.introduction, lBend.introduction, way);
      assert.deepEqual(shown.inputs, lBend.inputs.map((i) => [i.symbol, i.default, i.meaning]), way);
      assert.deepEqual(shown.results, [['K', '0.41', lBend.results[0].meaning], ['L', '21.1074', lBend.results[1].meaning]]);
      assert.equal(shown.diagram, await page.getAttribute('#screen-l-bend .diagram', 'src'), `${way}: the screen's diagram`);
      // The working on the page is the engine's WorkingText, step for step.
      assert.equal(numbered(shown.steps), expected.workingText, way);
      assert.match(expected.workingText, /→ 显示 K = 0\.41\n/);
      assert.match(expected.workingText, /→ 显示 L = 21\.1074\n$/);
      assert.equal(shown.warning, null);
      assert.equal(await page.evaluate(() => !!document.activeElement.closest('#sheet')), true, `${way}: the focus is in the sheet`);
      await page.keyboard.press('Escape');
      await page.waitForSelector('#sheet:not([open])', { state: 'attached' });
      // The dialog's close event, which gives the focus back, comes after the
      // attribute is gone: wait for it (a loaded machine can be slow to send it).
      await page.waitForFunction((o) => (document.activeElement.id || document.activeElement.textContent) === o,
        opener, { timeout: 3000 }).catch(() => {});
      assert.equal(await page.evaluate(() => document.activeElement.id || document.activeElement.textContent), opener,
        `${way}: the focus goes back`);
    }
    assert.deepEqual(await openWarnings(page), []);
    assert.deepEqual(log.errors, []);
    await context.close();
  });

  test('every screen\'s sheet shows its inputs, results and the engine\'s working', async () => {
    const { context, page, log } = await openApp();
    const data = await page.evaluate(() => JSON.parse(document.getElementById('tavrisk-data').textContent));
    for (const calculator of data.calculators) {
      const id = calculator.id;
      await openScreen(page, id);
      await page.locator(`#screen-${id} .sheet-button`).click();
      await page.waitForSelector('#sheet[open]');
      const shown = await sheetContent(page);
      const texts = calculator.inputs.map((i) => i.default);
      const expected = expectedSheet(id, texts, shown.date);
      assert.equal(shown.title, calculator.title + data.sheet.titleSuffix, id);
      assert.deepEqual(shown.inputs, calculator.inputs.map((i) => [i.symbol, i.default, i.meaning]), id);
      assert.deepEqual(shown.results, calculator.results.map((r, k) =>
        [r.symbol, expected.results[k] === '' ? data.sheet.empty : expected.results[k], r.meaning]), id);
      assert.equal(numbered(shown.steps), expected.workingText, id);
      assert.equal(shown.warning, null, id);
      assert.equal(shown.diagram, await page.getAttribute(`#screen-${id} .diagram`, 'src'), id);
      if (calculator.screen.sheetTable) {
        // The process card opens with its operations: 落料 and the worked example's four draws.
        const operations = await page.$$eval('#sheet .sheet-operations tr',
          (rows) => rows.map((r) => [...r.children].map((c) => c.textContent)));
        assert.deepEqual(operations[0], calculator.screen.sheetTable.columnHeadings, id);
        if (id === 'cup-process') {
          // The first operation as the worked example has it: blanked and drawn in one.
          assert.deepEqual(operations[1].slice(0, 2), ['落料拉深', 'D = ' + expected.results[0]], id);
          assert.equal(operations.length, 6, id);
        } else {
          // The bent part's: 落料 with its blank, 弯曲, and the punch of each bend.
          assert.deepEqual(operations[1].slice(0, 2), ['落料', `毛坯 ${expected.results[0]} × b，周长 Lp = ${expected.results[1]}`], id);
          assert.deepEqual(operations.slice(2).map((row) => row[0]), ['弯曲', '凸模（第一弯）', '凸模（第二弯）'], id);
        }
      }
      await page.keyboard.press('Escape');
      await page.waitForSelector('#sheet:not([open])', { state: 'attached' });
      await page.locator(`#screen-${id} button.exit`).click();
      await page.waitForSelector('#menu:not([hidden])');
    }
    assert.deepEqual(log.errors, []);
    await context.close();
  });

  test('an edit not yet left is taken in, with its warning, before the sheet shows', async () => {
    const { context, page } = await openApp();
    await openScreen(page, 'l-bend');
    // R overtyped, the focus still in it: Ctrl+P recalculates first.
    await page.locator('#l-bend-input4').focus();
    await page.keyboard.press('Control+A');
    await page.keyboard.type('0.05');
    await page.keyboard.press('Control+P');
    await page.waitForSelector('#sheet[open]');
    assert.deepEqual(await values(page, resultsOf('l-bend')), ['0.23', '20.2592']);
    let shown = await sheetContent(page);
    assert.deepEqual(shown.results.map((r) => r[1]), ['0.23', '20.2592']);
    assert.equal(shown.inputs[3][1], '0.05');
    await page.getByRole('button', { name: '关闭', exact: true }).click();
    await settle(page);
    assert.equal(await activeId(page), 'l-bend-input4');
    assert.ok(await wholeTextSelected(page, 'l-bend-input4'), 'back in R, its text selected');

    // A text that is no number: the warning comes first, the sheet after it.
    await page.keyboard.type('abc');
    await page.keyboard.press('Control+P');
    assert.deepEqual(await openWarnings(page), ['R 的输入“abc”不是有效的数字']);
    assert.equal(await page.locator('#sheet').evaluate((box) => box.open), false);
    await page.keyboard.press('Enter');
    await page.waitForSelector('#sheet[open]');
    assert.deepEqual(await openWarnings(page), [], 'one warning only');
    shown = await sheetContent(page);
    assert.equal(shown.warning, '警告：R 的输入“abc”不是有效的数字');
    assert.deepEqual(shown.results.map((r) => r[1]), ['（空）', '（空）']);
    assert.deepEqual(await values(page, resultsOf('l-bend')), ['', '']);

    // The click on the button leaves the field: the new value is on the sheet.
    await page.keyboard.press('Escape');
    await page.waitForSelector('#sheet:not([open])', { state: 'attached' });
    await settle(page);
    assert.deepEqual(await openWarnings(page), []);
    assert.ok(await wholeTextSelected(page, 'l-bend-input4'));
    await page.keyboard.type('2.5');
    await page.getByRole('button', { name: '计算书', exact: true }).click();
    await page.waitForSelector('#sheet[open]');
    const mended = engine.recalculate('l-bend', ['10', '10', '0.5', '2.5', '90']);
    assert.deepEqual((await sheetContent(page)).results.map((r) => r[1]), mended.results);
    assert.notDeepEqual(mended.results, ['0.41', '21.1074']);

    // The click that leaves a field with a wrong text: the warning, then the sheet.
    await page.keyboard.press('Escape');
    await page.waitForSelector('#sheet:not([open])', { state: 'attached' });
    await page.locator('#l-bend-input4').focus();
    await page.keyboard.press('End');
    await page.keyboard.type('x');
    await page.getByRole('button', { name: '计算书', exact: true }).click();
    assert.deepEqual(await openWarnings(page), ['R 的输入“2.5x”不是有效的数字']);
    await page.keyboard.press('Enter');
    await page.waitForSelector('#sheet[open]');
    assert.equal((await sheetContent(page)).warning, '警告：R 的输入“2.5x”不是有效的数字');
    assert.deepEqual(await openWarnings(page), []);
    await context.close();
  });

  test('the copy buttons put the engine\'s exact texts on the clipboard', async () => {
    const { context, page } = await openApp();
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    await openScreen(page, 'springback');
    // A comma, a formula-like text and blanks: the texts as typed go through.
    const texts = ['100', '-0', '  1', '=1+1', '235'];
    for (const text of texts) {
      await page.keyboard.type(text);
      await page.keyboard.press('Tab');
      if ((await openWarnings(page)).length) { await page.keyboard.press('Enter'); await settle(page); }
    }
    await page.getByRole('button', { name: '计算书', exact: true }).click();
    await page.waitForSelector('#sheet[open]');
    const shown = await sheetContent(page);
    const expected = expectedSheet('springback', texts, shown.date);
    assert.ok(expected.warning, 'the case warns, so the warning is on the sheet and in the text');
    const clipboard = () => page.evaluate(() => navigator.clipboard.readText());
    for (const [caption, text, status] of [['复制全文', expected.sheetText, '已复制全文'], ['复制数据', expected.tsv, '已复制数据']]) {
      await page.evaluate(() => navigator.clipboard.writeText('-'));
      await page.getByRole('button', { name: caption, exact: true }).click();
      await page.waitForFunction((s) => document.querySelector('.sheet-status').textContent === s, status);
      assert.equal(await clipboard(), text, caption);
    }
    assert.match(expected.tsv, /\t'=1\+1\n/);
    assert.match(expected.sheetText, /^警告：/m);
    await context.close();
  });

  test('typed markup stands on the sheet as text and never runs', async () => {
    const { context, page, log } = await openApp();
    await openScreen(page, 'l-bend');
    const markup = '<img src=x onerror=alert(1)>';
    await page.keyboard.type(markup);
    await page.keyboard.press('Control+P');
    await page.keyboard.press('Enter'); // the warning about L1
    await page.waitForSelector('#sheet[open]');
    const shown = await sheetContent(page);
    assert.equal(shown.inputs[0][1], markup);
    assert.equal(shown.warning, `警告：L1 的输入“${markup}”不是有效的数字`);
    assert.equal(await page.locator('#sheet img').count(), 2, 'the diagram, for the screen and for paper, is the only image');
    await page.waitForTimeout(200);
    assert.deepEqual(log.dialogs, []);
    assert.deepEqual(log.requests.filter((url) => /\/x$/.test(url)), []);
    assert.deepEqual(log.errors, []);
    await context.close();
  });

  test('a direction-changing character stands on the sheet quoted, as the warning and the engine quote it', async () => {
    const { context, page } = await openApp();
    await openScreen(page, 'l-bend');
    // "1", RIGHT-TO-LEFT OVERRIDE, "05" would read "150" if written raw.
    await page.keyboard.type('1\u202E05');
    await page.keyboard.press('Control+P');
    assert.deepEqual(await openWarnings(page), ['L1 的输入“1<U+202E>05”不是有效的数字']);
    await page.keyboard.press('Enter');
    await page.waitForSelector('#sheet[open]');
    const shown = await sheetContent(page);
    assert.equal(shown.inputs[0][1], '1<U+202E>05');
    assert.equal(shown.inputs[1][1], '10', 'a number stays as typed');
    const expected = expectedSheet('l-bend', ['1\u202E05', '10', '0.5', '0.5', '90'], shown.date);
    assert.deepEqual(shown.inputs.map((row) => row[1]), expected.inputs);
    assert.match(expected.sheetText, /\nL1 = 1<U\+202E>05\t/);
    assert.match(expected.tsv, /^L1\t1<U\+202E>05\n/);
    assert.ok(!expected.sheetText.includes('\u202E') && !expected.tsv.includes('\u202E'));
    await context.close();
  });

  test('printing shows the sheet alone', async () => {
    const { context, page } = await openApp();
    await openScreen(page, 'cup');
    await page.getByRole('button', { name: '计算书', exact: true }).click();
    await page.waitForSelector('#sheet[open]');
    await page.emulateMedia({ media: 'print' });
    const visible = (selector) => page.locator(selector).evaluate((el) => el.getClientRects().length > 0);
    assert.equal(await visible('#app'), false);
    assert.equal(await visible('.sheet-tools'), false);
    assert.equal(await visible('.sheet-page'), true);
    assert.equal(await page.locator('.sheet-page').evaluate((el) => el.scrollHeight <= el.clientHeight + 1), true,
      'the whole sheet is laid out, not a scrolled part of it');
    await page.emulateMedia({ media: 'screen' });
    await context.close();
  });

  test('on paper the sheet\'s diagram is drawn on white, on screen as the screen shows it', async () => {
    const { context, page } = await openApp();
    const { diagrams } = await page.evaluate(() => JSON.parse(document.getElementById('tavrisk-data').textContent));
    const svgOf = (url) => decodeURIComponent(url.replace(/^data:image\/svg\+xml,/, ''));
    const colours = (svg) => new Set([...svg.matchAll(/(?:fill|stroke)="(#[0-9a-f]{6})"/gi)].map((m) => m[1].toLowerCase()));
    for (const [file, { url, printUrl }] of Object.entries(diagrams)) {
      const screen = svgOf(url);
      const paper = svgOf(printUrl);
      assert.match(screen, /<rect[^>]*fill="#000000"/, `${file}: black on screen`);
      assert.match(paper, /<rect[^>]*fill="#ffffff"/, `${file}: white on paper`);
      // Every line in a colour that reads on white: a relative luminance well
      // under white's (yellow, lime and cyan lie at 0.79 and over).
      const luminance = (hex) => [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16) / 255)
        .map((c) => (c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4))
        .reduce((sum, c, i) => sum + c * [0.2126, 0.7152, 0.0722][i], 0);
      const lines = colours(paper.replace(/<rect[^>]*fill="#ffffff"[^>]*>/, ''));
      for (const colour of lines) assert.ok(luminance(colour) < 0.3, `${file}: ${colour} on paper`);
      // The same drawing, text included, with other colours only.
      const shape = (svg) => svg.replace(/#[0-9a-f]{6}/gi, '#').replace(/\b(?:black|white|yellow|red|lime|cyan|aqua|blue)\b/g, '#');
      assert.equal(shape(paper), shape(screen), `${file}: only colours differ`);
    }
    await openScreen(page, 'l-bend');
    await page.keyboard.press('Control+P');
    await page.waitForSelector('#sheet[open]');
    const shown = () => page.$$eval('.sheet-diagram img', (imgs) => imgs.filter((img) => img.getClientRects().length > 0)
      .map((img) => ({ className: img.className, loaded: img.complete && img.naturalWidth > 0 })));
    assert.deepEqual(await shown(), [{ className: 'diagram-screen', loaded: true }], 'on screen');
    await page.emulateMedia({ media: 'print' });
    assert.deepEqual(await shown(), [{ className: 'diagram-print', loaded: true }], 'on paper');
    assert.ok((await page.pdf({ format: 'A4' })).length > 1000);
    await page.emulateMedia({ media: 'screen' });
    assert.deepEqual(await shown(), [{ className: 'diagram-screen', loaded: true }], 'on screen again');
    await context.close();
  });

  test('the printed sheet carries no focus frame', async () => {
    const { context, page } = await openApp();
    await openScreen(page, 'cup');
    // Reached by the keyboard, the sheet's page shows its focus frame.
    await page.keyboard.press('Control+P');
    await page.waitForSelector('#sheet[open]');
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Tab');
    const frame = () => page.evaluate(() => {
      const focused = document.activeElement;
      return { focused: focused.className, outline: getComputedStyle(focused).outlineStyle };
    });
    assert.deepEqual(await frame(), { focused: 'sheet-page', outline: 'solid' }, 'on screen');
    await page.emulateMedia({ media: 'print' });
    assert.deepEqual(await frame(), { focused: 'sheet-page', outline: 'none' }, 'on paper');
    const pdf = await page.pdf({ format: 'A4' });
    assert.ok(pdf.length > 1000);
    await context.close();
  });
});

// ---- Moving between screens --------------------------------------------------

describe('menu and screens', () => {
  // The native program's catalogue and worked examples, independent of the page's
  // build: a calculator the menu left out, or a screen that computes otherwise,
  // shows here. Without TAVRISK_CALC the module's own catalogue stands in.
  test('the menu presents every calculator of the engine, in its order and captions, each opening its worked example', async () => {
    const calc = process.env.TAVRISK_CALC;
    const catalogue = calc ? JSON.parse(execFileSync(calc, ['list', '--json'], { encoding: 'utf8' })) : engine.catalogue();
    const workedExample = (id) => (calc ? JSON.parse(execFileSync(calc, ['--json', id], { encoding: 'utf8' }))
      : JSON.parse(engine.recalculateDocument(id, catalogue.calculators.find((c) => c.id === id).inputs.map((i) => i.default))));
    assert.equal(catalogue.calculators.length, 14);
    const { context, page, log } = await openApp();
    const menu = await page.$$eval('#menu .menu-buttons > *', (children) => children.map((child) => ({
      caption: (child.querySelector('.menu-group-caption') || { textContent: '' }).textContent,
      label: child.getAttribute('aria-labelledby'),
      buttons: [...(child.matches('button') ? [child] : child.querySelectorAll('button'))]
        .map((b) => ({ id: b.dataset.calculator || null, text: b.textContent })),
    })));
    const expected = catalogue.menu.groups.map((group) => ({
      caption: group.caption,
      label: group.caption ? 'menu-group-' + group.key : null,
      buttons: group.entries.map((e) => ({ id: e.calculator, text: e.caption })),
    }));
    expected.push({ caption: '', label: null, buttons: [{ id: null, text: catalogue.menu.exit }] });
    assert.deepEqual(menu, expected);
    assert.deepEqual(menu.flatMap((g) => g.buttons.map((b) => b.id)).filter(Boolean),
      catalogue.calculators.map((c) => c.id), 'every calculator once, in the catalogue\'s order');
    assert.equal(menu[1].caption, '冲压力与拉深工序');
    for (const calculator of catalogue.calculators) {
      await openScreen(page, calculator.id);
      const example = workedExample(calculator.id);
      assert.equal(await page.locator(`#screen-${calculator.id} .title-bar`).textContent(), calculator.title);
      assert.deepEqual(await values(page, inputsOf(calculator.id)), Object.values(example.inputs), calculator.id);
      assert.deepEqual(await values(page, resultsOf(calculator.id)), calculator.results.map((r) => example.results[r.symbol]),
        calculator.id);
      // Each result field is named by its symbol, as on the command line.
      const names = await page.$$eval(resultsOf(calculator.id), (fields) => fields.map((f) =>
        f.getAttribute('aria-label') || (f.labels[0] && f.labels[0].textContent.replace(/\s*=\s*$/, ''))));
      assert.deepEqual(names, calculator.results.map((r) => r.symbol), calculator.id);
      await page.locator(`#screen-${calculator.id} button.exit`).click();
      await page.waitForSelector('#menu:not([hidden])');
    }
    assert.deepEqual(log.errors, []);
    await context.close();
  });

  test('the drawing-stages screen lays the draws out as rows under column captions, at desktop and phone width', async () => {
    for (const width of [1280, 360, 320]) {
      const { context, page } = await openApp({ viewport: { width, height: 800 } });
      await openScreen(page, 'drawing-stages');
      const defaults = (await calculatorsOf(page)).find((c) => c.id === 'drawing-stages').inputs.map((i) => i.default);
      // The worked example, then a large blank whose heights take nine
      // characters ("1170.1737") and diameters eight.
      for (const [n, texts] of [null, ['1200', '290', ...defaults.slice(2)]].entries()) {
        if (texts) await enterAll(page, 'drawing-stages', texts);
        const table = await page.$eval('#screen-drawing-stages .draws', (grid) => {
          const box = (el) => el.getBoundingClientRect();
          // A text's width in its field's font against the room inside the field's padding.
          const measure = document.createElement('canvas').getContext('2d');
          const fits = (input) => {
            const style = getComputedStyle(input);
            measure.font = style.font;
            return measure.measureText(input.value).width <=
              input.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
          };
          return {
            headings: [...grid.querySelectorAll('.draws-heading')].map((h) => h.textContent),
            rows: [...grid.querySelectorAll('.draws-row')].map((h) => h.textContent),
            cells: [...grid.querySelectorAll('input')].map((input) => ({
              name: input.getAttribute('aria-label'), value: input.value,
              left: box(input).left, right: box(input).right, top: box(input).top, width: box(input).width,
              fits: fits(input),
            })),
            scrollWidth: document.documentElement.scrollWidth,
          };
        });
        const label = `${width} px, ${texts ? 'D = 1200, d = 290' : 'worked example'}`;
        if (n === 1) assert.ok(table.cells.some((c) => c.value.length === 9), `${label}: a nine-character value`);
        // The desktop's texts, from the engine's catalogue, with each column's unit.
        assert.deepEqual(table.headings, ["系数 mi'", '直径 di（mm）', '高度 hi（mm）']);
        assert.deepEqual(table.rows, ['第1次', '第2次', '第3次', '第4次', '第5次']);
        assert.deepEqual(table.cells.map((c) => c.name), [1, 2, 3, 4, 5].flatMap((i) => [`m${i}'`, `d${i}`, `h${i}`]));
        assert.ok(table.scrollWidth <= width, `${label}: no horizontal scrolling`);
        for (let i = 0; i < 15; i += 3) {
          const [m, d, h] = table.cells.slice(i, i + 3);
          assert.ok(m.top === d.top && d.top === h.top && m.right <= d.left && d.right <= h.left,
            `${label}: draw ${i / 3 + 1} is one row`);
        }
        for (const cell of table.cells) {
          assert.ok(cell.left >= 0 && cell.right <= width, `${label}: ${cell.name} within the width`);
          assert.ok(cell.fits, `${label}: ${cell.name} shows "${cell.value}" whole`);
        }
      }
      await context.close();
    }
  });

  test('at 1280×800 every screen has its buttons in view, its captions\' "=" in one column and its title on the tab', async () => {
    const { context, page, log } = await openApp({ viewport: { width: 1280, height: 800 } });
    assert.equal(await page.title(), 'Tavrisk');
    for (const calculator of await calculatorsOf(page)) {
      const id = calculator.id;
      await openScreen(page, id);
      assert.equal(await page.title(), `${calculator.title} - Tavrisk`);
      const layout = await page.evaluate((screenId) => {
        const screen = document.getElementById(screenId);
        // Where each caption's "=" is drawn: the box of that very character.
        const equals = [...screen.querySelectorAll('label')].map((label) => {
          const walker = document.createTreeWalker(label, NodeFilter.SHOW_TEXT);
          let found = null;
          for (let node = walker.nextNode(); node; node = walker.nextNode()) {
            if (node.data.includes('=')) found = { node, at: node.data.lastIndexOf('=') };
          }
          if (!found) return { text: label.textContent, left: null };
          const range = document.createRange();
          range.setStart(found.node, found.at);
          range.setEnd(found.node, found.at + 1);
          return { text: label.textContent, left: range.getBoundingClientRect().left };
        });
        const buttons = [...screen.querySelectorAll('button')].map((b) => ({ text: b.textContent, ...b.getBoundingClientRect().toJSON() }));
        const gap = screen.querySelector('.results-gap').getBoundingClientRect().height;
        return { equals, buttons, gap, height: innerHeight, scrollY };
      }, `screen-${id}`);
      // The space above the results, as the catalogue gives it to the desktop too.
      assert.ok(Math.abs(layout.gap - calculator.screen.resultsGap / 15) < 0.5,
        `${id}: a gap of ${layout.gap} px above the results, the catalogue's ${calculator.screen.resultsGap} twips`);
      assert.equal(layout.equals.length, calculator.inputs.length + calculator.results.length -
        (calculator.screen.resultTable ? calculator.results.length - calculator.screen.resultTable.firstResult : 0), id);
      for (const { text, left } of layout.equals) {
        assert.ok(left !== null, `${id}: "${text}" has its "="`);
        assert.ok(Math.abs(left - layout.equals[0].left) < 0.5,
          `${id}: the "=" of "${text}" at ${left}, of "${layout.equals[0].text}" at ${layout.equals[0].left}`);
      }
      assert.equal(layout.scrollY, 0, id);
      for (const button of layout.buttons) {
        assert.ok(button.top >= 0 && button.bottom <= layout.height, `${id}: "${button.text}" in view (${button.bottom})`);
      }
      await page.locator(`#screen-${id} button.exit`).click();
      await page.waitForSelector('#menu:not([hidden])');
      assert.equal(await page.title(), 'Tavrisk');
    }
    assert.deepEqual(log.errors, []);
    await context.close();
  });

  test('the menu has its buttons and every screen returns to it', async () => {
    const { context, page } = await openApp();
    assert.deepEqual(await page.$$eval('#menu button', (buttons) => buttons.map((b) => b.textContent)), [
      'L型打弯展开计算', 'U型打弯展开计算', '圆筒型无凸缘引伸展开计算', '圆筒型带凸缘引伸展开计算',
      '预孔翻边展开计算', '引伸翻边展开计算', '弯曲回弹展开计算',
      '冲裁力计算', '冲裁间隙与刃口尺寸', '弯曲力计算', '拉深力与压边力计算', '多次拉深工序计算',
      '圆筒件拉深工艺卡', '弯曲件工艺卡',
      '退          出',
      '车间数据',
    ]);
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'L型打弯展开计算');
    // Keyboard alone: down to the sixth button, open, back with the exit button.
    for (let i = 0; i < 5; i += 1) await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#screen-drawn-flange:not([hidden])');
    assert.equal(await page.locator('#menu').isHidden(), true);
    for (let i = 0; i < 5; i += 1) await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#menu:not([hidden])');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), '引伸翻边展开计算');
    // The menu's exit ends the session: no screen and no typed text is left.
    await page.locator('#menu button', { hasText: '退 出' }).click();
    await page.waitForSelector('html[data-ended="true"]');
    assert.equal(await page.locator('.screen, #menu, dialog[open]').count(), 0);
    await context.close();
  });

  test('an address may name a screen; anything else there leads to the menu', async () => {
    const cases = [
      { hash: '#drawn-flange', shown: '#screen-drawn-flange' },
      { hash: '#%E0%A4%A', shown: '#menu' },
      { hash: '#<img src=x onerror=alert(1)>', shown: '#menu' },
      { hash: '#constructor', shown: '#menu' },
    ];
    for (const { hash, shown } of cases) {
      const { context, page, log } = await openApp({ url: singleFileUrl + hash });
      await page.waitForSelector(`${shown}:not([hidden])`);
      assert.deepEqual(log.errors, [], hash);
      assert.deepEqual(log.dialogs, [], hash);
      if (shown === '#screen-drawn-flange') {
        await page.goBack();
        await page.waitForSelector('#menu:not([hidden])');
      }
      await context.close();
    }
  });

  test('a screen keeps its inputs and results when left and opened again', async () => {
    const { context, page } = await openApp();
    await openScreen(page, 'drawn-flange');
    await enterAll(page, 'drawn-flange', ['10', '2', '0.5', '16', '0.75']);
    await page.locator('#screen-drawn-flange button.exit').click();
    await page.waitForSelector('#menu:not([hidden])');
    await openScreen(page, 'springback');
    await page.goBack();
    await page.waitForSelector('#menu:not([hidden])');
    await openScreen(page, 'drawn-flange');
    assert.deepEqual(await values(page, inputsOf('drawn-flange')), ['10', '2', '0.5', '16', '0.75']);
    assert.deepEqual(await values(page, resultsOf('drawn-flange')), ['3.2843', '8.7157', '12.0']);
    assert.equal(await page.evaluate(() => document.activeElement.textContent), '退     出',
      'the focus is where it was when the screen was left');
    await context.close();
  });

  test('at 200% zoom the card covers no field and keeps its title in view', async () => {
    // A 1280×720 window at 200%: 640×360 CSS pixels, two device pixels each.
    const { context, page } = await openApp({ viewport: { width: 640, height: 360 }, deviceScaleFactor: 2 });
    await openScreen(page, 'drawn-flange');
    for (let i = 0; i < 6; i += 1) await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    await page.locator('#card').waitFor({ state: 'visible' });
    const layout = await page.evaluate(() => {
      const box = (el) => el.getBoundingClientRect().toJSON();
      return {
        card: box(document.getElementById('card')),
        title: box(document.getElementById('card-title')),
        fields: [...document.querySelectorAll('#screen-drawn-flange .field, #screen-drawn-flange .push')].map(box),
        width: document.documentElement.clientWidth,
        height: document.documentElement.clientHeight,
      };
    });
    const overlaps = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    assert.ok(layout.fields.every((field) => !overlaps(field, layout.card)), 'no field or button of the screen under the card');
    assert.ok(layout.title.top >= 0 && layout.title.bottom <= layout.height, 'the title in view');
    assert.ok(layout.card.right <= layout.width);
    assert.equal(await page.evaluate(() => !!document.activeElement.closest('#card')), true);
    await page.keyboard.press('Escape');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'K0');
    await context.close();
  });

  test('the coefficient card opens from both flanging screens and closes again', async () => {
    const { context, page } = await openApp();
    // The same texts as the engine's card, which the desktop shows too.
    const catalogue = fs.readFileSync(path.join(__dirname, '..', '..', 'core', 'catalogue.cpp'), 'utf8');
    const desktop = catalogue.slice(catalogue.indexOf('FlangingCoefficientCard()'));
    const rows = [...desktop.matchAll(/\{"([^"]+)", "([^"]+)", "([^"]+)"\}/g)].map((m) => m.slice(1));
    assert.equal(rows.length, 10);

    await openScreen(page, 'pre-hole-flanging');
    await page.getByRole('button', { name: 'Kmin', exact: true }).click();
    const card = page.locator('#card');
    await card.waitFor({ state: 'visible' });
    // Beside the screen, over its diagram: no field and no button under it.
    assert.equal(await card.evaluate((box) => box.classList.contains('card-below')), false);
    assert.equal(await card.locator('h2').textContent(), '各种材料的一次翻边系数');
    assert.deepEqual(await card.locator('tbody tr').evaluateAll((trs) =>
      trs.map((tr) => [...tr.children].map((cell) => cell.textContent))), rows);
    assert.deepEqual(await card.locator('thead th').allTextContents(), ['材料名称', '翻边系数', 'K0', 'K0min']);
    assert.equal(await card.locator('.card-note').textContent(),
      '注:1)在翻边壁上允许有不大的裂痕时,可以用K0min数值;2)K0为首次翻边系数。');
    // The screen stays usable beside the card.
    await page.locator('#pre-hole-flanging-input3').click();
    await page.keyboard.press('Control+A');
    await page.keyboard.type('0.3');
    await page.keyboard.press('Tab');
    assert.deepEqual(await values(page, resultsOf('pre-hole-flanging')), ['2.411', '1.084']);
    assert.equal(await card.isVisible(), true);
    await card.locator('.card-buttons button').click();
    assert.equal(await card.isVisible(), false);
    await page.locator('#screen-pre-hole-flanging button.exit').click();

    // From the drawn-flange screen, by keyboard alone: Tab to K0, Enter, Escape.
    await openScreen(page, 'drawn-flange');
    for (let i = 0; i < 6; i += 1) await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'K0');
    await page.keyboard.press('Enter');
    await card.waitFor({ state: 'visible' });
    assert.equal(await page.evaluate(() => !!document.activeElement.closest('#card')), true);
    assert.equal(await page.locator('dialog#card').count(), 1, 'one card serves both screens');
    await page.keyboard.press('Escape');
    assert.equal(await card.isVisible(), false);
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'K0');
    await context.close();
  });

  test('the clearance card shows its table and source and fills Zmin and Zmax', async () => {
    const { context, page } = await openApp();
    // The card's data is the engine's, as tavrisk-calc list --json gives it (the
    // module's own catalogue without TAVRISK_CALC): 表2-8, then 表2-9.
    const calc = process.env.TAVRISK_CALC;
    const tables = (calc ? JSON.parse(execFileSync(calc, ['list', '--json'], { encoding: 'utf8' }))
      : engine.catalogue()).clearanceCards;
    const listed = tables[0];
    assert.equal(tables.length, 2);
    await openScreen(page, 'die-clearance');
    // The empty Zmin and Zmax show the table's pair for t and the group.
    assert.deepEqual(await page.$$eval('#die-clearance-input13, #die-clearance-input14',
      (inputs) => inputs.map((input) => [input.value, input.placeholder])), [['', '0.100'], ['', '0.140']]);
    await page.getByRole('button', { name: '间隙表', exact: true }).click();
    const card = page.locator('#clearance-card');
    await card.waitFor({ state: 'visible' });
    assert.equal(await page.locator('#card').isVisible(), false, 'not the flanging card');
    assert.equal(await card.locator('h2').textContent(), tables.map((t) => t.title).join('；'));
    assert.deepEqual(await card.locator('thead tr').first().locator('th').allTextContents(),
      [listed.thicknessHeading, ...listed.materialGroups]);
    const rowsOf = (table) => table.rows.map((row) => [row.thickness, ...(row.acrossGroups ? [row.acrossGroups] : row.clearances)]);
    const shownRows = (body) => body.locator('tr').evaluateAll((trs) =>
      trs.map((tr) => [...tr.children].map((cell) => cell.textContent)));
    assert.deepEqual(await shownRows(card.locator('tbody').first()), rowsOf(listed));
    // 表2-9 under its own title and headings, every cell as the engine has it.
    const second = tables[1];
    assert.deepEqual(await shownRows(card.locator('tbody').nth(1)), [
      [second.title], [second.thicknessHeading, ...second.materialGroups],
      second.materialGroups.flatMap(() => [second.zMinHeading, second.zMaxHeading]), ...rowsOf(second)]);
    assert.deepEqual(await card.locator('.card-note').allTextContents(),
      [listed.note, listed.source, second.note, second.source]);
    assert.match(listed.source, /https:\/\/m\.wenke99\.com\/p-2162483\.html/);
    assert.match(second.source, /https:\/\/www\.renrendoc\.com\/p-61486584\.html/);
    const fill = card.getByRole('button', { name: listed.fill, exact: true });
    assert.equal(await fill.isDisabled(), true);
    // 16Mn at 2.0 mm: its Zmax chosen, its pair filled, the screen recalculated.
    const row = card.locator('tbody tr').nth(10);
    assert.equal(await row.locator('th').textContent(), '2.0');
    await row.locator('td').nth(3).click();
    assert.deepEqual(await row.locator('td.chosen').allTextContents(), ['0.260', '0.380']);
    await fill.click();
    assert.deepEqual(await values(page, '#die-clearance-input13, #die-clearance-input14'), ['0.260', '0.380']);
    assert.deepEqual(await values(page, resultsOf('die-clearance')), ['39.83', '39.57', '满足', '10.1', '10.36', '满足']);
    // By keyboard: down to the next row, its pair, Enter.
    await row.locator('td').nth(3).focus();
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    assert.deepEqual(await values(page, '#die-clearance-input13, #die-clearance-input14'), ['0.280', '0.400']);
    // An empty cell is no choice, nor is 表2-9's cell whose pair the copies lack.
    assert.equal(await row.locator('td').nth(7).getAttribute('tabindex'), null);
    const hardSteel = card.locator('tbody').nth(1).locator('tr').nth(3);
    assert.equal(await hardSteel.locator('th').textContent(), '0.2');
    assert.equal(await hardSteel.locator('td').nth(6).getAttribute('tabindex'), null);
    // 紫铜、黄铜、软钢 at 1.0 mm from 表2-9.
    const copper = card.locator('tbody').nth(1).locator('tr').nth(3 + 8);
    await copper.locator('td').nth(3).click();
    await fill.click();
    assert.deepEqual(await values(page, '#die-clearance-input13, #die-clearance-input14'), ['0.050', '0.070']);
    await page.keyboard.press('Escape');
    assert.equal(await card.isVisible(), false);
    assert.equal(await page.evaluate(() => document.activeElement.textContent), '间隙表');
    await context.close();
  });
});

// ---- Locale, delivery, phone -------------------------------------------------

describe('delivery', () => {
  test('a comma locale shows and reads its comma', async () => {
    const { context, page } = await openApp({ locale: 'de-DE' });
    await openScreen(page, 'l-bend');
    assert.deepEqual(await values(page, inputsOf('l-bend')), ['10', '10', '0,5', '0,5', '90']);
    assert.deepEqual(await values(page, resultsOf('l-bend')), ['0,41', '21,1074']);
    const warnings = await enterAll(page, 'l-bend', ['10', '10', '0,5', '0,05', '90']);
    assert.deepEqual(warnings, [null, null, null, null, null]);
    assert.deepEqual(await values(page, resultsOf('l-bend')), ['0,23', '20,2592']);
    await tabToFirstInput(page, 'l-bend');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    await page.keyboard.type('0.5');
    await page.keyboard.press('Tab');
    assert.deepEqual(await openWarnings(page), ['T 的输入“0.5”不是有效的数字']);
    await context.close();
  });

  test('the single file works from disk with every other request blocked', async () => {
    const { context, page, log } = await openApp({ allowed: (url) => url.startsWith('file://') });
    await openScreen(page, 'cup');
    await enterAll(page, 'cup', ['50', '5', '40']);
    assert.deepEqual(await values(page, resultsOf('cup')), ['100.2796']);
    await page.getByRole('img').first().evaluate((img) => img.decode());
    assert.deepEqual(log.blocked, []);
    assert.deepEqual(log.requests.filter((url) => url !== singleFileUrl && !url.startsWith('data:')), []);
    assert.deepEqual(log.errors, [], 'no error and no refusal by the content security policy');
    // Its icon travels in it: no favicon.ico asked for beside it.
    assert.match(await page.getAttribute('link[rel="icon"]', 'href'), /^data:image\/svg\+xml,/);
    const csp = await page.getAttribute('meta[http-equiv="Content-Security-Policy"]', 'content');
    assert.match(csp, /default-src 'none'/);
    assert.doesNotMatch(csp, /'unsafe-inline'|'unsafe-eval'|https?:|\*/);
    await context.close();
  });

  test('the site folder works from a web server and asks it for its own files only', async () => {
    const server = await serveSite();
    try {
      const { context, page, log } = await openApp({ url: server.url, allowed: (url) => url.startsWith(server.url) });
      await openScreen(page, 'springback');
      await enterAll(page, 'springback', ['100', '90', '1', '206000', '235']);
      assert.deepEqual(await values(page, resultsOf('springback')), ['74.5027', '120.801']);
      assert.deepEqual(log.blocked, []);
      assert.ok(log.requests.some((url) => url.endsWith('/engine.wasm')));
      // Every file asked for is there, the page's icon (no favicon.ico) among them.
      assert.ok(server.requests.includes('/favicon.svg'), 'the icon the page names');
      assert.deepEqual(server.missing, []);
      assert.deepEqual(log.errors, []);
      await context.close();
    } finally {
      await server.close();
    }
  });

  for (const width of [360, 320]) test(`at ${width} px every screen fits the width, with fields and buttons for a finger`, async () => {
    const { context, page } = await openApp({ viewport: { width, height: 740 } });
    const layout = () => page.evaluate(() => {
      const visible = [...document.querySelectorAll('input, button')].filter((el) => el.getClientRects().length > 0);
      return {
        scrollWidth: document.documentElement.scrollWidth,
        controls: visible.map((el) => {
          const box = el.getBoundingClientRect();
          const label = el.labels && el.labels[0];
          return {
            name: el.id || el.textContent, left: box.left, right: box.right, height: box.height,
            inputMode: el.tagName === 'INPUT' ? el.inputMode : 'decimal',
            labelled: el.tagName !== 'INPUT' || (label && label.control === el && label.getBoundingClientRect().left >= 0) ||
              (!label && el.getAttribute('aria-label') !== null && el.closest('.draws') !== null),
          };
        }),
      };
    });
    const check = (what, { scrollWidth, controls }) => {
      assert.ok(scrollWidth <= width, `${what}: no horizontal scrolling (${scrollWidth})`);
      assert.ok(controls.length > 0);
      for (const c of controls) {
        assert.ok(c.left >= 0 && c.right <= width, `${what}: ${c.name} lies within the width`);
        assert.ok(c.height >= 40, `${what}: ${c.name} is ${c.height} px high`);
        assert.equal(c.inputMode, 'decimal', `${what}: ${c.name}`);
        assert.ok(c.labelled, `${what}: ${c.name} has its label`);
      }
    };
    check('menu', await layout());
    for (const { id } of await calculatorsOf(page)) {
      await openScreen(page, id);
      check(id, await layout());
      await page.locator(`#screen-${id} button.exit`).click();
    }
    await openScreen(page, 'drawn-flange');
    await page.getByRole('button', { name: 'K0', exact: true }).click();
    assert.ok((await page.evaluate(() => document.documentElement.scrollWidth)) <= width, 'card: no horizontal scrolling');
    await page.keyboard.press('Escape');
    await page.getByRole('button', { name: '计算书', exact: true }).click();
    await page.waitForSelector('#sheet[open]');
    const sheetBox = await page.locator('#sheet').evaluate((box) => {
      const r = box.getBoundingClientRect();
      const page = box.querySelector('.sheet-page');
      return { left: r.left, right: r.right, scroll: page.scrollWidth <= page.clientWidth };
    });
    assert.ok(sheetBox.left >= 0 && sheetBox.right <= width && sheetBox.scroll, 'sheet: within the width');
    await context.close();
  });
});

// ---- Whatever fails, no stale result -------------------------------------------

// Before the page's scripts: every module the page instantiates is noted with its
// memory, and its Recalculate and calculation sheet are wrapped so that a test can
// time them or make the next call fail as a module does: 'abort' through the
// module's own abort (what running out of memory ends in), 'exception' as a
// JavaScript error thrown from inside a call.
const ENGINE_PROBE = () => {
  window.__engine = { memories: [], calls: [], failNext: null };
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = async function (source, imports) {
    const result = await instantiate.call(WebAssembly, source, imports);
    const instance = result instanceof WebAssembly.Instance ? result : result.instance;
    const abort = Object.values(imports).flatMap((group) => Object.values(group))
      .find((f) => typeof f === 'function' && /abort\(/.test(String(f)));
    const exports = {};
    for (const [name, value] of Object.entries(instance.exports)) {
      if (value instanceof WebAssembly.Memory) window.__engine.memories.push(value);
      // The Recalculate takes four arguments, the sheet five.
      if (typeof value !== 'function' || (value.length !== 4 && value.length !== 5)) { exports[name] = value; continue; }
      exports[name] = function (...args) {
        const failure = window.__engine.failNext;
        window.__engine.failNext = null;
        if (failure === 'abort') abort();
        if (failure === 'exception') throw new TypeError('a call that went wrong');
        const start = performance.now();
        try { return value(...args); } finally { window.__engine.calls.push(performance.now() - start); }
      };
    }
    const wrapped = { exports };
    return result instanceof WebAssembly.Instance ? wrapped : { instance: wrapped, module: result.module };
  };
};

const liveMemory = (page) => page.evaluate(() => {
  const memories = window.__engine.memories;
  return { modules: memories.length, bytes: memories[memories.length - 1].buffer.byteLength };
});

// A message for the user is Chinese throughout: no words of the browser's or a
// compiler's; only the page's file names and an HTTP status are in Latin letters.
function assertChineseOnly(message, what) {
  assert.doesNotMatch(message.replace(/engine\.(?:wasm|js)|tavrisk\.html|HTTP \d+/g, ''), /[A-Za-z]/, `${what}: ${message}`);
}

async function warningAnswered(page) {
  await page.keyboard.press('Enter');
  await settle(page);
  assert.deepEqual(await openWarnings(page), []);
}

describe('whatever fails, no stale result', () => {
  test('an engine that cannot be loaded is said at once, and no screen pretends to compute', async () => {
    const server = await serveSite();
    // The single file cut short in the middle of the module's bytes.
    const whole = fs.readFileSync(path.join(webDir, 'tavrisk.html'), 'utf8');
    const cutAt = whole.indexOf('id="engine-wasm">') + 100000;
    const cutFile = path.join(fs.mkdtempSync(path.join(require('node:os').tmpdir(), 'tavrisk-')), 'tavrisk.html');
    fs.writeFileSync(cutFile, whole.slice(0, cutAt));
    const cases = [
      // The folder has no tavrisk.html: its message never sends the user to one.
      { what: 'the site without engine.wasm', url: server.url, allowed: (url) => url.startsWith(server.url) && !url.endsWith('/engine.wasm'),
        cause: /engine\.wasm/, advice: /^(?!.*tavrisk\.html).*网站的维护者/ },
      { what: 'the site without engine.js', url: server.url, allowed: (url) => url.startsWith(server.url) && !url.endsWith('/engine.js'),
        cause: /engine\.js/, advice: /^(?!.*tavrisk\.html).*网站的维护者/ },
      { what: 'the single file cut short', url: require('node:url').pathToFileURL(cutFile).href, allowed: onlyFile,
        cause: /本文件中的计算引擎数据不完整或已损坏/, advice: /请重新取得完整的 tavrisk\.html/ },
    ];
    try {
      for (const { what, url, allowed, cause, advice } of cases) {
        const { context, page } = await openPage(browser, { allowed });
        await page.goto(url);
        await page.waitForSelector('html[data-engine="failed"]', { timeout: 10000 });
        const status = page.locator('#engine-status');
        assert.equal(await status.isVisible(), true, `${what}: the message is on the menu`);
        assert.equal(await status.getAttribute('role'), 'alert', what);
        const message = await status.textContent();
        assert.match(message, /^计算引擎无法载入：/, what);
        assert.match(message, cause, what);
        assert.match(message, /请重新载入本页/, what);
        assert.match(message, advice, what);
        assertChineseOnly(message, what);

        await openScreen(page, 'l-bend');
        assert.equal(await status.isVisible(), true, `${what}: the message stays on the screen`);
        assert.deepEqual(await values(page, resultsOf('l-bend')), ['', ''], `${what}: no result without an engine`);
        await page.keyboard.type('20');
        await page.keyboard.press('Tab');
        await settle(page);
        assert.deepEqual(await values(page, resultsOf('l-bend')), ['', ''], what);
        assert.equal(await page.inputValue('#l-bend-input1'), '20');
        // The sheet cannot be made: the warning says why instead.
        await page.getByRole('button', { name: '计算书', exact: true }).click();
        assert.deepEqual(await openWarnings(page), [message], what);
        assert.equal(await page.locator('#sheet').evaluate((box) => box.open), false, what);
        await warningAnswered(page);
        // Back still leads out of the screen, an edit not yet left or not.
        await page.locator('#l-bend-input1').focus();
        await page.keyboard.type('5');
        await page.goBack();
        await page.waitForSelector('#menu:not([hidden])');
        assert.equal(await page.locator('#screen-l-bend').isVisible(), false, what);
        await context.close();
      }
    } finally {
      await server.close();
      fs.rmSync(path.dirname(cutFile), { recursive: true, force: true });
    }
  });

  test('a page whose script never runs says that it cannot start; a page that starts does not', async () => {
    const whole = fs.readFileSync(path.join(webDir, 'tavrisk.html'), 'utf8');
    const scriptAt = whole.indexOf('<script>');
    const dir = fs.mkdtempSync(path.join(require('node:os').tmpdir(), 'tavrisk-'));
    const cutAt = (at) => {
      const file = path.join(dir, `cut-${at}.html`);
      fs.writeFileSync(file, whole.slice(0, at));
      return pathToFileURL(file).href;
    };
    const server = await serveSite();
    const single = /^本页未能启动：.*重新取得完整的 tavrisk\.html/;
    const cases = [
      { what: 'cut in its style', url: cutAt(whole.indexOf('<style>') + 2000), allowed: onlyFile, text: single },
      { what: 'cut in its data', url: cutAt(Math.round(scriptAt / 2)), allowed: onlyFile, text: single },
      { what: 'cut before its script', url: cutAt(scriptAt), allowed: onlyFile, text: single },
      { what: 'cut in its script', url: cutAt(scriptAt + 20000), allowed: onlyFile, text: single },
      { what: 'whole, scripts switched off', url: singleFileUrl, allowed: onlyFile, javaScriptEnabled: false, text: single },
      { what: 'the site without its script', url: server.url, allowed: (url) => url.startsWith(server.url) && !url.endsWith('/tavrisk.js'),
        text: /^本页未能启动：(?!.*tavrisk\.html).*重新载入本页/ },
    ];
    try {
      for (const { what, url, allowed, javaScriptEnabled, text } of cases) {
        const { context, page } = await openPage(browser, { allowed, javaScriptEnabled });
        await page.goto(url);
        const message = page.locator('#not-started');
        await message.waitFor({ state: 'visible', timeout: 10000 });
        assert.match(await message.textContent(), text, what);
        const box = await message.boundingBox();
        assert.ok(box.width > 200 && box.height > 20 && box.y < 200, `${what}: at the top of the page`);
        await context.close();
      }
      // A page that starts removes it, and never shows it while it starts.
      const { context, page, log } = await openPage(browser, { allowed: onlyFile });
      await page.addInitScript(() => {
        window.__notStartedSeen = false;
        const look = () => {
          const message = document.getElementById('not-started');
          if (message && message.checkVisibility({ visibilityProperty: true })) window.__notStartedSeen = true;
          if (document.documentElement.dataset.menu !== 'ready') requestAnimationFrame(look);
        };
        requestAnimationFrame(look);
      });
      await page.goto(singleFileUrl);
      await page.waitForSelector('html[data-engine="ready"]');
      assert.equal(await page.locator('#not-started').count(), 0);
      assert.equal(await page.evaluate(() => window.__notStartedSeen), false);
      assert.deepEqual(log.errors, []);
      await context.close();
    } finally {
      await server.close();
      fs.rmSync(dir, { recursive: true, force: true });
    }
  });

  test('a call into the engine that fails empties the results, warns, and a new module carries on', async () => {
    const { context, page, log } = await openApp({ init: ENGINE_PROBE });
    await openScreen(page, 'l-bend');
    for (const failure of ['abort', 'exception']) {
      const before = (await liveMemory(page)).modules;
      await page.evaluate((f) => { window.__engine.failNext = f; }, failure);
      await page.keyboard.type('20');
      await page.keyboard.press('Tab');
      const [message] = await openWarnings(page);
      assert.match(message, /^无法完成计算：/, failure);
      assertChineseOnly(message, failure);
      assert.match(message, /结果已清空/, failure);
      assert.deepEqual(await values(page, resultsOf('l-bend')), ['', ''], `${failure}: no stale result`);
      await warningAnswered(page);
      await page.waitForFunction((n) => window.__engine.memories.length > n, before);
      // The next Recalculate goes through the new module.
      await page.keyboard.press('Tab');
      assert.deepEqual(await openWarnings(page), []);
      assert.deepEqual(await values(page, resultsOf('l-bend')), ['0.41', '31.1074'], failure);
      await page.locator('#l-bend-input1').focus();
      await page.keyboard.press('Control+A');
    }
    // The sheet's call failing: no sheet, the warning, empty results.
    await page.evaluate(() => { window.__engine.failNext = 'exception'; });
    await page.getByRole('button', { name: '计算书', exact: true }).click();
    assert.match((await openWarnings(page))[0], /^无法完成计算：/);
    assert.equal(await page.locator('#sheet').evaluate((box) => box.open), false);
    assert.deepEqual(await values(page, resultsOf('l-bend')), ['', '']);
    await warningAnswered(page);
    assert.deepEqual(log.errors, [], 'nothing uncaught');
    await context.close();
  });

  test('a text as long as a field holds is refused fast and the memory goes back', async () => {
    const { context, page } = await openApp({ init: ENGINE_PROBE });
    await openScreen(page, 'l-bend');
    assert.deepEqual(await page.$$eval('#screen-l-bend .input-field', (inputs) => inputs.map((i) => i.maxLength)),
      [4194304, 4194304, 4194304, 4194304, 4194304], 'the desktop field\'s limit');
    const limit = 4194304;
    const backToL1 = async () => {
      await page.locator('#l-bend-input1').focus();
      // Leaving the field the last warning sent the focus to warns again.
      if ((await openWarnings(page)).length) await warningAnswered(page);
      assert.equal(await activeId(page), 'l-bend-input1');
      await page.keyboard.press('Control+A');
    };
    for (const letter of ['x', '1']) {
      await backToL1();
      // Pasted or typed, no more than the limit gets in.
      await page.keyboard.insertText(letter.repeat(limit + 1000));
      assert.equal(await page.evaluate(() => document.getElementById('l-bend-input1').value.length), limit);
      await page.evaluate(() => { window.__engine.calls = []; });
      await page.keyboard.press('Tab');
      assert.equal((await openWarnings(page)).length, 1, letter);
      assert.deepEqual(await values(page, resultsOf('l-bend')), ['', '']);
      const [engineTime] = await page.evaluate(() => window.__engine.calls);
      // The call includes copying the text in, growing the module's memory for it and
      // echoing it in the answer's document: about 0.2 s on a two-core machine,
      // where reading it alone takes about 13 ms natively. A reading that is not
      // linear takes seconds.
      assert.ok(engineTime < 600, `${letter}: read and refused in ${engineTime.toFixed(1)} ms in the page's engine`);
      await warningAnswered(page);
      // The memory the long text took is given back.
      await page.waitForFunction(() => {
        const m = window.__engine.memories;
        return m[m.length - 1].buffer.byteLength <= 32 * 1024 * 1024;
      });
    }
    await backToL1();
    await page.keyboard.type('20');
    await page.keyboard.press('Tab');
    assert.deepEqual(await values(page, resultsOf('l-bend')), ['0.41', '31.1074']);
    await context.close();
  });
});

describe('leaving by the browser\'s history', () => {
  test('Back from a screen takes in an edit not yet left, warning over the screen, then shows the menu', async () => {
    const { context, page } = await openApp();
    const cases = [
      { what: 'a wrong text', setup: async () => { await page.keyboard.type('abc'); },
        warning: 'L1 的输入“abc”不是有效的数字', results: ['', ''] },
      { what: 'a warning already open', setup: async () => {
        await page.keyboard.type('abc');
        await page.keyboard.press('Tab');
        assert.equal((await openWarnings(page)).length, 1);
      }, warning: 'L1 的输入“abc”不是有效的数字', results: ['', ''] },
      { what: 'a number', setup: async () => { await page.keyboard.type('20'); }, warning: null, results: ['0.41', '31.1074'] },
    ];
    for (const { what, setup, warning, results } of cases) {
      await openScreen(page, 'l-bend');
      await page.locator('#l-bend-input1').focus();
      // Leaving the field the screen was left in warns while L1 is wrong.
      if ((await openWarnings(page)).length) await warningAnswered(page);
      await page.keyboard.press('Control+A');
      await setup();
      await page.goBack();
      await settle(page);
      if (warning !== null) {
        assert.deepEqual(await openWarnings(page), [warning], what);
        assert.equal(await page.locator('#screen-l-bend').isVisible(), true, `${what}: the warning stands over its screen`);
        assert.equal(await page.locator('#menu').isVisible(), false, what);
        await page.keyboard.press('Enter');
        await settle(page);
      }
      await page.waitForSelector('#menu:not([hidden])');
      assert.deepEqual(await openWarnings(page), [], what);
      assert.equal(await page.locator('#screen-l-bend').isVisible(), false, what);
      assert.equal(await page.evaluate(() => document.activeElement.textContent), 'L型打弯展开计算',
        `${what}: the focus on the menu's button of the screen left`);
      assert.deepEqual(await values(page, resultsOf('l-bend')), results, what);
      await page.waitForTimeout(50);
      assert.deepEqual(await openWarnings(page), [], `${what}: no warning comes later over the menu`);
    }
    await context.close();
  });

  test('a reload keeps the history as it was', async () => {
    const { context, page } = await openApp({ url: singleFileUrl + '#cup' });
    await page.waitForSelector('#screen-cup:not([hidden])');
    const length = await page.evaluate(() => history.length);
    for (let i = 0; i < 2; i += 1) {
      await page.reload();
      await page.waitForSelector('html[data-engine="ready"]');
      await page.waitForSelector('#screen-cup:not([hidden])');
      assert.equal(await page.evaluate(() => history.length), length, `reload ${i + 1}`);
    }
    // One Back to the menu, the next one out of the page.
    await page.goBack();
    await page.waitForSelector('#menu:not([hidden])');
    assert.equal(await page.evaluate(() => location.hash), '');
    await page.goBack();
    assert.equal(page.url(), 'about:blank');
    await context.close();
  });
});

describe('what a reload keeps', () => {
  test('a reload brings back each screen\'s texts and the results of what was left, for the tab\'s session', async () => {
    const { context, page, log } = await openApp();
    await openScreen(page, 'drawn-flange');
    await enterAll(page, 'drawn-flange', ['10', '2', '0.5', '16', '0.75']);
    await page.locator('#screen-drawn-flange button.exit').click();
    await page.waitForSelector('#menu:not([hidden])');
    await openScreen(page, 'cup');
    // Left wrong (every Tab warns), then d typed anew and not left.
    const warnings = await enterAll(page, 'cup', ['abc', '5', '40']);
    assert.deepEqual(warnings, Array(3).fill('d 的输入“abc”不是有效的数字'));
    await tabToFirstInput(page, 'cup');
    await page.keyboard.type('50');

    await page.reload();
    await page.waitForSelector('html[data-engine="ready"]');
    await page.waitForSelector('#screen-cup:not([hidden])');
    assert.deepEqual(await values(page, inputsOf('cup')), ['50', '5', '40']);
    assert.deepEqual(await values(page, resultsOf('cup')), [''], 'the results of the texts left, "abc" among them');
    assert.deepEqual(await openWarnings(page), [], 'a warning answered before the reload does not come again');
    assert.equal(await activeId(page), 'cup-input1');
    await page.keyboard.press('Tab');
    assert.deepEqual(await values(page, resultsOf('cup')), ['100.2796']);
    await page.goBack();
    await page.waitForSelector('#menu:not([hidden])');
    await openScreen(page, 'drawn-flange');
    assert.deepEqual(await values(page, inputsOf('drawn-flange')), ['10', '2', '0.5', '16', '0.75']);
    assert.deepEqual(await values(page, resultsOf('drawn-flange')), ['3.2843', '8.7157', '12.0']);

    // The menu's 退出 ends the session: what was typed is gone after a reload.
    await page.goBack();
    await page.waitForSelector('#menu:not([hidden])');
    await page.locator('#menu button', { hasText: '退 出' }).click();
    await page.waitForSelector('html[data-ended="true"]');
    await page.reload();
    await page.waitForSelector('html[data-engine="ready"]');
    for (const id of ['cup', 'drawn-flange']) {
      await openScreen(page, id);
      const calculator = (await calculatorsOf(page)).find((c) => c.id === id);
      assert.deepEqual(await values(page, inputsOf(id)), calculator.inputs.map((i) => i.default), id);
      await page.goBack();
    }
    assert.deepEqual(log.errors, []);
    await context.close();
  });

  test('what the tab\'s storage holds comes back as text, and only where it fits the screen', async () => {
    const { context, page, log } = await openApp();
    const calculators = await calculatorsOf(page);
    const count = (id) => calculators.find((c) => c.id === id).inputs.length;
    const markup = '<img src=x onerror=alert(1)>';
    const texts = (id, first) => [first, ...Array(count(id) - 1).fill('1')];
    const stored = {
      'l-bend': JSON.stringify({ typed: texts('l-bend', markup), computed: null }),
      'u-bend': JSON.stringify({ typed: ['1', '2'], computed: null }),
      'cup': '{"typed": ["1"',
      'flanged-cup': JSON.stringify({ typed: Array(count('flanged-cup')).fill(1), computed: null }),
      'springback': JSON.stringify({ typed: texts('springback', '2'), computed: 'abc' }),
      'blanking-force': JSON.stringify([texts('blanking-force', '2')]),
    };
    await page.evaluate((entries) => {
      for (const [id, value] of Object.entries(entries)) sessionStorage.setItem('tavrisk.inputs.' + id, value);
    }, stored);
    const imagesBefore = await page.locator('img').count();
    await page.reload();
    await page.waitForSelector('html[data-engine="ready"]');
    for (const calculator of calculators.filter((c) => c.id in stored)) {
      const id = calculator.id;
      await openScreen(page, id);
      if (id === 'l-bend') {
        // Typed text, whatever it holds: in the field as it is, computed (and refused) by the engine.
        assert.deepEqual(await values(page, inputsOf(id)), texts(id, markup));
        assert.deepEqual(await values(page, resultsOf(id)), ['', '']);
      } else {
        assert.deepEqual(await values(page, inputsOf(id)), calculator.inputs.map((i) => i.default), `${id}: the worked example`);
        assert.deepEqual(await values(page, resultsOf(id)), calculator.results.map((r) => r.default), id);
      }
      assert.deepEqual(await openWarnings(page), [], id);
      await page.goBack();
      // Leaving L1 by Back takes its text in: its warning, once.
      if (id === 'l-bend') {
        await settle(page);
        assert.deepEqual(await openWarnings(page), [`L1 的输入“${markup}”不是有效的数字`]);
        await warningAnswered(page);
      }
      await page.waitForSelector('#menu:not([hidden])');
    }
    // Screens are built once opened; the diagrams are their only images.
    assert.equal(await page.locator('img').count(), imagesBefore + Object.keys(stored).length);
    await page.waitForTimeout(200);
    assert.deepEqual(log.dialogs, []);
    assert.deepEqual(log.requests.filter((url) => /\/x$/.test(url)), []);
    assert.deepEqual(log.errors, []);
    await context.close();
  });
});

describe('what a screen reader hears', () => {
  test('each Recalculate says its new results, or their emptying, politely', async () => {
    const { context, page } = await openApp();
    await openScreen(page, 'l-bend');
    // In the accessibility tree, though not seen.
    const live = page.locator('#screen-l-bend').getByRole('status');
    assert.equal(await live.count(), 1);
    assert.equal(await live.getAttribute('aria-live'), 'polite');
    assert.equal(await live.getAttribute('aria-atomic'), 'true');
    const steps = [
      { type: '20', said: 'L = 31.1074' },
      { type: 'abc', said: 'K 已清空，L 已清空' },
      { type: '10', said: 'K = 0.41，L = 21.1074' },
    ];
    for (const { type, said } of steps) {
      await page.locator('#l-bend-input1').focus();
      // Leaving the field before warns again while L1 is wrong.
      if ((await openWarnings(page)).length) await warningAnswered(page);
      assert.equal(await activeId(page), 'l-bend-input1');
      await page.keyboard.press('Control+A');
      await page.keyboard.type(type);
      await page.keyboard.press('Tab');
      if ((await openWarnings(page)).length) await warningAnswered(page);
      assert.equal(await live.textContent(), said, type);
    }
    await context.close();
  });
});
