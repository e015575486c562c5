// SPDX-License-Identifier: MIT
// Joins the page's modules (web/src/*.js written as ES modules) into one classic
// script: a page opened from disk cannot load modules, and the single file
// carries one inline script allowed by its hash.
//
// The modules keep to a small form that this joiner checks rather than parses:
//
//   import { a, b as c } from './other.js';   at the top, one module per statement
//   export function f / export async function f / export class C / export const k
//
// Every module becomes a function run once, in the order a browser would run the
// modules (a module after the modules it imports, each once), and hands its
// exports on as a frozen object. An export is a function, a class or a constant,
// never a variable another module could see change; a module that needs to show
// changing state exports a function that reads it. Imports in a circle, any other
// form of import or export, or a name exported twice stop the build.
//
// The lines that are nothing but a comment, and the blank lines, stay in the
// sources: they are for whoever reads web/src/, and the single file carries
// every byte of the script to every user. A line break stands wherever one was,
// so the code means what it meant. (No text of the modules spans lines.)
'use strict';

const fs = require('fs');
const path = require('path');

const IMPORT = /^import\s*\{([^}]*)\}\s*from\s*'\.\/([a-z0-9-]+\.js)';[ \t]*$/gm;
const EXPORT = /^export\s+(?:async\s+function\s*\*?|function\s*\*?|class|const)\s+([A-Za-z_$][\w$]*)/gm;

// The variable a module's exports are kept in: "engine-session.js" -> "module$engine_session".
const variableOf = (file) => 'module$' + file.replace(/\.js$/, '').replace(/-/g, '_');

function readModule(dir, file) {
  const text = fs.readFileSync(path.join(dir, file), 'utf8');
  const imports = [];
  const body = text.replace(IMPORT, (whole, names, from) => {
    const bindings = names.split(',').map((n) => n.trim()).filter(Boolean).map((n) => {
      const m = /^([A-Za-z_$][\w$]*)(?:\s+as\s+([A-Za-z_$][\w$]*))?$/.exec(n);
      if (!m) throw new Error(`${file}: cannot read the import "${n}"`);
      return { name: m[1], local: m[2] || m[1] };
    });
    imports.push({ from, bindings });
    return '';
  });
  const exports = [];
  const code = body.replace(EXPORT, (whole, name) => {
    if (exports.includes(name)) throw new Error(`${file}: ${name} exported twice`);
    exports.push(name);
    return whole.replace(/^export\s+/, '');
  });
  const left = /^\s*(import|export)\b.*$/m.exec(code);
  if (left) throw new Error(`${file}: a form of ${left[1]} the joiner does not take: ${left[0].trim()}`);
  const kept = code.split('\n').filter((line) => line.trim() !== '' && !/^\s*\/\//.test(line)).join('\n');
  if (kept.split('`').some((part, i) => i % 2 === 1 && part.includes('\n'))) {
    throw new Error(`${file}: a template text spans lines`);
  }
  return { file, imports, exports, code: kept };
}

// The modules reachable from `entry`, each after those it imports.
function ordered(dir, entry) {
  const modules = new Map();
  const order = [];
  const visit = (file, trail) => {
    if (trail.includes(file)) throw new Error(`modules import each other in a circle: ${[...trail, file].join(' -> ')}`);
    if (modules.has(file)) return;
    const module = readModule(dir, file);
    modules.set(file, module);
    for (const { from } of module.imports) visit(from, [...trail, file]);
    order.push(module);
  };
  visit(entry, []);
  for (const module of order) {
    for (const { from, bindings } of module.imports) {
      for (const { name } of bindings) {
        if (!modules.get(from).exports.includes(name)) throw new Error(`${module.file}: ${from} exports no ${name}`);
      }
    }
  }
  return order;
}

// The script of the modules reachable from `entry` in the folder `dir`.
function joinModules(dir, entry) {
  const parts = ordered(dir, entry).map(({ file, imports, exports, code }) => {
    const bindings = imports.map(({ from, bindings: names }) => `  const { ${names.map(({ name, local }) =>
      (name === local ? name : `${name}: ${local}`)).join(', ')} } = ${variableOf(from)};\n`).join('');
    return `// ---- ${file}\nconst ${variableOf(file)} = (function () {\n  'use strict';\n${bindings}` +
      `${code.trim()}\n  return Object.freeze({ ${exports.join(', ')} });\n})();\n`;
  });
  return `(function () {\n'use strict';\n${parts.join('\n')}})();\n`;
}

module.exports = { joinModules };
