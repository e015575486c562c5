// SPDX-License-Identifier: MIT
// The WebAssembly engine gives exactly the native engine's texts: a seeded random
// corpus from the native generator (corpus_generator.cpp) runs through the
// module by the same code the page uses (src/engine.js), and every result text
// and warning is compared byte for byte; for every 50th case the calculation
// sheet as well: its working, its whole text and its tab-separated rows.
//
// Environment: TAVRISK_CORPUS_GENERATOR (the native program), TAVRISK_WEB_DIR
// (the build-web folder); TAVRISK_CORPUS_CASES and TAVRISK_CORPUS_SEED to vary.
'use strict';

const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const readline = require('node:readline');
const test = require('node:test');

const { loadEngine } = require('../src/engine.js');

const webDir = path.resolve(process.env.TAVRISK_WEB_DIR || path.join(__dirname, '..', '..', 'build-web'));
const generator = process.env.TAVRISK_CORPUS_GENERATOR;
const casesPerCalculator = Number(process.env.TAVRISK_CORPUS_CASES || 100000);
const seed = process.env.TAVRISK_CORPUS_SEED || '20261213';

async function loadWasmEngine() {
  const engineDir = path.join(webDir, 'engine');
  const factory = require(path.join(engineDir, 'engine.js'));
  // The bytes are handed over: the loader's own fetch of a file path fails under Node.
  return loadEngine(factory, { wasmBinary: fs.readFileSync(path.join(engineDir, 'engine.wasm')) });
}

test('the module writes the native texts for a random corpus of every calculator', { timeout: 600000 }, async () => {
  assert.ok(generator, 'TAVRISK_CORPUS_GENERATOR names the native corpus program');
  const engine = await loadWasmEngine();
  const ids = engine.calculators().map((c) => c.id);

  const child = spawn(generator, ['--seed', seed, '--cases', String(casesPerCalculator)],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  const exited = new Promise((resolve) => child.on('close', resolve));

  const stats = new Map(ids.map((id) => [id, { cases: 0, warnings: 0, allResults: 0, unreadable: 0, sheets: 0 }]));
  const mismatches = [];
  const bytes = (text) => Buffer.from(text, 'utf8');
  for await (const line of readline.createInterface({ input: child.stdout, crlfDelay: Infinity })) {
    const entry = JSON.parse(line);
    const expected = entry.outcome;
    const format = { decimalSeparator: entry.decimalSeparator, minusSign: entry.minusSign };
    const actual = engine.recalculate(entry.id, entry.inputs, format);

    const same = actual.results.length === expected.results.length &&
      actual.results.every((text, i) => bytes(text).equals(bytes(expected.results[i]))) &&
      (actual.warning === null ? expected.warning === null
        : expected.warning !== null && bytes(actual.warning).equals(bytes(expected.warning)));
    if (!same && mismatches.length < 10) mismatches.push({ ...entry, actual });

    if (entry.sheet) {
      const sheet = engine.calculationSheet(entry.id, entry.inputs, format, entry.madeAt);
      const texts = (o) => [o.workingText, o.sheetText, o.tsv, JSON.stringify(o.working), ...o.results, String(o.warning)];
      const expectedTexts = texts(entry.sheet);
      const sheetSame = texts(sheet).every((text, i) => bytes(text).equals(bytes(expectedTexts[i])));
      if (!sheetSame && mismatches.length < 10) mismatches.push({ ...entry, actualSheet: sheet });
      stats.get(entry.id).sheets += 1;
    }

    const s = stats.get(entry.id);
    s.cases += 1;
    if (expected.warning !== null) s.warnings += 1;
    if (expected.warning !== null && / 的输入“| 未输入数值| 的数值超出范围/.test(expected.warning)) s.unreadable += 1;
    if (expected.results.every((text) => text !== '')) s.allResults += 1;
  }
  assert.equal(await exited, 0, 'the corpus generator failed');

  for (const [id, s] of stats) {
    console.log(`${id}: ${s.cases} cases, ${s.allResults} with every result, ` +
      `${s.warnings} warnings (${s.unreadable} on unreadable inputs), ${s.sheets} sheets`);
  }
  assert.deepEqual(mismatches, [], 'outcomes that differ between the native engine and the module');
  for (const [id, s] of stats) {
    assert.equal(s.cases, casesPerCalculator, `${id}: every case was compared`);
    // A corpus that never computes, or never warns, would prove little.
    assert.ok(s.allResults > s.cases / 4, `${id}: too few cases with results`);
    assert.ok(s.warnings > s.cases / 10, `${id}: too few warnings`);
    assert.ok(s.sheets >= s.cases / 50, `${id}: the sheets were compared`);
  }
});
