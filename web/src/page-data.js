// SPDX-License-Identifier: MIT
// What every part of the page reads: the engine's catalogue (the JSON data block
// the build writes into the page: the calculators, the menu's groups and
// captions, the card, the sheet's fixed texts), the session's number format and
// the few words and limits that are the page's own.

// What the page adds to each calculator's screen: the diagram and the space
// between the inputs and the results (in twips, as the desktop layout has it;
// 15 twips make a pixel). The texts (exit caption, card button, the result
// table's headings) are the engine's, in the calculator's "screen" member.
export const SCREENS = {
  'l-bend': { diagram: 'diagram_l_bend.svg', resultsGap: 700 },
  'u-bend': { diagram: 'diagram_u_bend.svg', resultsGap: 500 },
  'cup': { diagram: 'diagram_cup_without_flange.svg', resultsGap: 1500 },
  'flanged-cup': { diagram: 'diagram_cup_with_flange.svg', resultsGap: 1800 },
  'pre-hole-flanging': { diagram: 'diagram_pre_hole_flanging.svg', resultsGap: 1200 },
  'drawn-flange': { diagram: 'diagram_drawn_flange.svg', resultsGap: 800 },
  'springback': { diagram: 'diagram_springback.svg', resultsGap: 1400 },
  'blanking-force': { diagram: 'diagram_blanking_force.svg', resultsGap: 600 },
  'bending-force': { diagram: 'diagram_bending_force.svg', resultsGap: 600 },
  'drawing-force': { diagram: 'diagram_drawing_force.svg', resultsGap: 600 },
  'drawing-stages': { diagram: 'diagram_drawing_stages.svg', resultsGap: 300 },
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
