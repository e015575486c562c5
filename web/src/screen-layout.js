// SPDX-License-Identifier: MIT
// A calculator screen's elements, as the desktop's window lays them out: the
// title bar, the captions and fields of the inputs, the gap, the result fields
// (the draws as a table where the calculator has one), the diagram and the
// buttons. The screen's texts besides its fields come from the engine's catalogue.

import { element } from './dom.js';
import { INPUT_LIMIT, SHEET, localize, pageData } from './page-data.js';
import { SHEET_PAGE } from './sheet.js';

// A caption "F卸 =" as its name and its "=": the page sets every "=" of a
// screen in one column, whatever the width of the name before it (the
// caption's spaces line them up only in the desktop's font).
function captionParts(caption) {
  const parts = /^(.*?)\s*=\s*$/.exec(caption);
  if (!parts) return [caption];
  return [element('span', { className: 'caption-name', text: parts[1] }),
    element('span', { className: 'caption-equals', text: '=' })];
}

// A field's tooltip and accessible description, as the desktop has them.
function describe(definition) {
  return definition.symbol + '：' + definition.meaning;
}

// The unit right beside a field, as an engineer writes it after the value
// ("mm", "MPa", "kN"); an empty cell for a coefficient or a count.
function unitOf(definition) {
  return element('span', { className: 'unit', 'aria-hidden': 'true', text: definition.unit || '' });
}

// A column heading of a result table with its column's unit, as tables write it:
// "直径 di（mm）".
function headingWithUnit(heading, definition) {
  return definition && definition.unit ? `${heading}（${definition.unit}）` : heading;
}

// The screen of `calculator`, put on the page hidden; its texts, its diagram and
// the gap above its results (in twips, 15 to a pixel) are the catalogue's.
// Returns its parts: root, inputs, results, announcer, exitButton, cardButton
// (where the screen has the card), sheetButton, diagramInfo.
export function layOutScreen(calculator) {
  const prefix = calculator.id;
  const title = element('h1', { id: prefix + '-title', className: 'title-bar', text: calculator.title });
  // A column for the units where any field has one; the first seven screens keep their look.
  const withUnits = [...calculator.inputs, ...calculator.results].some((d) => d.unit);
  const fields = element('div', { className: withUnits ? 'fields with-units' : 'fields' });

  // A choice input: a drop-down of its texts where a field would stand, chosen by
  // the arrows, by typing a text's start or with the mouse, its value the text.
  const choice = (definition, id) => {
    const select = element('select', {
      id, className: 'input-field choice-field', title: describe(definition), 'aria-describedby': id + '-meaning',
    }, definition.choices.map((c) => element('option', { value: c.text, text: c.text })));
    select.value = definition.default;
    return select;
  };
  const field = (definition, index, kind, parent) => {
    const id = `${prefix}-${kind}${index + 1}`;
    if (kind === 'input' && definition.choices) {
      const select = choice(definition, id);
      const meaning = element('span', { id: id + '-meaning', hidden: true, text: describe(definition) });
      const label = element('label', { htmlFor: id, className: 'caption' }, captionParts(definition.caption));
      // An empty unit cell where the screen has units, so that the rows line up.
      fields.append(element('div', { className: 'field' }, [label, select, ...(withUnits ? [unitOf(definition)] : []), meaning]));
      return select;
    }
    const input = element('input', {
      id, type: 'text', className: kind === 'input' ? 'input-field' : 'result-field',
      inputMode: 'decimal', autocomplete: 'off', spellcheck: false,
      autocapitalize: 'off', title: describe(definition), 'aria-describedby': id + '-meaning',
    });
    input.value = localize(definition.default);
    if (kind === 'result') {
      input.readOnly = true;
      input.tabIndex = -1;
    } else {
      // The desktop field's limit: no longer text can be typed or pasted.
      input.maxLength = INPUT_LIMIT;
    }
    // The description a screen reader gives after the name; the tooltip says the same.
    const meaning = element('span', { id: id + '-meaning', hidden: true, text: describe(definition) });
    if (parent) {
      // A cell of the draws' table: its name is its symbol ("d3"), as on the
      // command line; the column and row captions are for the eye.
      input.setAttribute('aria-label', definition.symbol);
      parent.append(element('div', { className: 'draw-cell' }, [input, meaning]));
    } else {
      const label = element('label', { htmlFor: id, className: 'caption' }, captionParts(definition.caption));
      fields.append(element('div', { className: 'field' }, [label, input, ...(withUnits ? [unitOf(definition)] : []), meaning]));
    }
    return input;
  };
  // Captions over groups of inputs, where the catalogue gives them ("零件", "材料" …).
  const groups = calculator.screen.inputGroups || [];
  const inputs = calculator.inputs.map((definition, i) => {
    for (const group of groups) {
      if (group.firstInput === i) fields.append(element('p', { className: 'input-group', text: group.caption }));
    }
    return field(definition, i, 'input');
  });
  const texts = calculator.screen;
  const gap = element('div', { className: 'results-gap', 'aria-hidden': 'true' });
  gap.style.setProperty('--gap', `${texts.resultsGap / 15}px`);
  fields.append(gap);
  const draws = texts.resultTable;
  let drawsTable = null;
  const tableFrom = draws ? draws.firstResult : calculator.results.length;
  const results = calculator.results.slice(0, tableFrom).map((definition, i) => field(definition, i, 'result'));
  if (draws) {
    // The draws as rows of result fields under their column captions.
    const rest = calculator.results.slice(tableFrom);
    const headings = draws.columnHeadings.map((c, i) => headingWithUnit(c, rest[i]));
    const table = element('div', {
      className: draws.columnHeadings.length > 3 ? 'draws wide' : 'draws',
      role: 'group', 'aria-label': headings.join(' '),
    });
    const columns = draws.columnHeadings.length;
    table.style.setProperty('--columns', String(columns));
    table.append(element('span', { className: 'draws-corner', 'aria-hidden': 'true' }),
      ...headings.map((c) => element('span', { className: 'draws-heading', 'aria-hidden': 'true', text: c })));
    for (let i = 0; i < rest.length; i += 1) {
      if (i % columns === 0) {
        table.append(element('span', {
          className: 'draws-row', 'aria-hidden': 'true', text: draws.rowCaptions[i / columns],
        }));
      }
      results.push(field(rest[i], tableFrom + i, 'result', table));
    }
    // The table stands under the fields and the diagram, across the screen: the
    // diagram keeps its room beside the fields, and a wide table (the process
    // card's draws) scrolls inside itself where the window is narrower.
    drawsTable = table;
  }
  // The results of each Recalculate, said politely once written.
  const announcer = element('p', { className: 'announcer', role: 'status', 'aria-live': 'polite', 'aria-atomic': 'true' });

  const buttons = element('div', { className: 'screen-buttons' });
  const cardButton = texts.cardButton
    ? element('button', { type: 'button', className: 'push', text: texts.cardButton }) : null;
  if (cardButton) buttons.append(cardButton);
  const exitButton = element('button', { type: 'button', className: 'push exit', text: texts.exit });
  buttons.prepend(exitButton);
  // Among the screen's buttons: it covers nothing, on a phone too, and is the
  // last stop of the Tab cycle.
  const sheetButton = element('button', {
    type: 'button', className: 'push sheet-button', text: SHEET.button, title: SHEET_PAGE.buttonTip,
    'aria-keyshortcuts': 'Control+P',
  });
  buttons.append(sheetButton);

  const diagramInfo = pageData.diagrams[texts.diagram];
  const diagram = element('img', {
    className: 'diagram', src: diagramInfo.url, alt: calculator.title + ' 示意图',
    width: String(diagramInfo.width), height: String(diagramInfo.height),
  });
  diagram.style.setProperty('--natural-width', `${diagramInfo.width}px`);

  // The buttons follow the fields in the Tab cycle; beside the fields they
  // stand under the diagram, in view with the first fields, and on a phone
  // under the results.
  const root = element('section', {
    id: 'screen-' + prefix, className: 'window screen', 'aria-labelledby': title.id, hidden: true,
  }, [title, element('div', { className: 'screen-body' }, [fields, element('div', { className: 'diagram-box' }, [diagram]), buttons]
    .concat(drawsTable ? [drawsTable] : [])),
    announcer]);
  document.getElementById('app').append(root);
  return { root, inputs, results, announcer, exitButton, cardButton, sheetButton, diagramInfo };
}
