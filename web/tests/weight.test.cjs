// SPDX-License-Identifier: MIT
// The single file is what a user mails or copies to a phone: its weight, gzipped
// as a server or an archive sends it, stays under 250,000 bytes. Deterministic,
// so it is a test rather than a benchmark figure that nobody reads.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');

const WEIGHT_LIMIT = 250000;
const webDir = process.env.TAVRISK_WEB_DIR;

test('the single file weighs at most 250,000 bytes gzipped', () => {
  const html = fs.readFileSync(path.join(webDir, 'tavrisk.html'));
  const gzipped = zlib.gzipSync(html, { level: 9 }).length;
  assert.ok(gzipped <= WEIGHT_LIMIT, `tavrisk.html: ${gzipped} B gzipped, over ${WEIGHT_LIMIT} B`);
});

test('the module travels gzip-compressed and the diagrams percent-encoded', () => {
  const html = fs.readFileSync(path.join(webDir, 'tavrisk.html'), 'utf8');
  const module = /<script type="application\/gzip" id="engine-wasm">([^<]*)<\/script>/.exec(html);
  assert.ok(module, 'the module block is there');
  const packed = Buffer.from(module[1], 'base64');
  const wasm = zlib.gunzipSync(packed);
  assert.deepEqual([...wasm.subarray(0, 4)], [0x00, 0x61, 0x73, 0x6d], 'it unpacks to a WebAssembly module');
  assert.deepEqual(wasm, fs.readFileSync(path.join(webDir, 'site', 'engine.wasm')), 'the same module as the folder\'s');
  assert.doesNotMatch(html, /data:image\/svg\+xml;base64,/);
});
