// SPDX-License-Identifier: MIT
// The material choice of a calculator screen, for every calculator whose inputs
// the engine's material table fills (σb, τ, σs, E): the engine says which fields
// a row fills and with what, the page only shows it. Choosing a row fills those
// fields and recalculates; an overtyped field makes the status say "已修改".

import { element } from './dom.js';
import { pageData } from './page-data.js';
import { SHOP_MATERIALS_CHANGED } from './shop-data.js';

// Adds the choice under the buttons of `screen` once the engine is there, if its
// calculator takes a material. `recalculate()` runs the screen's Recalculate.
export function addMaterialChoice(screen, session, recalculate) {
  session.withEngine(() => {
    const engine = session.engine();
    const table = engine.materials();
    if (table.materials.length === 0 || engine.materialFills(screen.calculator.id, 0).length === 0) return;
    const texts = table.texts;
    const id = screen.calculator.id + '-material';
    const choice = element('select', { id, className: 'material-choice' });
    // The built-in rows, then the shop's, marked; a row's value is its place.
    const listRows = (rows) => {
      const mark = pageData.shopData.shopMark;
      choice.replaceChildren(element('option', { value: '', text: texts.noChoice }), ...rows.map((row, i) =>
        element('option', {
          value: String(i), text: row.shop ? row.name + mark : row.name,
          title: `${row.shop ? pageData.shopData.title + '：' : ''}${row.grade}，${row.standard}，${row.condition}\n来源：${row.source}`,
        })));
    };
    listRows(table.materials);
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
      if (choice.value === '') { status.textContent = ''; status.title = ''; return; }
      const modified = fills.filter((f) => f.text !== null && screen.inputs[f.input].value !== f.text);
      const left = fills.filter((f) => f.text === null);
      const symbols = (list) => list.map((f) => f.symbol).join('、');
      status.textContent = modified.length > 0 ? `${texts.modified}：${symbols(modified)}`
        : left.length > 0 ? texts.leftToUser + symbols(left)
          : texts.filled + symbols(fills);
      status.title = fills.map((f) => f.reason).join('\n');
    };
    choice.addEventListener('change', () => {
      screen.material = choice.value === '' ? null : Number(choice.value);
      fills = screen.material === null ? [] : session.engine().materialFills(screen.calculator.id, screen.material);
      for (const fill of fills) if (fill.text !== null) screen.inputs[fill.input].value = fill.text;
      update();
      if (screen.material !== null) recalculate();
    });
    screen.inputs.forEach((input) => input.addEventListener('input', update));
    // The shop's table changed: listed anew; a shop row chosen stays chosen while
    // the table has a row of its name, and its values as they were filled.
    document.addEventListener(SHOP_MATERIALS_CHANGED, () => {
      const rows = session.engine().materials().materials;
      const chosen = choice.value === '' ? null : choice.options[choice.selectedIndex].textContent;
      listRows(rows);
      const again = chosen === null ? -1 : [...choice.options].findIndex((o) => o.textContent === chosen);
      choice.value = again > 0 ? choice.options[again].value : '';
      screen.material = choice.value === '' ? null : Number(choice.value);
      if (screen.material === null) fills = [];
      update();
    });
    screen.materialChoice = choice;
    screen.materialStatus = status;
  });
}
