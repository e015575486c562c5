// SPDX-License-Identifier: MIT
// The WebAssembly engine gives exactly the native engine's documents: a seeded
// random corpus from the native generator (corpus_generator.cpp) runs through
// the module by the same code the page uses (src/engine.js), and every outcome
// document is compared byte for byte; for every 50th case the calculation
// sheet's document as well (working, whole text, tab-separated rows). And
// tavrisk-calc writes the module's documents for the same cases.
//
// Environment: TAVRISK_CORPUS_GENERATOR (the native program), TAVRISK_CALC
// (tavrisk-calc), TAVRISK_WEB_DIR (the build-web folder); TAVRISK_CORPUS_CASES
// and TAVRISK_CORPUS_SEED to vary.
'use strict';

const assert = require('node:assert/strict');
const { spawn, spawnSync } = require('node:child_process');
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

test('the module writes the native documents for a random corpus of every calculator', { timeout: 900000 }, async () => {
  assert.ok(generator, 'TAVRISK_CORPUS_GENERATOR names the native corpus program');
  const engine = await loadWasmEngine();
  const ids = engine.calculators().map((c) => c.id);
  const started = Date.now();

  const child = spawn(generator, ['--seed', seed, '--cases', String(casesPerCalculator)],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  const exited = new Promise((resolve) => child.on('close', resolve));

  const stats = new Map(ids.map((id) => [id, { cases: 0, warnings: 0, allResults: 0, unreadable: 0, sheets: 0 }]));
  const mismatches = [];
  const bytes = (text) => Buffer.from(text, 'utf8');
  for await (const line of readline.createInterface({ input: child.stdout, crlfDelay: Infinity })) {
    const entry = JSON.parse(line);
    // The format is the session's in the page; here it changes between cases.
    engine.setNumberFormat({ decimalSeparator: entry.decimalSeparator, minusSign: entry.minusSign });
    const actual = engine.recalculateDocument(entry.id, entry.inputs);
    if (!bytes(actual).equals(bytes(entry.document)) && mismatches.length < 10) mismatches.push({ ...entry, actual });

    if (entry.sheetDocument) {
      const sheet = engine.calculationSheetDocument(entry.id, entry.inputs, entry.madeAt);
      if (!bytes(sheet).equals(bytes(entry.sheetDocument)) && mismatches.length < 10) {
        mismatches.push({ ...entry, actualSheet: sheet });
      }
      stats.get(entry.id).sheets += 1;
    }

    const expected = JSON.parse(entry.document);
    const results = Object.values(expected.results);
    const s = stats.get(entry.id);
    s.cases += 1;
    if (expected.warning !== null) s.warnings += 1;
    if (expected.warning !== null && / 的输入“| 未输入数值| 的数值超出范围/.test(expected.warning)) s.unreadable += 1;
    if (results.every((text) => text !== '')) s.allResults += 1;
  }
  assert.equal(await exited, 0, 'the corpus generator failed');

  for (const [id, s] of stats) {
    console.log(`${id}: ${s.cases} cases, ${s.allResults} with every result, ` +
      `${s.warnings} warnings (${s.unreadable} on unreadable inputs), ${s.sheets} sheets`);
  }
  console.log(`${ids.length} calculators, ${casesPerCalculator} cases each: ${((Date.now() - started) / 1000).toFixed(1)} s`);
  assert.deepEqual(mismatches, [], 'documents that differ between the native engine and the module');
  for (const [id, s] of stats) {
    assert.equal(s.cases, casesPerCalculator, `${id}: every case was compared`);
    // A corpus that never computes, or never warns, would prove little. The
    // multi-stage drawing and the process card write their later draws only
    // where a cup needs them.
    // The bent part's card writes the second bend and Rmin only where they apply.
    const allWritten = ['drawing-stages', 'cup-process', 'bend-process'].includes(id) ? s.cases - s.warnings : s.allResults;
    // The wear coefficients x1 and x2 of the die clearances have their example,
    // 0.5, at the lower end of their range: half the cases near the example fall
    // below it, for each of the two.
    // A group among eight whose column has no pair at t (65Mn beyond 1 mm, 硬钢)
    // waits for a typed Zmin too.
    const fewest = id === 'die-clearance' ? s.cases / 25 : s.cases / 4;
    assert.ok(allWritten > fewest, `${id}: too few cases with results`);
    assert.ok(s.warnings > s.cases / 10, `${id}: too few warnings`);
    assert.ok(s.sheets >= s.cases / 50, `${id}: the sheets were compared`);
  }
});

// The command line and the module answer with the same documents: the catalogue
// (list --json; the module's with full stops) and one case with and without its
// working, byte for byte but for the line break the command line ends with.
test('tavrisk-calc --json and the module write the same documents', { skip: !process.env.TAVRISK_CALC && 'TAVRISK_CALC is not set' }, async () => {
  const calc = process.env.TAVRISK_CALC;
  const engine = await loadWasmEngine();
  // Exit status 1: the case warned; its document is written all the same.
  const run = (args) => {
    const { status, stdout: out } = spawnSync(calc, args, { encoding: 'utf8' });
    assert.ok(status === 0 || status === 1, `${args.join(' ')}: exit status ${status}`);
    assert.ok(out.endsWith('}\n') && out.indexOf('\n') === out.length - 1, `${args.join(' ')}: one line`);
    return out.slice(0, -1);
  };
  const catalogueDocument = engine.catalogueDocument();
  assert.equal(run(['list', '--json']), catalogueDocument);
  // With a decimal comma the command line writes the defaults with it, the rest alike.
  assert.equal(run(['--decimal-comma', 'list', '--json']).replace(/"default":"(\d*),(\d*)"/g, '"default":"$1.$2"'),
    catalogueDocument);

  const cases = [];
  for (const calculator of engine.calculators()) {
    const symbols = calculator.inputs.map((i) => i.symbol);
    cases.push({ id: calculator.id, inputs: {} });
    cases.push({ id: calculator.id, inputs: { [symbols[0]]: 'abc"\\<x>' } });
    cases.push({ id: calculator.id, inputs: { [symbols[symbols.length - 1]]: '0' } });
    cases.push({ id: calculator.id, inputs: { [symbols[1]]: '1e400' } });
  }
  cases.push({ id: 'drawing-stages', inputs: { d: '60' } }, { id: 'drawing-stages', inputs: { d: '10' } });
  engine.setNumberFormat({ decimalSeparator: '.', minusSign: '-' });
  for (const { id, inputs } of cases) {
    const calculator = engine.calculators().find((c) => c.id === id);
    const texts = calculator.inputs.map((i) => inputs[i.symbol] ?? i.default);
    const words = calculator.inputs.map((i, k) => `${i.symbol}=${texts[k]}`);
    const label = `${id} ${JSON.stringify(inputs)}`;
    assert.equal(run(['--json', id, ...words]), engine.recalculateDocument(id, texts), label);
    // The sheet's document is the working's with the sheet's own members after it.
    const withWorking = run(['--json', '--explain', id, ...words]);
    const sheet = engine.calculationSheetDocument(id, texts, '2026-12-13 14:30');
    assert.ok(sheet.startsWith(withWorking.slice(0, -1) + ',"madeAt":"2026-12-13 14:30","sheetInputs":'), label);
  }
});
