// SPDX-License-Identifier: MIT
// The page's one door to the WebAssembly engine. Everything the page learns from
// a Recalculate passes through readOutcome(), so that a richer answer (a worked
// sheet of the calculation, say) is one change here and nowhere else.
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
  function readOutcome(answer) {
    return {
      results: answer.results.slice(),
      warning: answer.warning === null ? null : String(answer.warning),
    };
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
  // the calculators, recalculate() runs one.
  function wrapModule(module) {
    return {
      calculators() {
        return readAnswer(module, module._tavrisk_calculators());
      },
      recalculate(id, inputTexts, format) {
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
          const answer = readAnswer(module, module._tavrisk_recalculate(
            idText.address, separator.address, minus.address, table, table + 4 * count, count));
          if (answer === null) throw new Error('unknown calculator: ' + id);
          return readOutcome(answer);
        } finally {
          for (const address of allocations) module._free(address);
        }
      },
    };
  }

  // Loads the engine: `factory` is the generated createTavriskEngine, `options`
  // goes to it (wasmBinary when the page carries the bytes itself).
  function loadEngine(factory, options) {
    return factory(options || {}).then(wrapModule);
  }

  const api = { loadEngine, numberFormatFor, readOutcome };
  if (typeof module === 'object' && module.exports) module.exports = api;
  else root.TavriskEngine = api;
})(typeof self !== 'undefined' ? self : this);
