// SPDX-License-Identifier: MIT
// The page's session with the WebAssembly engine: loading it (from the bytes the
// single file carries, or engine.wasm beside the page), the message that stays on
// the page while there is none, and a new module in place of one that broke or
// grew large.

import { element } from './dom.js';
import { format, pageData } from './page-data.js';
import { restoreShopData, SHOP_PRESSES_CHANGED } from './shop-data.js';

// Nothing on a screen may pretend to compute without the engine: when it cannot
// be loaded, the page says so at once, and why, and every result stays empty.
const ENGINE_FAILED = '计算引擎无法载入';
const ENGINE_ADVICE_SITE = '本页现在不能计算。请重新载入本页；如仍不行，说明网站上的文件不完整，请网站的维护者重新放上完整的网站文件夹。';
const ENGINE_ADVICE_SINGLE = '本页现在不能计算。请重新载入本页；如仍不行，请重新取得完整的 tavrisk.html 文件再打开。';
export const CALCULATION_FAILED = '无法完成计算';
const RESULTS_EMPTIED = '结果已清空，请检查输入后再试。';
// Past this size the module's memory is given back: a new module replaces it.
const ENGINE_MEMORY_KEPT = 32 * 1024 * 1024;

// The menu does not wait for the engine: the single file carries the module's
// bytes after this script, so they are read once the page is parsed.
function parsed() {
  if (document.readyState !== 'loading') return Promise.resolve();
  return new Promise((resolve) => document.addEventListener('DOMContentLoaded', resolve, { once: true }));
}

// A failure to load, with the cause in words a user can act on. The browser's
// own words (a compiler's message, in English) go to the console, for whoever
// looks into it, never into the message a user reads.
function loadFailure(cause, error) {
  const failure = new Error(cause);
  failure.detail = error && error.message ? String(error.message) : '';
  return failure;
}

// The warning of a call that failed: what went wrong, in words; the error's
// own text goes to the console.
export function calculationFailedText(error) {
  const text = error && error.message ? String(error.message) : String(error);
  console.warn(`${CALCULATION_FAILED}: ${text}`);
  const cause = /OOM|memory|内存|Array buffer allocation/i.test(text) || error instanceof RangeError
    ? '内存不足' : '计算引擎出错';
  return `${CALCULATION_FAILED}：${cause}。${RESULTS_EMPTIED}`;
}

// Starts loading the engine and puts the message shown without one on the page.
// `whenFailed` runs each time the engine has failed to load, once the page says
// so (every result on screen is then emptied).
export function startEngineSession(whenFailed) {
  // Always on the page, above the menu and the screens; shown only without an engine.
  const engineStatus = element('p', { id: 'engine-status', className: 'engine-status', role: 'alert', hidden: true });
  document.body.prepend(engineStatus);

  let engine = null; // the module ready for calls, or null while it loads
  let engineFailure = null; // why the engine cannot be loaded, or null
  let wasmModule = null; // the compiled module, compiled once, instantiated anew as needed
  let engineReady = createEngine();

  function compileModule() {
    if (pageData.engine === 'embedded') {
      const embedded = document.getElementById('engine-wasm');
      let packed = null;
      try {
        // The single-file page carries the module's bytes, gzip-compressed;
        // nothing is fetched.
        const text = atob(embedded ? embedded.textContent.trim() : '');
        packed = new Uint8Array(text.length);
        for (let i = 0; i < text.length; i += 1) packed[i] = text.charCodeAt(i);
      } catch (error) {
        return Promise.reject(loadFailure('本文件中的计算引擎数据不完整或已损坏', error));
      }
      if (typeof DecompressionStream !== 'function') {
        return Promise.reject(loadFailure('此浏览器不能解压本文件中的计算引擎，请换用较新的浏览器'));
      }
      // A cut or altered file fails here (the gzip check sum) or in compiling.
      const unpacked = new Response(new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip')));
      return unpacked.arrayBuffer().then((bytes) => WebAssembly.compile(bytes)).catch((error) => {
        throw loadFailure('本文件中的计算引擎数据不完整或已损坏', error);
      });
    }
    return fetch('engine.wasm').then((response) => {
      if (!response.ok) throw loadFailure(`取不到 engine.wasm（HTTP ${response.status}）`);
      return response.arrayBuffer();
    }, (error) => { throw loadFailure('取不到 engine.wasm', error); })
      .then((bytes) => WebAssembly.compile(bytes).catch((error) => {
        throw loadFailure('engine.wasm 不完整或已损坏', error);
      }));
  }

  // A new module from the compiled one, ready for calls.
  function instantiate() {
    return parsed().then(() => {
      if (typeof createTavriskEngine !== 'function') throw loadFailure('未能载入 engine.js');
      if (!wasmModule) wasmModule = compileModule();
      return wasmModule;
    }).then((compiled) => new Promise((resolve, reject) => {
      const options = {
        // The module's own complaints go to the console as warnings; the page
        // tells the user itself.
        printErr: (text) => console.warn(text),
        instantiateWasm(imports, receive) {
          WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled)).catch(reject);
          return {};
        },
      };
      TavriskEngine.loadEngine(createTavriskEngine, options).then(resolve, reject);
    })).catch((error) => {
      throw error && error.detail !== undefined ? error : loadFailure('计算引擎无法启动', error);
    });
  }

  // The promise settles with the engine in use once it can be called, or with
  // null once the engine has failed to load (the page then says so).
  function createEngine() {
    return instantiate().then((loaded) => {
      // The session's number format, set in each new engine once.
      loaded.setNumberFormat(format);
      // The shop's materials the browser keeps: in the module before any choice.
      restoreShopData(loaded);
      engine = loaded;
      engineFailure = null;
      // The screens that choose presses show them from the list just handed over.
      document.dispatchEvent(new CustomEvent(SHOP_PRESSES_CHANGED));
      document.documentElement.dataset.engine = 'ready';
      performance.mark('tavrisk-engine-ready');
      return loaded;
    }, (failure) => {
      engine = null;
      wasmModule = null;
      engineFailure = failure;
      if (failure.detail) console.warn(`${failure.message}: ${failure.detail}`);
      showEngineFailure(failure);
      return null;
    });
  }

  // The message that stays on the page while there is no engine.
  function engineFailureText(failure) {
    const advice = pageData.engine === 'embedded' ? ENGINE_ADVICE_SINGLE : ENGINE_ADVICE_SITE;
    return `${ENGINE_FAILED}：${failure.message}。${advice}`;
  }

  function showEngineFailure(failure) {
    engineStatus.textContent = engineFailureText(failure);
    engineStatus.hidden = false;
    document.documentElement.dataset.engine = 'failed';
    whenFailed();
  }

  // Runs `run` with the engine once it is there; without an engine there is
  // nothing to run, and `otherwise` says so (its results stay empty).
  function withEngine(run, otherwise) {
    if (engine) { run(); return; }
    if (engineFailure) { if (otherwise) otherwise(); return; }
    engineReady.then((loaded) => {
      if (loaded) run();
      else if (otherwise) otherwise();
    });
  }

  // A call into the engine that failed (an exception, an abort, memory run
  // out): its module cannot be trusted to go on, so a new one replaces it.
  function engineBroke() {
    engine = null;
    engineReady = createEngine();
  }

  // After a call that grew the module's memory far, a new module takes over once
  // it is ready, so that the old one's memory goes back; the old one serves until then.
  let renewing = false;
  function keepEngineSmall() {
    if (!engine || renewing || engine.memoryBytes() <= ENGINE_MEMORY_KEPT) return;
    const old = engine;
    renewing = true;
    instantiate().then((fresh) => { if (engine === old) engine = fresh; }, () => {})
      .then(() => { renewing = false; });
  }

  return {
    // The module ready for calls, or null while it loads or after it failed.
    engine: () => engine,
    // Why the engine cannot be loaded, or null.
    failure: () => engineFailure,
    failureText: () => engineFailureText(engineFailure),
    withEngine,
    broke: engineBroke,
    keepSmall: keepEngineSmall,
  };
}
