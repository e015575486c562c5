// SPDX-License-Identifier: MIT
// The Web edition's screens: the main menu, the calculator screens, their
// calculation sheets and the coefficient card, built from the engine's catalogue
// (the JSON data block the build writes into the page: the calculators, the
// menu's groups and captions, the card, the sheet's fixed texts) plus what only
// this medium needs: layout, diagrams, spacing, focus, dialogs.
//
// The page's entry: it puts the parts together, in the order they go on the
// page. web/tools/join-modules.cjs joins it and the modules it imports into the
// page's one script.

import { startEngineSession } from './engine-session.js';
import { createWarningBox } from './warning-box.js';
import { createCard, createClearanceCard } from './card.js';
import { createSheet } from './sheet.js';
import { calculatorScreens } from './screen.js';
import { startNavigation } from './history.js';
import { createShopData } from './shop-data.js';

// Without an engine no result stands on any screen made so far.
const session = startEngineSession(() => {
  for (const screen of navigation.screens()) screen.writeResults(null);
});
const warning = createWarningBox();
// The card a screen's card button opens: the clearance screen's, or the flanging
// coefficients of the flanging screens.
const flangingCard = createCard(() => navigation.current());
const clearanceCard = createClearanceCard(() => navigation.current());
const card = {
  open: (from, screen) => (screen.calculator.screen.card === 'clearance' ? clearanceCard.open(from, screen)
    : flangingCard.open(from)),
  boxes: [flangingCard.box, clearanceCard.box],
  // A card belongs to the screen that opened it: it closes as that screen goes.
  closeAll: () => { flangingCard.dismiss(); clearanceCard.dismiss(); },
};
const sheet = createSheet(session, warning);
const CalculatorScreen = calculatorScreens({
  session, warning, card, sheet,
  isShown: (screen) => navigation.current() === screen,
  exit: () => navigation.closeScreen(),
});
const shopData = createShopData(session, warning);
const navigation = startNavigation({
  makeScreen: (calculator) => new CalculatorScreen(calculator),
  card, sheet, shopData,
});
navigation.start();

// The script has started: the static page's message for a page that could not
// start goes.
const notStarted = document.getElementById('not-started');
if (notStarted) notStarted.remove();
document.documentElement.dataset.menu = 'ready';
performance.mark('tavrisk-menu-ready');
