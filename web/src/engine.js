// SPDX-License-Identifier: MIT
// The page's one door to the WebAssembly engine. Everything the page learns from
// a Recalculate, the calculation sheet included, passes through readOutcome().
//
// Loaded as a classic script (a page opened from disk cannot load modules) and,
// in the tests, with require().
(function (root) {
  'use strict';

  const encoder = new TextEncoder();
  const decoder = new TextDecoder();

  // The engine's outcome document (docs/json.md) as the page uses it, for the
  // calculator it belongs to:
  // results: one text per result field, in the calculator's order, '' where
  // nothing was written; warning: the text of the warning box, or null;
  // inputHints: per input, what it stands for when left empty.
  // A calculation sheet's answer carries more, each exactly as the engine wrote it:
  // working: the steps, each { kind, heading, lines: [{ kind, text }], warns },
  // laid out by the engine (a line's kind: explanation, equation or outcome);
  // workingText: the numbered steps as text (the engine's WorkingText);
  // inputs: the typed texts as the sheet shows them ("sheetInputs", the engine's SheetInputTexts:
  // a number as typed, other texts with invisible characters written out);
  // sheetText, tsv: the whole sheet as text and the inputs and results as
  // tab-separated rows, the texts the page copies.
  function readOutcome(answer, calculator) {
    const outcome = {
      results: calculator.results.map((result) => String(answer.results[result.symbol])),
      warning: answer.warning === null ? null : String(answer.warning),
      notes: Array.isArray(answer.notes) ? answer.notes.map(String) : [],
      // What an empty input stands for in this run (the clearance table's Zmin),
      // by input, '' where nothing.
      inputHints: calculator.inputs.map((input) =>
        (answer.inputHints && typeof answer.inputHints[input.symbol] === 'string' ? answer.inputHints[input.symbol] : '')),
    };
    if (Array.isArray(answer.working)) {
      outcome.working = answer.working.map((step) => ({
        kind: String(step.kind),
        heading: String(step.heading),
        lines: step.lines.map((line) => ({ kind: String(line.kind), text: String(line.text) })),
        warns: step.message !== '',
      }));
      outcome.workingText = String(answer.workingText);
    }
    if (typeof answer.sheetText === 'string') {
      outcome.inputs = answer.sheetInputs.map(String);
      outcome.sheetText = answer.sheetText;
      outcome.tsv = String(answer.tsv);
      // A process card's operations: { heading, rows (the headings' row first), closing }.
      outcome.operations = answer.operations || null;
    }
    return outcome;
  }

  // The stamp of a calculation sheet, "2026-12-13 14:30", in local time.
  function sheetStamp(date) {
    const two = (n) => String(n).padStart(2, '0');
    return `${date.getFullYear()}-${two(date.getMonth() + 1)}-${two(date.getDate())} ` +
      `${two(date.getHours())}:${two(date.getMinutes())}`;
  }

  // The decimal separator and minus sign of a locale, as the browser writes numbers.
  function numberFormatFor(locale) {
    let decimalSeparator = '.';
    let minusSign = '-';
    try {
      const format = new Intl.NumberFormat(locale || undefined, { useGrouping: false });
      for (const part of format.formatToParts(-1.5)) {
        if (part.type === 'decimal') decimalSeparator = part.value;
        if (part.type === 'minusSign') minusSign = part.value;
      }
    } catch (error) {
      // An unknown locale tag: the browser's defaults already apply.
    }
    return { decimalSeparator, minusSign };
  }

  // Copies a text into the module's memory as UTF-8 (without a terminating NUL
  // when `terminate` is false) and returns its address and length.
  function copyIn(module, text, terminate) {
    const bytes = encoder.encode(text);
    const address = module._malloc(bytes.length + 1);
    module.HEAPU8.set(bytes, address);
    module.HEAPU8[address + bytes.length] = 0;
    return { address, length: terminate ? bytes.length + 1 : bytes.length };
  }

  function readText(module, address) {
    const end = module.HEAPU8.indexOf(0, address);
    return decoder.decode(module.HEAPU8.subarray(address, end));
  }

  // Wraps a loaded module. The catalogue (calculators, menu, card, sheet texts)
  // is read once; a calculator is then named to the module by its place in it.
  // setNumberFormat() sets the decimal separator and minus sign of the session
  // (a full stop and '-' until it is called); recalculate() runs one calculator,
  // calculationSheet() runs one with its working and the sheet's texts for the
  // stamp `madeAt`. The ...Document() forms give the engine's JSON text as it is.
  function wrapModule(module) {
    const catalogueText = readText(module, module._tavrisk_catalogue());
    const catalogue = JSON.parse(catalogueText);
    const places = new Map(catalogue.calculators.map((calculator, index) => [calculator.id, index]));
    let formatSet = { decimalSeparator: '.', minusSign: '-' };
    let materialTable = null;

    // Both calls take the same texts; the sheet adds its stamp as last argument.
    function call(entry, id, inputTexts, madeAt, material) {
      const index = places.get(id);
      if (index === undefined) throw new Error('unknown calculator: ' + id);
      const allocations = [];
      const keep = (allocation) => { allocations.push(allocation.address); return allocation; };
      try {
        const count = inputTexts.length;
        const table = keep({ address: module._malloc(8 * count + 8) }).address;
        for (let i = 0; i < count; i += 1) {
          const text = keep(copyIn(module, String(inputTexts[i]), false));
          module.HEAPU32[(table >> 2) + i] = text.address;
          module.HEAPU32[(table >> 2) + count + i] = text.length;
        }
        const args = [index, table, table + 4 * count, count];
        if (madeAt !== undefined) args.push(keep(copyIn(module, String(madeAt), true)).address);
        if (material !== undefined) args.push(material);
        return readText(module, entry(...args));
      } finally {
        for (const address of allocations) module._free(address);
      }
    }
    const calculatorOf = (id) => catalogue.calculators[places.get(id)];
    // One text in, one document out.
    function callWithText(entry, text) {
      const copied = copyIn(module, String(text), false);
      try {
        return readText(module, entry(copied.address, copied.length));
      } finally {
        module._free(copied.address);
      }
    }
    return {
      catalogue() {
        return catalogue;
      },
      catalogueDocument() {
        return catalogueText;
      },
      calculators() {
        return catalogue.calculators;
      },
      setNumberFormat(format) {
        if (format.decimalSeparator === formatSet.decimalSeparator && format.minusSign === formatSet.minusSign) return;
        const separator = copyIn(module, format.decimalSeparator, true);
        const minus = copyIn(module, format.minusSign, true);
        try {
          module._tavrisk_set_number_format(separator.address, minus.address);
        } finally {
          module._free(separator.address);
          module._free(minus.address);
        }
        formatSet = { decimalSeparator: format.decimalSeparator, minusSign: format.minusSign };
      },
      recalculateDocument(id, inputTexts) {
        return call(module._tavrisk_recalculate, id, inputTexts);
      },
      calculationSheetDocument(id, inputTexts, madeAt) {
        return call(module._tavrisk_calculation_sheet, id, inputTexts, madeAt);
      },
      recalculate(id, inputTexts) {
        return readOutcome(JSON.parse(this.recalculateDocument(id, inputTexts)), calculatorOf(id));
      },
      calculationSheet(id, inputTexts, madeAt) {
        return readOutcome(JSON.parse(this.calculationSheetDocument(id, inputTexts, madeAt)), calculatorOf(id));
      },
      // The catalogue's material table (docs/json.md), read once.
      materials() {
        if (!materialTable) materialTable = JSON.parse(readText(module, module._tavrisk_materials()));
        return materialTable;
      },
      // The shop's materials.csv text kept by the page: its usable rows follow the
      // built-in ones in materials() from now on, marked "shop": true.
      setShopMaterials(text) {
        materialTable = JSON.parse(callWithText(module._tavrisk_shop_materials, text));
        return materialTable;
      },
      // The press list of the shop's presses.csv text (docs/json.md).
      shopPresses(text) {
        return JSON.parse(callWithText(module._tavrisk_shop_presses, text));
      },
      // `imported` added after the rows of `stored`, both the CSV text of the
      // shop's `file` ('materials' or 'presses'): { csv, problem }.
      importShopRows(file, stored, imported) {
        const a = copyIn(module, String(stored), false);
        const b = copyIn(module, String(imported), false);
        try {
          return JSON.parse(readText(module, module._tavrisk_shop_import(file === 'presses' ? 1 : 0,
            a.address, a.length, b.address, b.length)));
        } finally {
          module._free(a.address);
          module._free(b.address);
        }
      },
      // What the table's row `material` (its place) fills in calculator `id`:
      // [{ input, symbol, text (null: emptied for the user), reason, waiting (why
      // it waits, as its warning says it; null where filled) }].
      materialFills(id, material) {
        return JSON.parse(readText(module, module._tavrisk_material_fills(places.get(id), material)));
      },
      // recalculate() with a material chosen: a field it leaves to the user that
      // is still blank is the warning, and no result is computed.
      recalculateWithMaterial(id, inputTexts, material) {
        return readOutcome(JSON.parse(call(module._tavrisk_material_recalculate, id, inputTexts, undefined, material)),
          calculatorOf(id));
      },
      // The choice's status for these texts: { status, warning (the first waiting
      // field's, or null), detail }.
      materialState(id, inputTexts, material) {
        return JSON.parse(call(module._tavrisk_material_state, id, inputTexts, undefined, material));
      },
      // calculationSheet() with the material's step first in the working.
      calculationSheetWithMaterial(id, inputTexts, madeAt, material) {
        return readOutcome(JSON.parse(call(module._tavrisk_material_sheet, id, inputTexts, madeAt, material)),
          calculatorOf(id));
      },
      // The bytes the module's memory holds now; it never shrinks while the
      // module lives.
      memoryBytes() {
        return module.HEAPU8.length;
      },
    };
  }

  // Loads the engine: `factory` is the generated createTavriskEngine, `options`
  // goes to it (wasmBinary when the page carries the bytes itself).
  function loadEngine(factory, options) {
    return factory(options || {}).then(wrapModule);
  }

  const api = { loadEngine, numberFormatFor, readOutcome, sheetStamp };
  if (typeof module === 'object' && module.exports) module.exports = api;
  else root.TavriskEngine = api;
})(typeof self !== 'undefined' ? self : this);
