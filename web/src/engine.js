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

  // The engine's answer to one Recalculate, as the page uses it:
  // results: one text per result field, '' where nothing was written;
  // warning: the text of the warning box, or null.
  // A calculation sheet's answer carries more, each exactly as the engine wrote it:
  // working: the steps, each { kind, text (its lines), warns };
  // workingText: the numbered steps as text (the engine's WorkingText);
  // inputs: the typed texts as the sheet shows them (the engine's SheetInputTexts:
  // a number as typed, other texts with invisible characters written out);
  // sheetText, tsv: the whole sheet as text and the inputs and results as
  // tab-separated rows, the texts the page copies.
  function readOutcome(answer) {
    const outcome = {
      results: answer.results.map(String),
      warning: answer.warning === null ? null : String(answer.warning),
    };
    if (Array.isArray(answer.working)) {
      outcome.working = answer.working.map((step) => ({
        kind: String(step.kind), text: String(step.text), warns: step.warns === true,
      }));
      outcome.workingText = String(answer.workingText);
    }
    if (typeof answer.sheetText === 'string') {
      outcome.inputs = answer.inputs.map(String);
      outcome.sheetText = answer.sheetText;
      outcome.tsv = String(answer.tsv);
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

  function readAnswer(module, address) {
    let end = address;
    while (module.HEAPU8[end] !== 0) end += 1;
    return JSON.parse(decoder.decode(module.HEAPU8.subarray(address, end)));
  }

  // Wraps a loaded module: calculators() gives the engine's own description of
  // the calculators, recalculate() runs one, calculationSheet() runs one with
  // its working and the sheet's texts for the stamp `madeAt`.
  function wrapModule(module) {
    // Both calls take the same texts; the sheet adds its stamp as last argument.
    function call(entry, id, inputTexts, format, madeAt) {
      const allocations = [];
      const keep = (allocation) => { allocations.push(allocation.address); return allocation; };
      try {
        const idText = keep(copyIn(module, id, true));
        const separator = keep(copyIn(module, format.decimalSeparator, true));
        const minus = keep(copyIn(module, format.minusSign, true));
        const count = inputTexts.length;
        const table = keep({ address: module._malloc(8 * count + 8) }).address;
        for (let i = 0; i < count; i += 1) {
          const text = keep(copyIn(module, String(inputTexts[i]), false));
          module.HEAPU32[(table >> 2) + i] = text.address;
          module.HEAPU32[(table >> 2) + count + i] = text.length;
        }
        const args = [idText.address, separator.address, minus.address, table, table + 4 * count, count];
        if (madeAt !== undefined) args.push(keep(copyIn(module, String(madeAt), true)).address);
        const answer = readAnswer(module, entry(...args));
        if (answer === null) throw new Error('unknown calculator: ' + id);
        return readOutcome(answer);
      } finally {
        for (const address of allocations) module._free(address);
      }
    }
    return {
      calculators() {
        return readAnswer(module, module._tavrisk_calculators());
      },
      recalculate(id, inputTexts, format) {
        return call(module._tavrisk_recalculate, id, inputTexts, format);
      },
      calculationSheet(id, inputTexts, format, madeAt) {
        return call(module._tavrisk_calculation_sheet, id, inputTexts, format, madeAt);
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
