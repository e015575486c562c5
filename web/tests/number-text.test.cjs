// SPDX-License-Identifier: MIT
// number_text.cpp gives the same answers in the WebAssembly build (fast_float and
// {fmt}) as in the native one (std::from_chars and std::to_chars) on cases chosen
// to be hard: exact ties at the last shown decimal, huge values, texts halfway
// between two floats or two doubles, the edges of both ranges.
//
// Environment: TAVRISK_NUMBER_TEXT_PROBE (the native probe), TAVRISK_WEB_DIR;
// TAVRISK_NUMBER_TEXT_CASES for more pairs of cases. Writing the huge values
// (up to 309 digits) is slow under WebAssembly: about 20 s for the default 50,000.

'use strict';

const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const test = require('node:test');

const webDir = path.resolve(process.env.TAVRISK_WEB_DIR || path.join(__dirname, '..', '..', 'build-web'));
const nativeProbe = process.env.TAVRISK_NUMBER_TEXT_PROBE;
const cases = Number(process.env.TAVRISK_NUMBER_TEXT_CASES || 50000);

function run(command, args) {
  const result = spawnSync(command, args, { encoding: 'utf8' });
  assert.equal(result.status, 0, `${command} ${args.join(' ')}: ${String(result.stderr).slice(-2000)}`);
}

test('the module formats and parses number texts exactly as the native build', () => {
  assert.ok(nativeProbe, 'TAVRISK_NUMBER_TEXT_PROBE names the native probe');
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tavrisk-number-text-'));
  try {
    const caseFile = path.join(folder, 'cases.txt');
    run(nativeProbe, ['generate', '20261213', String(cases), caseFile]);
    run(nativeProbe, ['run', caseFile, path.join(folder, 'native.txt')]);
    run(process.execPath, [path.join(webDir, 'engine', 'number_text_probe.js'), 'run', caseFile, path.join(folder, 'wasm.txt')]);

    const input = fs.readFileSync(caseFile, 'utf8').split('\n');
    const native = fs.readFileSync(path.join(folder, 'native.txt'), 'utf8').split('\n');
    const wasm = fs.readFileSync(path.join(folder, 'wasm.txt'), 'utf8').split('\n');
    assert.equal(native.length, input.length);
    assert.equal(wasm.length, input.length);
    const differences = [];
    for (let i = 0; i < input.length && differences.length < 10; i += 1) {
      if (native[i] !== wasm[i]) differences.push({ case: input[i], native: native[i], wasm: wasm[i] });
    }
    assert.deepEqual(differences, []);
    // The cases reach what they are meant to: refusals at both precisions, and
    // texts of the largest doubles.
    assert.ok(native.some((line) => /^range \S+ ok /.test(line)), 'float overflow met');
    assert.ok(native.some((line) => / range 0{16}$/.test(line)), 'double overflow met');
    assert.ok(native.some((line) => line.length > 300), 'huge values formatted');
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
});
