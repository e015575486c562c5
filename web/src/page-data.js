// SPDX-License-Identifier: MIT
// What every part of the page reads: the engine's catalogue (the JSON data block
// the build writes into the page: the calculators, the menu's groups and
// captions, the card, the sheet's fixed texts), the session's number format and
// the few words and limits that are the page's own.

// What the page adds to each calculator's screen: the space between the inputs
// and the results (in twips; 15 twips make a pixel). The texts and the diagram
// (exit caption, card button, the result table's headings, the drawing's file)
// are the engine's, in the calculator's "screen" member.
export const SCREENS = {
  'l-bend': { resultsGap: 700 },
  'u-bend': { resultsGap: 500 },
  'cup': { resultsGap: 1500 },
  'flanged-cup': { resultsGap: 1800 },
  'pre-hole-flanging': { resultsGap: 1200 },
  'drawn-flange': { resultsGap: 800 },
  'springback': { resultsGap: 1400 },
  'blanking-force': { resultsGap: 600 },
  'bending-force': { resultsGap: 600 },
  'drawing-force': { resultsGap: 600 },
  'drawing-stages': { resultsGap: 300 },
  'cup-process': { resultsGap: 300 },
};

// The program's name: the menu's title, the warning box's, the page's.
export const PAGE_TITLE = 'Tavrisk';
// The most characters an input field holds, as on the desktop.
export const INPUT_LIMIT = 4194304;

export const pageData = JSON.parse(document.getElementById('tavrisk-data').textContent);
export const calculators = new Map(pageData.calculators.map((c) => [c.id, c]));
export const SHEET = pageData.sheet;
export const CARD = pageData.flangingCard;
export const format = TavriskEngine.numberFormatFor(navigator.language);

// Default texts are written with a full stop; a comma locale shows its comma,
// so that a screen reads its own defaults.
export function localize(text) {
  return text.split('.').join(format.decimalSeparator);
}
