// SPDX-License-Identifier: MIT
// The Web edition's screens: the main menu, the calculator screens, their
// calculation sheets and the coefficient card, built from the engine's catalogue
// (the JSON data block the build writes into the page: the calculators, the
// menu's groups and captions, the card, the sheet's fixed texts) plus what only
// this medium needs: layout, diagrams, spacing, focus, dialogs.
//
// What a user types is data: it reaches the page only through .value and
// .textContent, never as markup.
(function () {
  'use strict';

  // What the page adds to each calculator's screen: the diagram and the space
  // between the inputs and the results (in twips, as the desktop layout has it;
  // 15 twips make a pixel). The texts (exit caption, card button, the result
  // table's headings) are the engine's, in the calculator's "screen" member.
  const SCREENS = {
    'l-bend': { diagram: 'diagram_l_bend.svg', resultsGap: 700 },
    'u-bend': { diagram: 'diagram_u_bend.svg', resultsGap: 500 },
    'cup': { diagram: 'diagram_cup_without_flange.svg', resultsGap: 1500 },
    'flanged-cup': { diagram: 'diagram_cup_with_flange.svg', resultsGap: 1800 },
    'pre-hole-flanging': { diagram: 'diagram_pre_hole_flanging.svg', resultsGap: 1200 },
    'drawn-flange': { diagram: 'diagram_drawn_flange.svg', resultsGap: 800 },
    'springback': { diagram: 'diagram_springback.svg', resultsGap: 1400 },
    'blanking-force': { diagram: 'diagram_blanking_force.svg', resultsGap: 600 },
    'bending-force': { diagram: 'diagram_bending_force.svg', resultsGap: 600 },
    'drawing-force': { diagram: 'diagram_drawing_force.svg', resultsGap: 600 },
    'drawing-stages': { diagram: 'diagram_drawing_stages.svg', resultsGap: 300 },
  };

  // The Web page's own words around the sheet (the desktop's differ: it also
  // saves PDF files and says so).
  const SHEET_PAGE = {
    buttonTip: '计算书：计算过程、复制、打印（Ctrl+P）',
    copiedText: '已复制全文',
    copiedTsv: '已复制数据',
    copyFailed: '无法复制：浏览器不允许使用剪贴板',
  };

  // The program's name: the menu's title, the warning box's, the page's.
  const PAGE_TITLE = 'Tavrisk';
  const WARNING_TITLE = PAGE_TITLE;
  // The most characters an input field holds, as on the desktop.
  const INPUT_LIMIT = 4194304;
  // What a screen reader hears of a result that was emptied: "L 已清空".
  const EMPTIED = '已清空';
  const ENDED = '已退出。重新载入本页即可再次使用。';
  const OK = '确定';

  const pageData = JSON.parse(document.getElementById('tavrisk-data').textContent);
  const calculators = new Map(pageData.calculators.map((c) => [c.id, c]));
  const SHEET = pageData.sheet;
  const CARD = pageData.flangingCard;
  const format = TavriskEngine.numberFormatFor(navigator.language);

  function element(tag, properties, children) {
    const node = document.createElement(tag);
    for (const [name, value] of Object.entries(properties || {})) {
      if (name === 'text') node.textContent = value;
      else if (name.startsWith('aria-') || name === 'role' || !(name in node)) node.setAttribute(name, value);
      else node[name] = value;
    }
    for (const child of children || []) node.append(child);
    return node;
  }

  // ---- The engine ------------------------------------------------------------

  // Nothing on a screen may pretend to compute without the engine: when it cannot
  // be loaded, the page says so at once, and why, and every result stays empty.
  const ENGINE_FAILED = '计算引擎无法载入';
  const ENGINE_ADVICE_SITE = '本页现在不能计算。请重新载入本页；如仍不行，说明网站上的文件不完整，请网站的维护者重新放上完整的网站文件夹。';
  const ENGINE_ADVICE_SINGLE = '本页现在不能计算。请重新载入本页；如仍不行，请重新取得完整的 tavrisk.html 文件再打开。';
  const CALCULATION_FAILED = '无法完成计算';
  const RESULTS_EMPTIED = '结果已清空，请检查输入后再试。';
  // Past this size the module's memory is given back: a new module replaces it.
  const ENGINE_MEMORY_KEPT = 32 * 1024 * 1024;

  // Always on the page, above the menu and the screens; shown only without an engine.
  const engineStatus = element('p', { id: 'engine-status', className: 'engine-status', role: 'alert', hidden: true });
  document.body.prepend(engineStatus);

  let engine = null; // the module ready for calls, or null while it loads
  let engineFailure = null; // why the engine cannot be loaded, or null
  let wasmModule = null; // the compiled module, compiled once, instantiated anew as needed
  let engineReady = createEngine();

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

  function compileModule() {
    if (pageData.engine === 'embedded') {
      const embedded = document.getElementById('engine-wasm');
      let bytes = null;
      try {
        // The single-file page carries the module's bytes; nothing is fetched.
        const text = atob(embedded ? embedded.textContent.trim() : '');
        bytes = new Uint8Array(text.length);
        for (let i = 0; i < text.length; i += 1) bytes[i] = text.charCodeAt(i);
      } catch (error) {
        return Promise.reject(loadFailure('本文件中的计算引擎数据不完整或已损坏', error));
      }
      return WebAssembly.compile(bytes).catch((error) => {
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
      engine = loaded;
      engineFailure = null;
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
    for (const screen of screens.values()) screen.writeResults(null);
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

  // The warning of a call that failed: what went wrong, in words; the error's
  // own text goes to the console.
  function calculationFailedText(error) {
    const text = error && error.message ? String(error.message) : String(error);
    console.warn(`${CALCULATION_FAILED}: ${text}`);
    const cause = /OOM|memory|内存|Array buffer allocation/i.test(text) || error instanceof RangeError
      ? '内存不足' : '计算引擎出错';
    return `${CALCULATION_FAILED}：${cause}。${RESULTS_EMPTIED}`;
  }

  // ---- The warning box -------------------------------------------------------

  const warning = buildWarning();
  let afterWarning = null;

  function buildWarning() {
    const text = element('p', { id: 'warning-text', className: 'warning-text' });
    const ok = element('button', { type: 'button', className: 'push', text: OK });
    const box = element('dialog', {
      id: 'warning', className: 'warning', role: 'alertdialog', 'aria-modal': 'true',
      'aria-labelledby': 'warning-title', 'aria-describedby': 'warning-text',
    }, [
      element('h2', { id: 'warning-title', className: 'title-bar', text: WARNING_TITLE }),
      text,
      element('div', { className: 'warning-buttons' }, [ok]),
    ]);
    ok.addEventListener('click', () => box.close());
    box.addEventListener('close', () => {
      const next = afterWarning;
      afterWarning = null;
      if (next) next();
    });
    document.body.append(box);
    return { box, text, ok };
  }

  // Runs `then` after whatever the open warning box runs once it is answered.
  function whenWarningAnswered(then) {
    const before = afterWarning;
    afterWarning = () => { if (before) before(); then(); };
  }

  // Shows the message as it is (the engine quotes typed text visibly) and calls
  // `then` once the user has answered it.
  function showWarning(message, then) {
    warning.text.textContent = message;
    afterWarning = then;
    warning.box.showModal();
    warning.ok.focus();
  }

  // ---- What a reload keeps --------------------------------------------------

  // Each screen's texts live as long as the browser's tab (sessionStorage), so
  // that a reload, or a swipe away from the page and back, brings them back.
  // What comes back is data like anything typed: texts checked for their count
  // and length, put into the fields through .value, their results computed
  // anew by the engine; nothing stored is ever shown as a result or as markup.
  const KEPT_PREFIX = 'tavrisk.inputs.';

  // The tab's storage, or null where the browser has it switched off (reading
  // it then throws).
  function sessionStore() {
    try {
      return window.sessionStorage || null;
    } catch (error) {
      return null;
    }
  }

  // What the tab kept of a screen: { typed, computed }, the texts in its fields
  // and those its results on screen were computed from; null for nothing valid.
  function keptTexts(calculator) {
    const store = sessionStore();
    let stored = null;
    try {
      stored = store && store.getItem(KEPT_PREFIX + calculator.id);
    } catch (error) {
      stored = null;
    }
    if (typeof stored !== 'string') return null;
    let kept;
    try {
      kept = JSON.parse(stored);
    } catch (error) {
      return null;
    }
    const texts = (list) => Array.isArray(list) && list.length === calculator.inputs.length &&
      list.every((text) => typeof text === 'string' && text.length <= INPUT_LIMIT);
    if (!kept || typeof kept !== 'object' || !texts(kept.typed)) return null;
    if (kept.computed !== null && !texts(kept.computed)) return null;
    return { typed: kept.typed.slice(), computed: (kept.computed || kept.typed).slice() };
  }

  function keepTexts(calculator, typed, computed) {
    const store = sessionStore();
    if (!store) return;
    const key = KEPT_PREFIX + calculator.id;
    const same = typed.every((text, i) => text === computed[i]);
    try {
      store.setItem(key, JSON.stringify({ typed, computed: same ? null : computed }));
    } catch (error) {
      // Beyond the storage's room (texts of megabytes): nothing kept rather
      // than older texts.
      try { store.removeItem(key); } catch (ignored) { /* nothing to remove */ }
    }
  }

  // The screens whose texts are to be kept: written once the event at hand is
  // done, never in the way of a Recalculate or a focus, and at the latest as the
  // page goes (a reload, a swipe away).
  const keeping = new Set();
  function keepSoon(screen) {
    if (keeping.size === 0) setTimeout(keepNow, 0);
    keeping.add(screen);
  }
  function keepNow() {
    for (const screen of keeping) keepTexts(screen.calculator, screen.inputTexts(), screen.recalculatedTexts);
    keeping.clear();
  }
  window.addEventListener('pagehide', keepNow);

  function forgetTexts() {
    keeping.clear();
    const store = sessionStore();
    if (!store) return;
    try {
      for (const id of calculators.keys()) store.removeItem(KEPT_PREFIX + id);
    } catch (error) {
      // Nothing kept, nothing to forget.
    }
  }

  // ---- Calculator screens ----------------------------------------------------

  const screens = new Map();
  let current = null; // the calculator screen shown, or null for the menu

  function focusable(node) {
    return node instanceof HTMLElement && node.isConnected && !node.closest('[hidden]') &&
      !node.closest('[inert]') && node.getClientRects().length > 0;
  }

  class CalculatorScreen {
    constructor(calculator, look) {
      this.calculator = calculator;
      this.look = look;
      this.lastFocused = null;
      const prefix = calculator.id;
      const title = element('h1', { id: prefix + '-title', className: 'title-bar', text: calculator.title });
      const fields = element('div', { className: 'fields' });

      const field = (definition, index, kind, parent) => {
        const id = `${prefix}-${kind}${index + 1}`;
        const input = element('input', {
          id, type: 'text', className: kind === 'input' ? 'input-field' : 'result-field',
          inputMode: 'decimal', autocomplete: 'off', spellcheck: false,
          autocapitalize: 'off', title: describe(definition), 'aria-describedby': id + '-meaning',
        });
        input.value = localize(definition.default);
        if (kind === 'result') {
          input.readOnly = true;
          input.tabIndex = -1;
        } else {
          // The desktop field's limit: no longer text can be typed or pasted.
          input.maxLength = INPUT_LIMIT;
        }
        // The description a screen reader gives after the name; the tooltip says the same.
        const meaning = element('span', { id: id + '-meaning', hidden: true, text: describe(definition) });
        if (parent) {
          // A cell of the draws' table: its name is its symbol ("d3"), as on the
          // command line; the column and row captions are for the eye.
          input.setAttribute('aria-label', definition.symbol);
          parent.append(element('div', { className: 'draw-cell' }, [input, meaning]));
        } else {
          const label = element('label', { htmlFor: id, className: 'caption' }, captionParts(definition.caption));
          fields.append(element('div', { className: 'field' }, [label, input, meaning]));
        }
        return input;
      };
      this.inputs = calculator.inputs.map((definition, i) => field(definition, i, 'input'));
      const gap = element('div', { className: 'results-gap', 'aria-hidden': 'true' });
      gap.style.setProperty('--gap', `${look.resultsGap / 15}px`);
      fields.append(gap);
      // The screen's texts besides its fields come from the engine's catalogue.
      const texts = calculator.screen;
      const draws = texts.resultTable;
      const tableFrom = draws ? draws.firstResult : calculator.results.length;
      this.results = calculator.results.slice(0, tableFrom).map((definition, i) => field(definition, i, 'result'));
      if (draws) {
        // The draws as rows of result fields under their column captions.
        const table = element('div', {
          className: 'draws', role: 'group', 'aria-label': draws.columnHeadings.join(' '),
        });
        const columns = draws.columnHeadings.length;
        table.style.setProperty('--columns', String(columns));
        table.append(element('span', { className: 'draws-corner', 'aria-hidden': 'true' }),
          ...draws.columnHeadings.map((c) => element('span', { className: 'draws-heading', 'aria-hidden': 'true', text: c })));
        const rest = calculator.results.slice(tableFrom);
        for (let i = 0; i < rest.length; i += 1) {
          if (i % columns === 0) {
            table.append(element('span', {
              className: 'draws-row', 'aria-hidden': 'true', text: draws.rowCaptions[i / columns],
            }));
          }
          this.results.push(field(rest[i], tableFrom + i, 'result', table));
        }
        fields.append(table);
      }
      // The results of each Recalculate, said politely once written.
      this.announcer = element('p', { className: 'announcer', role: 'status', 'aria-live': 'polite', 'aria-atomic': 'true' });

      const buttons = element('div', { className: 'screen-buttons' });
      if (texts.cardButton) {
        this.cardButton = element('button', { type: 'button', className: 'push', text: texts.cardButton });
        this.cardButton.addEventListener('click', () => card.open(this.cardButton));
        buttons.append(this.cardButton);
      }
      this.exitButton = element('button', { type: 'button', className: 'push exit', text: texts.exit });
      buttons.prepend(this.exitButton);
      // Among the screen's buttons: it covers nothing, on a phone too, and is the
      // last stop of the Tab cycle.
      this.sheetButton = element('button', {
        type: 'button', className: 'push sheet-button', text: SHEET.button, title: SHEET_PAGE.buttonTip,
        'aria-keyshortcuts': 'Control+P',
      });
      this.sheetButton.addEventListener('click', () => { this.sheetPressed = false; this.openSheet(this.sheetButton); });
      // Pressing the button leaves the field being edited; a warning then takes
      // the click away, so the sheet opens once the warning is answered.
      this.sheetPressed = false;
      this.sheetButton.addEventListener('pointerdown', () => { this.sheetPressed = true; });
      this.sheetButton.addEventListener('blur', () => { this.sheetPressed = false; });
      buttons.append(this.sheetButton);

      const diagramInfo = pageData.diagrams[look.diagram];
      const diagram = element('img', {
        className: 'diagram', src: diagramInfo.url, alt: calculator.title + ' 示意图',
        width: String(diagramInfo.width), height: String(diagramInfo.height),
      });
      diagram.style.setProperty('--natural-width', `${diagramInfo.width}px`);

      // The buttons follow the fields in the Tab cycle; beside the fields they
      // stand under the diagram, in view with the first fields, and on a phone
      // under the results.
      this.root = element('section', {
        id: 'screen-' + prefix, className: 'window screen', 'aria-labelledby': title.id, hidden: true,
      }, [title, element('div', { className: 'screen-body' }, [fields, element('div', { className: 'diagram-box' }, [diagram]), buttons]),
        this.announcer]);
      document.getElementById('app').append(this.root);

      this.inputs.forEach((input, k) => {
        input.addEventListener('blur', (event) => this.leftInput(k, event));
      });
      this.exitButton.addEventListener('blur', () => this.selectInput(0));
      this.exitButton.addEventListener('click', () => closeScreen(this));
      this.tabCycle().forEach((control, i, cycle) => {
        control.addEventListener('keydown', (event) => {
          if (event.key !== 'Tab' || event.isComposing || event.altKey || event.ctrlKey || event.metaKey) return;
          // The cycle of a desktop window: the last stop leads back to the first.
          const target = event.shiftKey ? (i === 0 ? cycle[cycle.length - 1] : null)
            : (i === cycle.length - 1 ? cycle[0] : null);
          if (!target) return;
          event.preventDefault();
          target.focus();
        });
      });
      this.root.addEventListener('focusin', (event) => { this.lastFocused = event.target; });
      // Ctrl+P opens the sheet, as on the desktop; printing is done from the sheet.
      this.root.addEventListener('keydown', (event) => {
        if ((event.ctrlKey || event.metaKey) && !event.altKey && !event.shiftKey &&
            (event.key === 'p' || event.key === 'P') && !event.isComposing) {
          event.preventDefault();
          this.openSheet(document.activeElement);
        }
      });
      this.diagramInfo = diagramInfo;
      // The inputs of the results on screen: the worked example's at first.
      this.recalculatedTexts = this.inputTexts();
      // What the tab had on this screen before a reload.
      const kept = keptTexts(calculator);
      if (kept) this.restore(kept);
      this.inputs.forEach((input) => input.addEventListener('input', () => this.keep()));
      // Without an engine no result stands, not even the worked example's.
      if (engineFailure) this.writeResults(null);
    }

    // The texts of the fields and of the results on screen, for a reload.
    keep() {
      keepSoon(this);
    }

    // Puts the kept texts back in the fields and computes the results on screen
    // from the texts they came from, without a warning: it was answered before
    // the reload. Until the engine has them, the results stay empty.
    restore(kept) {
      this.inputs.forEach((input, i) => { input.value = kept.typed[i]; });
      const computed = kept.computed;
      if (computed.every((text, i) => text === this.recalculatedTexts[i])) return;
      this.recalculatedTexts = computed;
      this.writeResults(null);
      withEngine(() => {
        // A Recalculate of the user's own already stands.
        if (this.recalculatedTexts !== computed) return;
        try {
          this.writeResults(engine.recalculate(this.calculator.id, computed).results);
        } catch (error) {
          console.warn(`${CALCULATION_FAILED}: ${error && error.message ? error.message : error}`);
          engineBroke();
          this.writeResults(null);
        }
      });
    }

    // Inputs in number order, then the exit button, then the card button, then
    // the sheet button: the card and the sheet are reachable without a mouse.
    tabCycle() {
      return [...this.inputs, this.exitButton].concat(this.cardButton ? [this.cardButton] : [], [this.sheetButton]);
    }

    selectInput(k) {
      const input = this.inputs[k];
      if (!input) return;
      // Tab has usually selected it already; a selection set again costs a layout.
      if (input.selectionStart !== 0 || input.selectionEnd !== input.value.length) {
        input.setSelectionRange(0, input.value.length, 'forward');
      }
    }

    // Leaving input k: recalculate, then select the next input's text. Focus that
    // leaves the window (another application, a new tab) does not leave the field.
    leftInput(k, event) {
      if (document.activeElement === this.inputs[k]) return;
      // A screen that is no longer shown has been left already (see leave()).
      if (this.root.hidden || current !== this) return;
      // A warning box or the sheet opening over the screen takes the focus away
      // from the field; that is not leaving it.
      if (warning.box.open || sheet.box.open) return;
      const target = event.relatedTarget;
      const toSheet = this.sheetPressed && target === this.sheetButton;
      const next = () => { if (k + 1 < this.inputs.length) this.selectInput(k + 1); };
      const run = () => {
        const warned = this.recalculate((message) => {
          showWarning(message, () => {
            // The focus goes where the user sent it, as without the warning.
            if (target && focusable(target)) target.focus();
            next();
            // An input reached backwards (Shift+Tab) or by a click has its text
            // selected too, as Tab leaves it: typing replaces it rather than
            // adding to the text the warning was about.
            const landed = this.inputs.indexOf(target);
            if (landed >= 0 && document.activeElement === target) this.selectInput(landed);
            if (toSheet) this.openSheet(this.sheetButton);
          });
        });
        if (!warned) next();
      };
      this.whenEngine(run);
    }

    // Runs `run` with the engine; while it loads, the results of the inputs on
    // screen are not known yet, and without an engine they never are.
    whenEngine(run, otherwise) {
      if (!engine) {
        this.recalculatedTexts = this.inputTexts();
        this.keep();
        this.writeResults(null);
      }
      withEngine(run, otherwise);
    }

    // Leaving the screen (its exit or the browser's Back): an edit not yet left
    // is taken in as leaving its field would, with its warning, while the screen
    // is still shown; then `then` shows what comes next.
    leave(then) {
      if (warning.box.open) { whenWarningAnswered(then); return; }
      if (!this.inputs.includes(document.activeElement)) { then(); return; }
      // Without an engine there is nothing to take in: the screen is left as it is.
      this.whenEngine(() => {
        if (warning.box.open) { whenWarningAnswered(then); return; }
        const warned = this.recalculate((message) => showWarning(message, then));
        if (!warned) then();
      }, then);
    }

    inputTexts() {
      return this.inputs.map((input) => input.value);
    }

    // Reads every input afresh, writes every result (empty where the engine wrote
    // none) and shows the warning, if any. Returns whether it warned.
    // A call into the engine that fails empties the results and warns that the
    // calculation could not be done.
    recalculate(warn) {
      this.recalculatedTexts = this.inputTexts();
      this.keep();
      let outcome;
      try {
        outcome = engine.recalculate(this.calculator.id, this.recalculatedTexts);
      } catch (error) {
        engineBroke();
        this.writeResults(null);
        warn(calculationFailedText(error), true);
        return true;
      }
      this.writeResults(outcome.results);
      keepEngineSmall();
      if (outcome.warning === null) return false;
      warn(outcome.warning);
      return true;
    }

    // Writes every result (`texts`, or nothing at all for null) and tells a
    // screen reader what changed: "L = 31.1074", or "L 已清空".
    writeResults(texts) {
      const said = [];
      this.results.forEach((field, i) => {
        const text = texts ? texts[i] : '';
        // An unchanged text is not written again: nothing to lay out anew.
        if (field.value === text) return;
        field.value = text;
        const symbol = this.calculator.results[i].symbol;
        said.push(text === '' ? `${symbol} ${EMPTIED}` : `${symbol} = ${text}`);
      });
      if (said.length > 0) this.announcer.textContent = said.join('，');
    }

    // The sheet always belongs to the inputs on screen: an edit not yet left is
    // taken in first, with its warning, as leaving the field would; then the
    // sheet opens. `from` gets the focus back when the sheet closes.
    openSheet(from) {
      const open = () => {
        if (warning.box.open) { whenWarningAnswered(() => this.openSheet(from)); return; }
        const texts = this.inputTexts();
        if (texts.some((text, i) => text !== this.recalculatedTexts[i])) {
          // After a failed calculation there is no sheet to show.
          const warned = this.recalculate((message, failed) =>
            showWarning(message, failed ? null : () => this.openSheet(from)));
          if (warned) return;
        }
        sheet.open(this, from);
      };
      // Without an engine there is no sheet: the warning says why.
      this.whenEngine(open, () => showWarning(engineFailureText(engineFailure)));
    }

    show() {
      this.root.hidden = false;
      if (this.lastFocused && focusable(this.lastFocused)) {
        this.lastFocused.focus();
      } else {
        // The first showing: the worked example of Text1 is selected, ready to be overtyped.
        this.inputs[0].focus();
        this.selectInput(0);
      }
    }
  }

  // Default texts are written with a full stop; a comma locale shows its comma,
  // so that a screen reads its own defaults.
  function localize(text) {
    return text.split('.').join(format.decimalSeparator);
  }

  // A caption "F卸 =" as its name and its "=": the page sets every "=" of a
  // screen in one column, whatever the width of the name before it (the
  // caption's spaces line them up only in the desktop's font).
  function captionParts(caption) {
    const parts = /^(.*?)\s*=\s*$/.exec(caption);
    if (!parts) return [caption];
    return [element('span', { className: 'caption-name', text: parts[1] }),
      element('span', { className: 'caption-equals', text: '=' })];
  }

  // A field's tooltip and accessible description, as the desktop has them.
  function describe(definition) {
    return definition.symbol + '：' + definition.meaning;
  }

  // ---- The coefficient card --------------------------------------------------

  const card = buildCard();

  function buildCard() {
    const cell = (tag, text, attributes) => element(tag, Object.assign({ text }, attributes || {}));
    const head = element('thead', {}, [
      element('tr', {}, [
        cell('th', CARD.materialHeading, { rowSpan: 2, scope: 'col' }),
        cell('th', CARD.coefficientHeading, { colSpan: 2, scope: 'colgroup' }),
      ]),
      element('tr', {}, [cell('th', CARD.k0Heading, { scope: 'col' }), cell('th', CARD.k0minHeading, { scope: 'col' })]),
    ]);
    // The coefficients are written with a full stop; a comma locale shows its comma.
    const body = element('tbody', {}, CARD.rows.map(({ material, k0, k0min }) =>
      element('tr', {}, [cell('th', material, { scope: 'row' }), cell('td', localize(k0)), cell('td', localize(k0min))])));
    const table = element('table', { className: 'card-table' }, [head, body]);
    // The table scrolls inside its box on a narrow screen; the box takes the
    // focus first so that the keyboard can scroll and read it.
    const tableBox = element('div', {
      className: 'card-table-box', tabIndex: 0, role: 'region', 'aria-labelledby': 'card-title',
    }, [table]);
    const exit = element('button', { type: 'button', className: 'push', text: CARD.exit });
    const box = element('dialog', { id: 'card', className: 'window card', 'aria-labelledby': 'card-title' }, [
      element('h2', { id: 'card-title', className: 'title-bar', text: CARD.title }),
      tableBox,
      element('p', { className: 'card-note', text: CARD.note }),
      element('div', { className: 'card-buttons' }, [exit]),
    ]);
    document.body.append(box);

    let opener = null;
    const close = () => {
      box.close();
      if (opener && focusable(opener)) opener.focus();
    };
    // Beside the screen where there is room; where it would cover a field (a
    // small window, a large zoom) it goes below the screen instead, in the page.
    // A phone shows it over the whole screen, as a window of its own.
    const phone = window.matchMedia('(max-width: 600px)');
    const overlaps = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    const place = () => {
      box.classList.remove('card-below');
      if (!box.open || phone.matches) return;
      const area = box.getBoundingClientRect();
      const fields = current ? [...current.root.querySelectorAll('.field, .screen-buttons')] : [];
      const covers = fields.some((field) => overlaps(field.getBoundingClientRect(), area));
      if (covers) box.classList.add('card-below');
    };
    window.addEventListener('resize', place);
    exit.addEventListener('click', close);
    box.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') { event.preventDefault(); close(); }
    });
    return {
      box,
      // One card serves both flanging screens; opening it again brings it forward.
      open(from) {
        opener = from;
        if (!box.open) box.show();
        place();
        // Its title in view with it.
        box.scrollIntoView({ block: 'nearest' });
        tableBox.focus({ preventScroll: true });
      },
    };
  }

  // ---- The calculation sheet -------------------------------------------------

  const sheet = buildSheet();

  // One modal sheet serves every screen; it is built afresh for the inputs on
  // screen each time it opens. Every text goes in as textContent.
  function buildSheet() {
    const button = (text, title) => element('button', { type: 'button', className: 'push', text, title });
    const copyTextButton = button(SHEET.copyText, SHEET.copyTextTip);
    const copyTsvButton = button(SHEET.copyTsv, SHEET.copyTsvTip);
    const printButton = button(SHEET.print, SHEET.printTip);
    const closeButton = button(SHEET.close, SHEET.close);
    const status = element('span', { className: 'sheet-status', role: 'status' });
    const page = element('article', {
      className: 'sheet-page', tabIndex: 0, 'aria-labelledby': 'sheet-title',
    });
    const box = element('dialog', { id: 'sheet', className: 'sheet', 'aria-labelledby': 'sheet-title' }, [
      element('div', { className: 'sheet-tools', role: 'toolbar', 'aria-label': SHEET.button },
        [copyTextButton, copyTsvButton, printButton, closeButton, status]),
      page,
    ]);
    document.body.append(box);

    let shown = null; // the outcome on the sheet, with its texts to copy
    let opener = null;

    const rows = (definitions, values) => element('table', { className: 'sheet-table' }, [
      element('thead', {}, [element('tr', {}, [SHEET.symbolColumn, SHEET.valueColumn, SHEET.meaningColumn]
        .map((c) => element('th', { scope: 'col', text: c })))]),
      element('tbody', {}, definitions.map((definition, i) => element('tr', {}, [
        element('th', { scope: 'row', text: definition.symbol }),
        element('td', { text: values[i] }),
        element('td', { text: definition.meaning }),
      ]))),
    ]);

    // A step's first line is what it forms or tests; the lines after it give
    // the formula, the values and, where it warns, the warning.
    const step = (s) => {
      const [head, ...rest] = s.text.split('\n');
      return element('li', { className: 'sheet-step' }, [
        element('strong', { text: head }),
        ...rest.map((line) => element('span', {
          className: 'sheet-line' + (s.warns && line.startsWith('→') ? ' warns' : ''), text: line,
        })),
      ]);
    };

    function fill(screen, outcome, madeAt) {
      const calculator = screen.calculator;
      const info = screen.diagramInfo;
      const parts = [
        element('h2', { id: 'sheet-title', text: calculator.title + SHEET.titleSuffix }),
        element('p', { className: 'sheet-date', text: SHEET.date + madeAt }),
        element('h3', { text: SHEET.introduction }),
        element('p', { className: 'sheet-introduction', text: calculator.introduction }),
        element('h3', { text: SHEET.inputs }),
        // The typed texts as the engine quotes them on every sheet, not as typed.
        rows(calculator.inputs, outcome.inputs),
        // On screen as the screen shows it; on paper its print variant, drawn on white.
        element('figure', { className: 'sheet-diagram' }, [['url', 'diagram-screen'], ['printUrl', 'diagram-print']].map(
          ([url, className]) => element('img', {
            className, src: info[url], alt: calculator.title + ' 示意图', width: String(info.width), height: String(info.height),
          }))),
        element('h3', { text: SHEET.working }),
        element('ol', { className: 'sheet-working' }, outcome.working.map(step)),
        element('h3', { text: SHEET.results }),
        rows(calculator.results, outcome.results.map((text) => text === '' ? SHEET.empty : text)),
      ];
      if (outcome.warning !== null) {
        parts.push(element('p', { className: 'sheet-warning' }, [
          element('strong', { text: SHEET.warning }), document.createTextNode(outcome.warning),
        ]));
      }
      parts.push(element('p', { className: 'sheet-note', text: SHEET.note }));
      page.replaceChildren(...parts);
    }

    // The clipboard of a page from disk may be closed to it: then the text goes
    // through a selected, hidden text area and the browser's copy command.
    async function copy(text, done, from) {
      let copied = false;
      try {
        if (navigator.clipboard && navigator.clipboard.writeText) {
          await navigator.clipboard.writeText(text);
          copied = true;
        }
      } catch (error) {
        copied = false;
      }
      if (!copied) {
        const area = element('textarea', { className: 'copy-buffer', readOnly: true, 'aria-hidden': 'true' });
        area.value = text;
        box.append(area);
        area.select();
        try { copied = document.execCommand('copy'); } catch (error) { copied = false; }
        area.remove();
        from.focus();
      }
      status.textContent = copied ? done : SHEET_PAGE.copyFailed;
    }

    copyTextButton.addEventListener('click', () => copy(shown.sheetText, SHEET_PAGE.copiedText, copyTextButton));
    copyTsvButton.addEventListener('click', () => copy(shown.tsv, SHEET_PAGE.copiedTsv, copyTsvButton));
    printButton.addEventListener('click', () => window.print());
    closeButton.addEventListener('click', () => box.close());
    // Escape closes the modal sheet by itself; either way the focus goes back.
    box.addEventListener('close', () => {
      document.documentElement.classList.remove('printing-sheet');
      if (opener && focusable(opener)) {
        opener.focus();
        // Back in a field, its text is selected, ready to be overtyped.
        if (opener.classList.contains('input-field')) opener.setSelectionRange(0, opener.value.length, 'forward');
      }
      opener = null;
    });

    return {
      box,
      open(screen, from) {
        const texts = screen.inputTexts();
        const madeAt = TavriskEngine.sheetStamp(new Date());
        try {
          shown = engine.calculationSheet(screen.calculator.id, texts, madeAt);
        } catch (error) {
          engineBroke();
          screen.writeResults(null);
          showWarning(calculationFailedText(error));
          return;
        }
        fill(screen, shown, madeAt);
        status.textContent = '';
        opener = from;
        document.documentElement.classList.add('printing-sheet');
        if (!box.open) box.showModal();
        page.scrollTop = 0;
        page.focus();
      },
    };
  }

  // ---- The main menu and moving between screens ------------------------------

  const menu = buildMenu();

  // The catalogue's groups in order, each with its buttons; a group with a
  // caption has it as a heading above its buttons. The last button ends the session.
  function buildMenu() {
    const buttons = [];
    const groups = pageData.menu.groups.map((group) => {
      const headingId = 'menu-group-' + group.key;
      const groupButtons = group.entries.map(({ calculator, caption }) => {
        const button = element('button', { type: 'button', className: 'push menu-button', text: caption });
        button.dataset.calculator = calculator;
        button.addEventListener('click', () => openScreen(calculator, true));
        buttons.push(button);
        return button;
      });
      const heading = group.caption
        ? [element('h2', { id: headingId, className: 'menu-group-caption', text: group.caption })] : [];
      // A captioned group is a named group for a screen reader; the first stands alone.
      return element('div', Object.assign({ className: 'menu-group' },
        group.caption ? { role: 'group', 'aria-labelledby': headingId } : {}), [...heading, ...groupButtons]);
    });
    const exit = element('button', { type: 'button', className: 'push menu-button', text: pageData.menu.exit });
    exit.addEventListener('click', endSession);
    const root = element('nav', { id: 'menu', className: 'window menu', 'aria-labelledby': 'menu-title' }, [
      element('h1', { id: 'menu-title', className: 'title-bar', text: PAGE_TITLE }),
      element('div', { className: 'menu-buttons' }, [...groups, exit]),
    ]);
    document.getElementById('app').append(root);
    return { root, buttons, lastButton: buttons[0] };
  }

  function screenFor(id) {
    if (!screens.has(id)) screens.set(id, new CalculatorScreen(calculators.get(id), SCREENS[id]));
    return screens.get(id);
  }

  // The browser's tab and history name the view shown: the screen's title, then
  // the program's.
  const titleFor = (calculator) => `${calculator.title} - ${PAGE_TITLE}`;

  function showMenu() {
    if (current) current.root.hidden = true;
    current = null;
    document.title = PAGE_TITLE;
    menu.root.hidden = false;
    menu.lastButton.focus();
  }

  function showScreen(id) {
    const screen = screenFor(id);
    menu.lastButton = menu.buttons.find((b) => b.dataset.calculator === id) || menu.lastButton;
    menu.root.hidden = true;
    if (current && current !== screen) current.root.hidden = true;
    current = screen;
    document.title = titleFor(screen.calculator);
    screen.show();
  }

  // A screen is an entry in the browser's history, so that its Back gesture
  // returns to the menu as the exit button does.
  function openScreen(id, push) {
    if (push) history.pushState({ screen: id }, '', '#' + id);
    showScreen(id);
  }

  function closeScreen() {
    if (history.state && history.state.screen) history.back();
    else showMenu();
  }

  let ended = false;

  // Back (or Forward) is a screen's way out, like its exit button: the screen
  // shown is left first, while it is still shown, then the entry's view appears.
  window.addEventListener('popstate', (event) => {
    if (ended) return;
    const id = event.state && event.state.screen;
    const next = id && calculators.has(id) ? () => showScreen(id) : showMenu;
    if (sheet.box.open) sheet.box.close();
    if (current && !(id && screens.get(id) === current)) current.leave(next);
    else next();
  });

  // A page cannot end the browser; it ends what it can: the window where the
  // browser allows it, otherwise the session's screens.
  function endSession() {
    ended = true;
    forgetTexts();
    window.close();
    document.getElementById('app').replaceChildren(element('section', { className: 'window ended' }, [
      element('h1', { className: 'title-bar', text: PAGE_TITLE }),
      element('p', { className: 'ended-text', text: ENDED }),
    ]));
    if (card.box.open) card.box.close();
    if (sheet.box.open) sheet.box.close();
    document.documentElement.dataset.ended = 'true';
  }

  // A link may name a screen (tavrisk.html#cup); anything else in the address,
  // malformed escapes included, just leads to the menu. A reload keeps the
  // history as it is: the entry of its screen, with the menu's below it.
  const restored = history.state && history.state.screen;
  if (typeof restored === 'string' && calculators.has(restored)) {
    showMenu();
    showScreen(restored);
  } else {
    let start = '';
    try {
      start = decodeURIComponent(location.hash.slice(1));
    } catch (error) {
      start = '';
    }
    history.replaceState(null, '', location.pathname + location.search);
    showMenu();
    if (calculators.has(start)) openScreen(start, true);
  }
  // The script has started: the static page's message for a page that could not
  // start goes.
  const notStarted = document.getElementById('not-started');
  if (notStarted) notStarted.remove();
  document.documentElement.dataset.menu = 'ready';
  performance.mark('tavrisk-menu-ready');
})();
