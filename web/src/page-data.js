// SPDX-License-Identifier: MIT
// What every part of the page reads: the engine's catalogue (the JSON data block
// the build writes into the page: the calculators, the menu's groups and
// captions, the card, the sheet's fixed texts; each calculator's screen: its
// texts, its diagram, the gap above its results, its result table), the session's
// number format and the few words and limits that are the page's own.

// The program's name: the menu's title, the warning box's, the page's.
export const PAGE_TITLE = 'Tavrisk';
// The most characters an input field holds, as on the desktop.
export const INPUT_LIMIT = 4194304;

export const pageData = JSON.parse(document.getElementById('tavrisk-data').textContent);
export const calculators = new Map(pageData.calculators.map((c) => [c.id, c]));
export const SHEET = pageData.sheet;
export const CARD = pageData.flangingCard;
export const CLEARANCE_CARD = pageData.clearanceCard;
// Every clearance table the card shows, 表2-8 first.
export const CLEARANCE_CARDS = pageData.clearanceCards || [pageData.clearanceCard];
export const format = TavriskEngine.numberFormatFor(navigator.language);

// Default texts are written with a full stop; a comma locale shows its comma,
// so that a screen reads its own defaults.
export function localize(text) {
  return text.split('.').join(format.decimalSeparator);
}
