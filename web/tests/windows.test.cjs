// SPDX-License-Identifier: MIT
// The screens in windows of the sizes people use, in a real browser (Debian's
// headless Chromium under Playwright): every screen fits a tablet's width with
// its buttons and diagram in its window, the press screens show their units,
// a card belongs to its screen and opens where the screen's fields stay in
// view, a warning answered is not shown again for the same texts, a screen's
// button acts at its first click, and the address, a reload and the printed
// sheet behave.
'use strict';

const assert = require('node:assert/strict');
const { after, before, describe, test } = require('node:test');

const { launchBrowser, loadPageEngine, openPage, onlyFile, singleFileUrl } = require('./browser-support.cjs');

let browser;
let engine;
before(async () => {
  browser = await launchBrowser();
  engine = await loadPageEngine();
});
after(async () => { await browser.close(); });

// Counts the warning boxes shown, whoever shows them.
const COUNT_WARNINGS = () => {
  window.__warnings = [];
  const showModal = HTMLDialogElement.prototype.showModal;
  HTMLDialogElement.prototype.showModal = function () {
    if (this.id === 'warning') window.__warnings.push(this.querySelector('.warning-text').textContent);
    return showModal.call(this);
  };
};

async function openApp({ width = 1000, height = 760, url = singleFileUrl } = {}) {
  const opened = await openPage(browser, { allowed: onlyFile, viewport: { width, height } });
  await opened.page.addInitScript(COUNT_WARNINGS);
  await opened.page.goto(url);
  await opened.page.waitForSelector('html[data-engine="ready"]');
  return opened;
}

async function openScreen(page, id) {
  await page.locator(`#menu button[data-calculator="${id}"]`).click();
  await page.waitForSelector(`#screen-${id}:not([hidden])`);
}

async function exitScreen(page, id) {
  await page.locator(`#screen-${id} button.exit`).click();
  await page.waitForSelector('#menu:not([hidden])');
}

async function settle(page) {
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
}

const warningsShown = (page) => page.evaluate(() => window.__warnings.slice());
const warningOpen = (page) => page.locator('#warning').evaluate((box) => box.open);

async function answerWarning(page) {
  assert.equal(await warningOpen(page), true, 'a warning to answer');
  await page.keyboard.press('Enter');
  await settle(page);
  assert.equal(await warningOpen(page), false);
}

const values = (page, selector) => page.$$eval(selector, (fields) => fields.map((f) => f.value));
const box = (locator) => locator.evaluate((el) => el.getBoundingClientRect().toJSON());
const inside = (inner, outer) => inner.left >= outer.left - 0.5 && inner.right <= outer.right + 0.5 &&
  inner.top >= outer.top - 0.5 && inner.bottom <= outer.bottom + 0.5;
const overlaps = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

// ---- Every width of a tablet and a small laptop ------------------------------

describe('screens at 601 to 1024 px', () => {
  test('no screen scrolls the page sideways; each has its buttons and its diagram in its window', async () => {
    const calculators = engine.calculators();
    for (const [width, height] of [[601, 800], [768, 1024], [900, 700], [1000, 760], [1024, 768]]) {
      const { context, page, log } = await openApp({ width, height });
      for (const calculator of calculators) {
        const id = calculator.id;
        await openScreen(page, id);
        const label = `${id} at ${width}×${height}`;
        const layout = await page.evaluate((screenId) => {
          const rect = (el) => el.getBoundingClientRect().toJSON();
          const screen = document.getElementById(screenId);
          const diagram = screen.querySelector('.diagram');
          return {
            scrollWidth: document.documentElement.scrollWidth,
            window: rect(screen),
            controls: [...screen.querySelectorAll('.screen-buttons button, .screen-buttons select')]
              .map((c) => ({ text: c.textContent.slice(0, 12), ...rect(c) })),
            diagram: rect(diagram),
            natural: Number(diagram.getAttribute('width')),
          };
        }, `screen-${id}`);
        assert.ok(layout.scrollWidth <= width, `${label}: the page is ${layout.scrollWidth} px wide`);
        assert.ok(layout.window.left >= 0 && layout.window.right <= width, `${label}: the window within the width`);
        for (const control of layout.controls) {
          assert.ok(inside(control, layout.window), `${label}: "${control.text}" inside the window`);
        }
        assert.ok(inside(layout.diagram, layout.window), `${label}: the diagram inside the window`);
        // A drawing to read, not a thumbnail: at least its own size, or most of the room beside the fields.
        assert.ok(layout.diagram.width >= Math.min(layout.natural, 250), `${label}: a diagram ${layout.diagram.width} px wide`);
        await exitScreen(page, id);
      }
      assert.deepEqual(log.errors, []);
      await context.close();
    }
  });

  test('the process card\'s draws scroll inside themselves, each value whole', async () => {
    const calculator = engine.calculators().find((c) => c.id === 'cup-process');
    // A large cup: forces of ten characters ("129611.183") in the draws.
    const texts = calculator.inputs.map((input) => input.default);
    Object.assign(texts, { 0: '1000', 1: '2000', 2: '30', 3: '8', 5: '3000', 6: '2400' });
    const expected = engine.recalculate('cup-process', texts).results;
    const first = calculator.screen.resultTable.firstResult;
    assert.ok(expected.slice(first).some((text) => text.length === 10), 'a ten-character value in the draws');
    for (const width of [601, 768, 1024, 1280]) {
      const { context, page } = await openApp({ width, height: 800 });
      await openScreen(page, 'cup-process');
      for (const [i, text] of texts.entries()) {
        const field = page.locator(`#cup-process-input${i + 1}`);
        if ((await field.inputValue()) !== text) await field.fill(text);
      }
      // Leaving a field by a click asks for the results.
      await page.locator('#cup-process-input1').focus();
      await page.locator('#cup-process-input2').click();
      await settle(page);
      assert.deepEqual(await values(page, '#screen-cup-process .result-field'), expected);
      const table = await page.$eval('#screen-cup-process .draws', (grid) => {
        const measure = document.createElement('canvas').getContext('2d');
        const cells = [...grid.querySelectorAll('input')].map((input) => {
          const style = getComputedStyle(input);
          measure.font = style.font;
          return {
            name: input.getAttribute('aria-label'), value: input.value,
            fits: measure.measureText(input.value).width <=
              input.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight),
          };
        });
        const before = grid.scrollLeft;
        grid.scrollLeft = grid.scrollWidth;
        const last = grid.querySelector('.draw-cell:last-of-type input').getBoundingClientRect();
        const scrolled = { left: grid.scrollLeft, lastRight: last.right, gridRight: grid.getBoundingClientRect().right };
        grid.scrollLeft = before;
        return {
          cells, scrollWidth: grid.scrollWidth, clientWidth: grid.clientWidth, scrolled,
          pageWidth: document.documentElement.scrollWidth,
        };
      });
      const label = `${width} px`;
      assert.ok(table.pageWidth <= width, `${label}: the page does not scroll sideways`);
      for (const cell of table.cells) assert.ok(cell.fits, `${label}: ${cell.name} shows "${cell.value}" whole`);
      if (table.scrollWidth > table.clientWidth) {
        // Narrower than the table: the table scrolls, and its last column comes into view.
        assert.ok(table.scrolled.left > 0, `${label}: the draws scroll sideways`);
        assert.ok(table.scrolled.lastRight <= table.scrolled.gridRight + 0.5, `${label}: the last column reached`);
      } else {
        assert.ok(width >= 1024, `${label}: the draws fit whole only in a wide window`);
      }
      await context.close();
    }
  });
});

// ---- Units -------------------------------------------------------------------

describe('units', () => {
  // Per field in number order (inputs, then results outside a table), the unit
  // beside it, as the desktop shows it; "" for a coefficient, a count, a verdict.
  const UNITS = {
    'blanking-force': ['mm', 'mm', 'MPa', '', '', '', '', '', 'kN', 'kN', 'kN', 'kN', 'kN', 'kN', 'kN'],
    'die-clearance': ['mm', 'mm', '', 'mm', 'mm', 'mm', 'mm', '', 'mm', 'mm', 'mm', '', 'mm', 'mm',
      'mm', 'mm', '', 'mm', 'mm', ''],
    'bending-force': ['mm', 'mm', 'mm', 'MPa', '', 'kN', 'kN'],
    'drawing-force': ['mm', 'mm', 'mm', 'MPa', '', 'mm', 'MPa', 'kN', 'kN', 'kN'],
  };
  const HEADINGS = {
    'drawing-stages': ["系数 mi'", '直径 di（mm）', '高度 hi（mm）'],
    'cup-process': ["系数 mi'", '直径 di（mm）', '高度 hi（mm）', 'r凹i（mm）', '压边',
      '拉深力 Fi（kN）', '压边力 FQi（kN）', '总力 F总i（kN）', '公称压力 Pi（kN）', '行程 Si（mm）',
      '压力机'],
  };

  test('the press screens show each field\'s unit beside it and their draws\' units in the headings; the first seven none', async () => {
    const { context, page } = await openApp({ width: 1280, height: 800 });
    for (const calculator of engine.calculators()) {
      const id = calculator.id;
      await openScreen(page, id);
      const fields = await page.$$eval(`#screen-${id} .field`, (rows) => rows.map((row) => {
        // A text field, or a choice (a drop-down) in its place.
        const control = row.querySelector('input, select');
        const field = control.getBoundingClientRect();
        const unit = row.querySelector('.unit');
        const at = unit && unit.getBoundingClientRect();
        return {
          unit: unit ? unit.textContent : null,
          gap: at ? at.left - field.right : null,
          middle: at && at.height > 0 ? Math.abs((at.top + at.bottom) / 2 - (field.top + field.bottom) / 2) : 0,
          description: control.title,
        };
      }));
      const table = calculator.screen.resultTable;
      const inRows = [...calculator.inputs, ...calculator.results.slice(0, table ? table.firstResult : undefined)];
      assert.equal(fields.length, inRows.length, id);
      if (calculator.inputs.concat(calculator.results).every((f) => f.unit === '')) {
        assert.ok(fields.every((f) => f.unit === null), `${id}: no unit anywhere`);
      } else {
        assert.deepEqual(fields.map((f) => f.unit), inRows.map((f) => f.unit), `${id}: the engine's units`);
        if (UNITS[id]) {
          assert.deepEqual(fields.map((f) => f.unit).slice(0, UNITS[id].length), UNITS[id], `${id}: the desktop's units`);
        }
        for (const [i, f] of fields.entries()) {
          if (f.unit === '') continue;
          // Right beside its field, on its line; the tooltip says the same unit.
          assert.ok(f.gap >= 0 && f.gap <= 10, `${id}: ${inRows[i].symbol}'s unit ${f.gap} px from its field`);
          assert.ok(f.middle < 1, `${id}: ${inRows[i].symbol}'s unit on its field's line`);
          assert.ok(f.description.includes(`（${f.unit}）`), `${id}: ${f.description}`);
        }
      }
      if (HEADINGS[id]) {
        assert.deepEqual(await page.locator(`#screen-${id} .draws-heading`).allTextContents(), HEADINGS[id], id);
      }
      await exitScreen(page, id);
    }
    await context.close();
  });
});

// ---- Cards -------------------------------------------------------------------

describe('cards', () => {
  test('a card closes with its screen, and never fills a screen that is not shown', async () => {
    const { context, page } = await openApp();
    const clearance = page.locator('#clearance-card');
    // Left by its exit, by Back and by the address: the card goes with the screen.
    for (const leave of ['exit', 'back', 'address']) {
      await openScreen(page, 'die-clearance');
      await page.getByRole('button', { name: '间隙表', exact: true }).click();
      await clearance.waitFor({ state: 'visible' });
      if (leave === 'exit') await exitScreen(page, 'die-clearance');
      if (leave === 'back') await page.goBack();
      if (leave === 'address') await page.goto(singleFileUrl + '#cup-process');
      await page.waitForSelector(leave === 'address' ? '#screen-cup-process:not([hidden])' : '#menu:not([hidden])');
      assert.equal(await clearance.isVisible(), false, `the card closed with its screen (${leave})`);
      if (leave === 'address') await exitScreen(page, 'cup-process');
    }
    // The flanging card, too.
    await openScreen(page, 'drawn-flange');
    await page.getByRole('button', { name: 'K0', exact: true }).click();
    await page.locator('#card').waitFor({ state: 'visible' });
    await exitScreen(page, 'drawn-flange');
    assert.equal(await page.locator('#card').isVisible(), false);

    // A bad D on the clearance screen, then the process card shown; the clearance
    // card forced open over it: a double click there changes nothing and warns of nothing.
    await openScreen(page, 'die-clearance');
    await page.locator('#die-clearance-input1').click();
    await page.keyboard.press('Control+A');
    await page.keyboard.type('abc');
    await page.keyboard.press('Tab');
    await answerWarning(page);
    const zBefore = await values(page, '#die-clearance-input13, #die-clearance-input14');
    await page.getByRole('button', { name: '间隙表', exact: true }).click();
    await clearance.waitFor({ state: 'visible' });
    await exitScreen(page, 'die-clearance');
    await openScreen(page, 'cup-process');
    const shown = (await warningsShown(page)).length;
    await clearance.evaluate((card) => card.show());
    await clearance.locator('tbody tr').nth(10).locator('td').nth(3).dblclick();
    await clearance.getByRole('button', { name: '填入', exact: true }).click();
    await settle(page);
    assert.equal((await warningsShown(page)).length, shown, 'no warning over the process card');
    await clearance.evaluate((card) => card.close());
    await exitScreen(page, 'cup-process');
    await openScreen(page, 'die-clearance');
    assert.deepEqual(await values(page, '#die-clearance-input13, #die-clearance-input14'), zBefore);
    assert.equal(await page.locator('#die-clearance-input1').inputValue(), 'abc');
    await context.close();
  });

  test('the clearance card opens with its screen\'s fields and its 填入 in view', async () => {
    for (const [width, height] of [[1280, 800], [1366, 768], [1024, 768], [1440, 900]]) {
      const { context, page } = await openApp({ width, height });
      const label = `${width}×${height}`;
      await openScreen(page, 'die-clearance');
      await page.getByRole('button', { name: '间隙表', exact: true }).click();
      const card = page.locator('#clearance-card');
      await card.waitFor({ state: 'visible' });
      const view = { left: 0, top: 0, right: width, bottom: height };
      const cardBox = await box(card);
      const fill = card.getByRole('button', { name: '填入', exact: true });
      assert.ok(inside(cardBox, view), `${label}: the card in the window`);
      assert.ok(inside(await box(fill), view), `${label}: 填入 in view`);
      assert.ok(inside(await box(card.locator('h2')), view), `${label}: the card's title in view`);
      // The screen may be taller than the window (its twenty fields stand in one
      // column): each field, scrolled to, is in view and not under the card.
      for (const row of await page.locator('#screen-die-clearance .field').all()) {
        await row.scrollIntoViewIfNeeded();
        const field = await box(row);
        assert.ok(inside(field, view), `${label}: a field of the screen in view`);
        assert.ok(!overlaps(field, await box(card)), `${label}: no field under the card`);
      }
      // The screen's own buttons stay free too, as the card opened over the page's top.
      await page.evaluate(() => window.scrollTo(0, 0));
      for (const button of await page.locator('#screen-die-clearance .screen-buttons button').all()) {
        assert.ok(!overlaps(await box(button), await box(card)), `${label}: "${await button.textContent()}" not under the card`);
      }
      // A pair chosen and filled: Zmin and Zmax change in view beside the card.
      const row = card.locator('tbody tr').nth(10);
      await row.locator('td').nth(3).scrollIntoViewIfNeeded();
      await row.locator('td').nth(3).click();
      await fill.click();
      assert.deepEqual(await values(page, '#die-clearance-input13, #die-clearance-input14'), ['0.260', '0.380']);
      for (const id of ['die-clearance-input13', 'die-clearance-input14']) {
        await page.locator('#' + id).scrollIntoViewIfNeeded();
        assert.ok(inside(await box(page.locator('#' + id)), view), `${label}: ${id} in view after 填入`);
      }
      await context.close();
    }
  });

  test('printing the sheet leaves out every card', async () => {
    const { context, page } = await openApp({ width: 1280, height: 800 });
    await openScreen(page, 'die-clearance');
    await page.getByRole('button', { name: '间隙表', exact: true }).click();
    await page.locator('#clearance-card').waitFor({ state: 'visible' });
    await page.locator('#screen-die-clearance .sheet-button').click();
    await page.waitForSelector('#sheet[open]');
    await page.emulateMedia({ media: 'print' });
    for (const id of ['clearance-card', 'card']) {
      assert.equal(await page.locator('#' + id).evaluate((el) => el.getClientRects().length), 0, `#${id} not printed`);
    }
    assert.equal(await page.locator('.sheet-page').evaluate((el) => el.getClientRects().length > 0), true);
    await page.emulateMedia({ media: 'screen' });
    await context.close();
  });
});

// ---- Warnings and first clicks -----------------------------------------------

describe('warnings', () => {
  test('a warning answered is not shown again for the same texts until a result is asked for', async () => {
    const { context, page } = await openApp();
    await openScreen(page, 'die-clearance');
    const warned = async () => (await warningsShown(page)).length;
    await page.keyboard.type('abc');
    await page.keyboard.press('Tab');
    assert.deepEqual(await warningsShown(page), ['D 的输入“abc”不是有效的数字']);
    await answerWarning(page);
    // Back into D by a click, out of it by clicks: nothing new to say.
    await page.locator('#die-clearance-input1').click();
    await page.locator('#die-clearance-input3').click();
    await page.locator('#die-clearance-input1').click();
    await page.locator('#die-clearance-input2').click();
    await settle(page);
    assert.equal(await warned(), 1, 'revisiting the fields brings no warning back');
    assert.deepEqual(await values(page, '#screen-die-clearance .result-field'), ['', '', '', '', '', '']);
    // A Tab out of a field asks for the results: the warning again, once.
    await page.keyboard.press('Tab');
    assert.equal(await warned(), 2);
    await answerWarning(page);
    // A changed text (even back to the same one) is new: its warning shows.
    await page.locator('#die-clearance-input1').click();
    await page.keyboard.press('Control+A');
    await page.keyboard.type('abd');
    await page.locator('#die-clearance-input4').click();
    assert.deepEqual((await warningsShown(page)).slice(2), ['D 的输入“abd”不是有效的数字']);
    await answerWarning(page);
    // Mended: the results come back and no warning is left to show.
    await page.locator('#die-clearance-input1').click();
    await page.keyboard.press('Control+A');
    await page.keyboard.type('40');
    await page.keyboard.press('Tab');
    assert.equal(await warned(), 3);
    assert.deepEqual(await values(page, '#screen-die-clearance .result-field'), ['39.83', '39.73', '满足', '10.1', '10.2', '满足']);
    await context.close();
  });

  test('one click on a screen\'s button acts, a bad text standing or not', async () => {
    const { context, page } = await openApp();
    // A bad text not yet left: its warning, then 退出 leaves without a second click.
    await openScreen(page, 'die-clearance');
    await page.keyboard.type('abc');
    await page.locator('#screen-die-clearance button.exit').click();
    assert.equal(await warningOpen(page), true);
    await answerWarning(page);
    await page.waitForSelector('#menu:not([hidden])');
    // Its warning answered already: 退出 leaves at once.
    await openScreen(page, 'die-clearance');
    await page.locator('#die-clearance-input1').click();
    await page.keyboard.press('Tab');
    assert.equal((await warningsShown(page)).length, 2);
    await answerWarning(page);
    await page.locator('#die-clearance-input1').click();
    await page.locator('#screen-die-clearance button.exit').click();
    await page.waitForSelector('#menu:not([hidden])');
    assert.equal((await warningsShown(page)).length, 2, 'no warning on the way out');
    // 间隙表 with a bad text just typed: the warning, then the card, from one click.
    await openScreen(page, 'die-clearance');
    await page.locator('#die-clearance-input3').click();
    await page.keyboard.press('Control+A');
    await page.keyboard.type('x');
    await page.getByRole('button', { name: '间隙表', exact: true }).click();
    await answerWarning(page);
    await page.locator('#clearance-card').waitFor({ state: 'visible' });
    await context.close();
  });
});

// ---- The address, a reload, the sheet on a phone -----------------------------

describe('address, reload and sheet', () => {
  test('a screen\'s name typed into the address opens it, Back returns', async () => {
    const { context, page, log } = await openApp();
    await page.goto(singleFileUrl + '#cup');
    await page.waitForSelector('#screen-cup:not([hidden])');
    await page.goto(singleFileUrl + '#drawn-flange');
    await page.waitForSelector('#screen-drawn-flange:not([hidden])');
    assert.equal(await page.locator('#screen-cup').isHidden(), true);
    await page.goto(singleFileUrl + '#no-such-screen');
    await page.waitForSelector('#menu:not([hidden])');
    await page.goBack();
    await page.waitForSelector('#screen-drawn-flange:not([hidden])');
    // Its exit leads to the menu, though a screen's entry lies below.
    await page.locator('#screen-drawn-flange button.exit').click();
    await page.waitForSelector('#menu:not([hidden])');
    await page.goBack();
    await page.waitForSelector('#screen-drawn-flange:not([hidden])');
    await page.goBack();
    await page.waitForSelector('#screen-cup:not([hidden])');
    await page.goBack();
    await page.waitForSelector('#menu:not([hidden])');
    assert.deepEqual(log.errors, []);
    await context.close();
  });

  test('a text longer than any number is not kept for a reload, and the reload stays quick', async () => {
    const { context, page } = await openApp();
    await openScreen(page, 'l-bend');
    await page.keyboard.insertText('7'.repeat(4194304));
    await page.keyboard.press('Tab');
    await answerWarning(page);
    // T overtyped: L1's warning again, the texts having changed.
    await page.keyboard.type('3');
    await page.keyboard.press('Tab');
    await answerWarning(page);
    await page.waitForTimeout(50);
    const stored = await page.evaluate(() => sessionStorage.getItem('tavrisk.inputs.l-bend'));
    assert.ok(stored.length < 1000, `${stored.length} characters kept`);
    const started = Date.now();
    await page.reload();
    await page.waitForSelector('html[data-engine="ready"]');
    await page.waitForSelector('#screen-l-bend:not([hidden])');
    const took = Date.now() - started;
    assert.ok(took < 4000, `the reload took ${took} ms`);
    const texts = await values(page, '#screen-l-bend .input-field');
    assert.equal(texts[0], '', 'the long text comes back empty');
    assert.equal(texts[1], '3', 'the other texts come back');
    assert.deepEqual(await values(page, '#screen-l-bend .result-field'), ['', '']);
    assert.equal(await warningOpen(page), false);
    await context.close();
  });

  test('the process card\'s sheet keeps its words whole and scrolls sideways only inside its table', async () => {
    for (const width of [320, 360, 390, 1280]) {
      const { context, page } = await openApp({ width, height: 800 });
      await openScreen(page, 'cup-process');
      await page.locator('#screen-cup-process .sheet-button').click();
      await page.waitForSelector('#sheet[open]');
      for (const media of ['screen', 'print']) {
        await page.emulateMedia({ media });
        const layout = await page.evaluate(() => {
          const sheet = document.querySelector('.sheet-page');
          const tableBox = document.querySelector('.sheet-operations-box');
          // A cell's text on how many lines: the distinct tops of its line boxes.
          const lines = (cell) => {
            const range = document.createRange();
            range.selectNodeContents(cell);
            return new Set([...range.getClientRects()].map((r) => Math.round(r.top))).size;
          };
          return {
            sheet: { scroll: sheet.scrollWidth, client: sheet.clientWidth },
            page: document.documentElement.scrollWidth,
            box: { scroll: tableBox.scrollWidth, client: tableBox.clientWidth },
            cells: [...document.querySelectorAll('.sheet-operations th, .sheet-operations td')]
              .filter((cell) => cell.textContent !== '' && !cell.textContent.includes(' '))
              .map((cell) => ({ text: cell.textContent, lines: lines(cell) })),
          };
        });
        const label = `${width} px, ${media}`;
        assert.ok(layout.cells.some((c) => c.text === '第1次拉深') && layout.cells.some((c) => c.text === '不用'), label);
        for (const cell of layout.cells) assert.equal(cell.lines, 1, `${label}: "${cell.text}" on one line`);
        if (media === 'screen') {
          assert.ok(layout.page <= width, `${label}: the page does not scroll sideways`);
          assert.ok(layout.sheet.scroll <= layout.sheet.client, `${label}: the sheet does not scroll sideways`);
        } else if (width >= 700) {
          // A page's width (A4 less its margins is about 700 px): the whole table on it.
          assert.ok(layout.box.scroll <= layout.box.client, `${label}: the whole table on paper`);
        }
      }
      await page.emulateMedia({ media: 'screen' });
      await context.close();
    }
  });
});
