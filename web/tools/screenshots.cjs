#!/usr/bin/env node
// SPDX-License-Identifier: MIT
// The Web edition's menu, the drawn-flange screen (with a warning answered and
// the coefficient card open on the desktop), the L-bend screen's calculation
// sheet (its top, and its working) and the multi-stage drawing's screen at
// desktop and phone size, as PNG.
//
// usage: screenshots.cjs <folder>   (TAVRISK_WEB_DIR: the build-web folder)
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const { launchBrowser, openPage, onlyFile, singleFileUrl } = require('../tests/browser-support.cjs');

const SIZES = {
  desktop: { viewport: { width: 1280, height: 720 }, scale: 1 },
  phone: { viewport: { width: 360, height: 740 }, scale: 2 },
};

async function main() {
  const folder = path.resolve(process.argv[2] || 'docs/screenshots/web');
  fs.mkdirSync(folder, { recursive: true });
  const browser = await launchBrowser();
  try {
    for (const [name, { viewport, scale }] of Object.entries(SIZES)) {
      const { context, page } = await openPage(browser, { allowed: onlyFile, viewport });
      // A phone's pixel density: the page is laid out at 360 px and drawn sharply.
      const session = await context.newCDPSession(page);
      await session.send('Emulation.setDeviceMetricsOverride', {
        width: viewport.width, height: viewport.height, deviceScaleFactor: scale, mobile: name === 'phone',
      });
      await page.goto(singleFileUrl);
      await page.waitForSelector('html[data-engine="ready"]');
      await page.screenshot({ path: path.join(folder, `menu-${name}.png`), fullPage: true });

      await page.click('#menu button[data-calculator="drawn-flange"]');
      await page.keyboard.press('Tab');
      await page.keyboard.press('Tab');
      await page.keyboard.press('Tab');
      await page.keyboard.type('16');
      await page.keyboard.press('Tab');
      await page.screenshot({ path: path.join(folder, `drawn-flange-${name}.png`), fullPage: true });

      await page.keyboard.type('abc');
      await page.keyboard.press('Tab');
      await page.screenshot({ path: path.join(folder, `warning-${name}.png`) });
      await page.keyboard.press('Enter');
      // Mended before the card is opened.
      await page.keyboard.press('Shift+Tab');
      await page.keyboard.press('Control+A');
      await page.keyboard.type('0.75');
      await page.keyboard.press('Tab');

      await page.click('#screen-drawn-flange button:text-is("K0")');
      await page.screenshot({ path: path.join(folder, `card-${name}.png`), fullPage: name === 'desktop' });
      await page.keyboard.press('Escape');

      // The sheet of the L bend's worked example, with R overtyped and not yet left.
      await page.goBack();
      await page.click('#menu button[data-calculator="l-bend"]');
      await page.locator('#l-bend-input4').focus();
      await page.keyboard.press('Control+A');
      await page.keyboard.type('0.3');
      await page.keyboard.press('Control+P');
      await page.waitForSelector('#sheet[open]');
      await page.screenshot({ path: path.join(folder, `sheet-${name}.png`) });
      await page.locator('.sheet-working').evaluate((list) => list.previousElementSibling.scrollIntoView());
      await page.screenshot({ path: path.join(folder, `sheet-working-${name}.png`) });
      await page.keyboard.press('Escape');

      // The multi-stage drawing's worked example: its draws as rows of three fields.
      await page.goBack();
      await page.click('#menu button[data-calculator="drawing-stages"]');
      await page.waitForSelector('#screen-drawing-stages:not([hidden])');
      await page.screenshot({ path: path.join(folder, `drawing-stages-${name}.png`), fullPage: true });
      await context.close();
    }
  } finally {
    await browser.close();
  }
  console.log(`Screenshots in ${folder}`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
