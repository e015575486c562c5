// SPDX-License-Identifier: MIT
// The material choice of a calculator screen, for every calculator whose inputs
// the engine's material table fills (σb, τ, σs, E): the engine says which fields
// a row fills and with what, which it empties for the user and why, and what the
// status says; the page only shows it. Choosing a row fills those fields, empties
// the others it has no usable value for, and recalculates; a field left to the
// user warns when it is left empty, and no result is computed without it. The
// choice is kept over a reload with the texts.

import { element } from './dom.js';
import { pageData } from './page-data.js';
import { SHOP_MATERIALS_CHANGED } from './shop-data.js';

// Adds the choice under the buttons of `screen` once the engine is there, if its
// calculator takes a material. `recalculate()` runs the screen's Recalculate
// without a warning box for a field that waits (the status says it).
// `keptName`: the material chosen before a reload, or null.
export function addMaterialChoice(screen, session, recalculate, keptName) {
  session.withEngine(() => {
    const engine = session.engine();
    const table = engine.materials();
    if (table.materials.length === 0 || engine.materialFills(screen.calculator.id, 0).length === 0) return;
    const texts = table.texts;
    const id = screen.calculator.id + '-material';
    const choice = element('select', { id, className: 'material-choice' });
    // The built-in rows, then the shop's, marked; a row's value is its place.
    let rows = table.materials;
    const listRows = () => {
      const mark = pageData.shopData.shopMark;
      choice.replaceChildren(element('option', { value: '', text: texts.noChoice }), ...rows.map((row, i) =>
        element('option', {
          value: String(i), text: row.shop ? row.label + mark : row.label,
          title: `${row.shop ? pageData.shopData.title + '：' : ''}${row.grade}，${row.standard}，${row.condition}\n来源：${row.source}`,
        })));
    };
    listRows();
    const status = element('span', { id: id + '-status', className: 'material-status', role: 'status', 'aria-live': 'polite' });
    choice.setAttribute('aria-describedby', status.id);
    // Named by the text before it; a caption with "=" is a field's label, this is none.
    choice.setAttribute('aria-labelledby', id + '-label');
    const row = element('div', { className: 'material-field' },
      [element('span', { id: id + '-label', className: 'material-label', text: texts.choiceLabel }), choice, status]);
    // Among the screen's buttons, after the sheet button: the last stop of the Tab cycle.
    screen.sheetButton.parentElement.append(row);
    screen.cycleTab(choice);

    let fills = [];
    const update = () => {
      if (screen.material === null) { status.textContent = ''; status.title = ''; return; }
      const state = session.engine().materialState(screen.calculator.id, screen.inputTexts(), screen.material);
      status.textContent = state.status;
      status.title = state.detail.replaceAll('；', '\n');
    };
    const choose = (value) => {
      screen.material = value === '' ? null : Number(value);
      screen.materialName = screen.material === null ? null : rows[screen.material].name;
      fills = screen.material === null ? [] : session.engine().materialFills(screen.calculator.id, screen.material);
    };
    // A warning of the engine for the fields on screen: shown as it is, unless it
    // is that of a field the material leaves to the user while another field is
    // being left (`left`: its index; -1 for the choice itself): the status line
    // says that one, and its own warning comes when it is left empty.
    screen.materialWarning = (warning, left) => {
      if (screen.material === null || left === undefined) return warning;
      const waits = fills.filter((fill) => fill.text === null && screen.inputs[fill.input].value.trim() === '');
      if (!waits.some((fill) => fill.waiting === warning)) return warning;
      const own = waits.find((fill) => fill.input === left);
      return own ? own.waiting : null;
    };
    choice.addEventListener('change', () => {
      choose(choice.value);
      // Every field the row has no usable value for is emptied: a value kept from
      // the worked example or from the material before would be taken for this one's.
      for (const fill of fills) screen.inputs[fill.input].value = fill.text === null ? '' : fill.text;
      update();
      if (screen.material !== null) recalculate();
      else screen.keep();
    });
    screen.inputs.forEach((input) => input.addEventListener('input', update));
    // The shop's table changed: listed anew; a shop row chosen stays chosen while
    // the table has a row of its name, and its values as they were filled.
    document.addEventListener(SHOP_MATERIALS_CHANGED, () => {
      rows = session.engine().materials().materials;
      const chosen = choice.value === '' ? null : choice.options[choice.selectedIndex].textContent;
      listRows();
      const again = chosen === null ? -1 : [...choice.options].findIndex((o) => o.textContent === chosen);
      choice.value = again > 0 ? choice.options[again].value : '';
      if (choice.value === '') { screen.material = null; screen.materialName = null; fills = []; } else {
        screen.material = Number(choice.value);
        screen.materialName = rows[screen.material].name;
        fills = session.engine().materialFills(screen.calculator.id, screen.material);
      }
      update();
    });
    screen.materialChoice = choice;
    screen.materialStatus = status;
    // The choice made before a reload comes back with the texts, which are the
    // user's: nothing is filled again.
    const kept = keptName ? rows.findIndex((material) => material.name === keptName) : -1;
    if (kept >= 0) {
      choice.value = String(kept);
      choose(choice.value);
      update();
    }
  });
}
