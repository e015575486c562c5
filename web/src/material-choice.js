// SPDX-License-Identifier: MIT
// The material choice of a calculator screen, for every calculator whose inputs
// the engine's material table fills (σb, τ, σs, E): the engine says which fields
// a row fills and with what, the page only shows it. Choosing a row fills those
// fields and recalculates; an overtyped field makes the status say "已修改".

import { element } from './dom.js';

// Adds the choice under the buttons of `screen` once the engine is there, if its
// calculator takes a material. `recalculate()` runs the screen's Recalculate.
export function addMaterialChoice(screen, session, recalculate) {
  session.withEngine(() => {
    const engine = session.engine();
    const table = engine.materials();
    if (table.materials.length === 0 || engine.materialFills(screen.calculator.id, 0).length === 0) return;
    const texts = table.texts;
    const id = screen.calculator.id + '-material';
    const choice = element('select', { id, className: 'material-choice' },
      [element('option', { value: '', text: texts.noChoice })].concat(table.materials.map((row, i) =>
        element('option', { value: String(i), text: row.name, title: `${row.grade}，${row.standard}，${row.condition}\n来源：${row.source}` }))));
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
    screen.materialChoice = choice;
    screen.materialStatus = status;
  });
}
