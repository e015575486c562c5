#!/usr/bin/env node
// SPDX-License-Identifier: MIT
// Puts the Web edition together from the compiled engine, the page's sources and
// the diagrams in assets/:
//
//   <out>/site/           a folder for any static web server
//   <out>/tavrisk.html    one self-contained file (module, scripts, styles and
//                         diagrams inlined) that works opened from disk
//   <out>/bench/no-engine.html   the same single file without the engine, the
//                         baseline of `make bench`
//
// The engine's catalogue (the calculators, the menu's groups and captions, the
// coefficient card, the calculation sheet's fixed texts; docs/json.md) comes from
// the engine itself, read here once and written into each page as a JSON data
// block, so the page never retypes a text the desktop shows too.
//
// usage: build-site.cjs <engine build dir> <out dir>
'use strict';

const zlib = require('node:zlib');
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const { joinModules } = require('./join-modules.cjs');

const root = path.resolve(__dirname, '..', '..');
const [engineDir, outDir] = process.argv.slice(2).map((p) => path.resolve(p));
if (!engineDir || !outDir) {
  console.error('usage: build-site.cjs <engine build dir> <out dir>');
  process.exit(2);
}

const read = (file) => fs.readFileSync(file, 'utf8');
const source = (name) => read(path.join(root, 'web', 'src', name));

// Text inside <script> or <style> must not close its element early.
function inlineSafe(text, what) {
  if (/<\/(script|style)/i.test(text) || text.includes('<!--')) {
    throw new Error(`${what} cannot be inlined: it contains a closing tag or a comment opener`);
  }
  return text;
}

function sha256(text) {
  return "'sha256-" + crypto.createHash('sha256').update(text, 'utf8').digest('base64') + "'";
}

// Each diagram of assets/ with its variant for paper, which the engine's build
// writes by the rule the desktop takes too (cmake/DiagramsForPaper.cmake).
function compactSvg(svg) {
  return svg.replace(/<!--[\s\S]*?-->/g, '').replace(/>\n\s*</g, '><');
}

function diagrams() {
  const assets = path.join(root, 'assets');
  return fs.readdirSync(assets).filter((f) => /^diagram_.*\.svg$/.test(f)).sort().map((file) => {
    // Comments and the line breaks between tags are the drawing's source layout:
    // dropped, as nothing of them is drawn.
    const svg = compactSvg(read(path.join(assets, file)));
    const size = /<svg\b[^>]*\bwidth="(\d+)"[^>]*\bheight="(\d+)"/.exec(svg);
    if (!size) throw new Error(`${file}: no width and height on its <svg>`);
    const printSvg = compactSvg(read(path.join(engineDir, 'diagrams_for_paper', file)));
    return { file, svg, printSvg, width: Number(size[1]), height: Number(size[2]) };
  });
}

// `engine`: 'embedded' where the page carries the module's bytes itself,
// 'engine.wasm' where it loads them from beside itself.
// `urlOf(d, print)`: where the page finds a diagram, or its print variant.
function dataBlock(catalogue, diagramList, urlOf, engine) {
  const data = {
    ...catalogue,
    engine,
    diagrams: Object.fromEntries(diagramList.map((d) => [d.file,
      { url: urlOf(d, false), printUrl: urlOf(d, true), width: d.width, height: d.height }])),
  };
  // '<' escaped: the block can never end early, whatever a text holds.
  const json = JSON.stringify(data).replace(/</g, '\\u003c');
  return `<script type="application/json" id="tavrisk-data">${json}</script>`;
}

// The page's icon, a "T" in the title bar's colours, named by the page itself:
// a file of the folder, a data: address in the single file. A browser then never
// asks for a favicon.ico that neither has.
const ICON = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16">' +
  '<rect width="16" height="16" fill="#0a246a"/><path d="M3 3h10v2.5H9.3V13H6.7V5.5H3z" fill="#fff"/></svg>\n';

// What a page whose script never ran says (a file cut short, scripts switched
// off); the script removes it as it starts. Plain text, no markup.
const NOT_STARTED = {
  site: '本页未能启动：网页的文件不完整，或浏览器没有运行本页的脚本。请确认浏览器允许运行 JavaScript，然后重新载入本页。',
  single: '本页未能启动：本文件不完整，或浏览器没有运行本页的脚本。请确认浏览器允许运行 JavaScript，' +
    '并重新取得完整的 tavrisk.html 文件再打开。',
};

const escapeHtml = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');

// `headStyle` goes in the head (a style sheet the page waits for); `bodyStyle`
// after the message of a page that cannot start, so that a file cut short in
// its style still shows that message.
function page({ csp, icon, headStyle = '', bodyStyle = '', notStarted, data, scripts, tail = '' }) {
  // Each piece replaced as it is: no "$&" in a text is ever read as a pattern.
  const pieces = {
    '@CSP@': csp, '@ICON@': escapeHtml(icon), '@HEAD_STYLE@': headStyle, '@NOT_STARTED@': escapeHtml(notStarted),
    '@BODY_STYLE@': bodyStyle, '@DATA@': data, '@SCRIPTS@': scripts, '@TAIL@': tail,
  };
  return source('index.html').replace(/@[A-Z_]+@/g, (key) => {
    if (!(key in pieces)) throw new Error(`index.html: no text for ${key}`);
    return pieces[key];
  });
}

// The scripts as the page carries them: without comments and blanks, local names
// shortened (terser; names the page shares between its scripts are top-level and
// kept). The sources in web/src stay what a reader reads.
async function minified(code) {
  const { minify } = require('terser');
  const result = await minify(code, { compress: true, mangle: true, format: { comments: false } });
  return result.code;
}

async function main() {
  const loader = read(path.join(engineDir, 'engine.js'));
  const minifiedLoader = await minified(loader);
  const wasm = fs.readFileSync(path.join(engineDir, 'engine.wasm'));
  const { loadEngine } = require(path.join(root, 'web', 'src', 'engine.js'));
  const engine = await loadEngine(require(path.join(engineDir, 'engine.js')), { wasmBinary: wasm });
  const catalogue = engine.catalogue();

  const css = source('app.css');
  // engine.js, a classic script the tests load too, then the page's modules
  // joined into one script from their entry, app.js.
  const pageScript = await minified(source('engine.js') + '\n' + joinModules(path.join(root, 'web', 'src'), 'app.js'));
  const diagramList = diagrams();

  // The folder: every file separate, nothing from elsewhere.
  const site = path.join(outDir, 'site');
  fs.rmSync(site, { recursive: true, force: true });
  fs.mkdirSync(path.join(site, 'diagrams', 'print'), { recursive: true });
  fs.writeFileSync(path.join(site, 'engine.js'), loader);
  fs.writeFileSync(path.join(site, 'engine.wasm'), wasm);
  fs.writeFileSync(path.join(site, 'tavrisk.js'), pageScript);
  fs.writeFileSync(path.join(site, 'tavrisk.css'), css);
  fs.writeFileSync(path.join(site, 'favicon.svg'), ICON);
  for (const d of diagramList) {
    fs.writeFileSync(path.join(site, 'diagrams', d.file), d.svg);
    fs.writeFileSync(path.join(site, 'diagrams', 'print', d.file), d.printSvg);
  }
  fs.writeFileSync(path.join(site, 'index.html'), page({
    csp: "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; " +
      "img-src 'self'; connect-src 'self'; base-uri 'none'; form-action 'none'",
    icon: 'favicon.svg',
    headStyle: '<link rel="stylesheet" href="tavrisk.css">',
    notStarted: NOT_STARTED.site,
    data: dataBlock(catalogue, diagramList, (d, print) => (print ? 'diagrams/print/' : 'diagrams/') + d.file, 'engine.wasm'),
    scripts: '<script src="engine.js"></script>\n<script src="tavrisk.js"></script>',
  }));

  // The single file: one inline style, one inline script, both allowed by their
  // hashes alone; the module's bytes and the diagrams travel as data.
  const singleFile = (withEngine) => {
    const script = inlineSafe((withEngine ? minifiedLoader + '\n' : '') + pageScript, 'the page script');
    const style = inlineSafe(css, 'the style sheet');
    // After the script: the menu is built before the parser reaches the bytes.
    // The module is gzip-compressed before base64: base64 of compressed bytes
    // weighs about a quarter less, gzipped again in transit, than base64 of the
    // module itself; the page unpacks it with the browser's DecompressionStream.
    const wasmBlock = withEngine
      ? `<script type="application/gzip" id="engine-wasm">${zlib.gzipSync(wasm, { level: 9 }).toString('base64')}</script>` : '';
    return page({
      csp: `default-src 'none'; script-src ${sha256(script)}${withEngine ? " 'wasm-unsafe-eval'" : ''}; ` +
        `style-src ${sha256(style)}; img-src data:; base-uri 'none'; form-action 'none'`,
      icon: 'data:image/svg+xml,' + encodeURIComponent(ICON),
      bodyStyle: `<style>${style}</style>`,
      notStarted: NOT_STARTED.single,
      data: dataBlock(catalogue, diagramList,
        // Percent-encoded rather than base64: the drawings' repeated markup then
        // compresses in transit, and no '<' reaches the data block.
        (d, print) => 'data:image/svg+xml,' + encodeURIComponent(print ? d.printSvg : d.svg),
        'embedded'),
      scripts: `<script>${script}</script>`,
      tail: wasmBlock,
    });
  };
  fs.writeFileSync(path.join(outDir, 'tavrisk.html'), singleFile(true));
  fs.mkdirSync(path.join(outDir, 'bench'), { recursive: true });
  fs.writeFileSync(path.join(outDir, 'bench', 'no-engine.html'), singleFile(false));
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
