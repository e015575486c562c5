// SPDX-License-Identifier: MIT
// What a reload keeps.
//
// Each screen's texts live as long as the browser's tab (sessionStorage), so
// that a reload, or a swipe away from the page and back, brings them back.
// What comes back is data like anything typed: texts checked for their count
// and length, put into the fields through .value, their results computed
// anew by the engine; nothing stored is ever shown as a result or as markup.

import { calculators } from './page-data.js';

const KEPT_PREFIX = 'tavrisk.inputs.';
// The longest text kept: a number's text is short (a few dozen characters; the
// smallest double written out in full takes about 1,100). A longer one is no
// number a field could use: it comes back empty rather than slowing every
// reload with megabytes.
export const KEPT_LIMIT = 4096;
// A material's name is short; anything longer was not written by the page.
const MATERIAL_NAME_LIMIT = 64;

// The tab's storage, or null where the browser has it switched off (reading
// it then throws).
function sessionStore() {
  try {
    return window.sessionStorage || null;
  } catch (error) {
    return null;
  }
}

// What the tab kept of a screen: { typed, computed }, the texts in its fields
// and those its results on screen were computed from; null for nothing valid.
export function keptTexts(calculator) {
  const store = sessionStore();
  let stored = null;
  try {
    stored = store && store.getItem(KEPT_PREFIX + calculator.id);
  } catch (error) {
    stored = null;
  }
  if (typeof stored !== 'string') return null;
  let kept;
  try {
    kept = JSON.parse(stored);
  } catch (error) {
    return null;
  }
  const texts = (list) => Array.isArray(list) && list.length === calculator.inputs.length &&
    list.every((text) => typeof text === 'string' && text.length <= KEPT_LIMIT);
  if (!kept || typeof kept !== 'object' || !texts(kept.typed)) return null;
  if (kept.computed !== null && !texts(kept.computed)) return null;
  // The material chosen: a name, looked up in the table as any name.
  const material = typeof kept.material === 'string' && kept.material.length <= MATERIAL_NAME_LIMIT
    ? kept.material : null;
  return { typed: kept.typed.slice(), computed: (kept.computed || kept.typed).slice(), material };
}

function keepTexts(calculator, typedTexts, computedTexts, material) {
  const store = sessionStore();
  if (!store) return;
  const keepable = (text) => (text.length <= KEPT_LIMIT ? text : '');
  const typed = typedTexts.map(keepable);
  const computed = computedTexts.map(keepable);
  const key = KEPT_PREFIX + calculator.id;
  const same = typed.every((text, i) => text === computed[i]);
  try {
    store.setItem(key, JSON.stringify({ typed, computed: same ? null : computed, material: material || null }));
  } catch (error) {
    // Beyond the storage's room (texts of megabytes): nothing kept rather
    // than older texts.
    try { store.removeItem(key); } catch (ignored) { /* nothing to remove */ }
  }
}

// The screens whose texts are to be kept: written once the event at hand is
// done, never in the way of a Recalculate or a focus, and at the latest as the
// page goes (a reload, a swipe away).
const keeping = new Set();
export function keepSoon(screen) {
  if (keeping.size === 0) setTimeout(keepNow, 0);
  keeping.add(screen);
}
function keepNow() {
  for (const screen of keeping) {
    keepTexts(screen.calculator, screen.inputTexts(), screen.recalculatedTexts, screen.materialName);
  }
  keeping.clear();
}
window.addEventListener('pagehide', keepNow);

export function forgetTexts() {
  keeping.clear();
  const store = sessionStore();
  if (!store) return;
  try {
    for (const id of calculators.keys()) store.removeItem(KEPT_PREFIX + id);
  } catch (error) {
    // Nothing kept, nothing to forget.
  }
}
