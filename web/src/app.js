// SPDX-License-Identifier: MIT
// The Web edition's screens: the main menu, the seven calculator screens, their
// calculation sheets and the coefficient card, built from the engine's own description of the calculators
// (the JSON data block the build writes into the page) plus what only this medium
// needs: menu and button captions, diagrams, spacing.
//
// What a user types is data: it reaches the page only through .value and
// .textContent, never as markup.
(function () {
  'use strict';

  // The menu in its order; the last button ends the session.
  const MENU = [
    { id: 'l-bend', caption: 'L型打弯展开计算' },
    { id: 'u-bend', caption: 'U型打弯展开计算' },
    { id: 'cup', caption: '圆筒型无凸缘引伸展开计算' },
    { id: 'flanged-cup', caption: '圆筒型带凸缘引伸展开计算' },
    { id: 'pre-hole-flanging', caption: '预孔翻边展开计算' },
    { id: 'drawn-flange', caption: '引伸翻边展开计算' },
    { id: 'springback', caption: '弯曲回弹展开计算' },
  ];
  const MENU_EXIT = '退          出';

  // What each screen adds to its calculator: the exit caption, the card button of
  // the flanging screens, the diagram, and the space between the inputs and the
  // results (in twips, as the desktop layout has it; 15 twips make a pixel).
  const SCREENS = {
    'l-bend': { exit: '退     出', diagram: 'diagram_l_bend.svg', resultsGap: 700 },
    'u-bend': { exit: '退    出', diagram: 'diagram_u_bend.svg', resultsGap: 500 },
    'cup': { exit: '退     出', diagram: 'diagram_cup_without_flange.svg', resultsGap: 1500 },
    'flanged-cup': { exit: '退     出', diagram: 'diagram_cup_with_flange.svg', resultsGap: 1800 },
    'pre-hole-flanging': { exit: '退     出', card: 'Kmin', diagram: 'diagram_pre_hole_flanging.svg', resultsGap: 1200 },
    'drawn-flange': { exit: '退     出', card: 'K0', diagram: 'diagram_drawn_flange.svg', resultsGap: 800 },
    'springback': { exit: '退     出', diagram: 'diagram_springback.svg', resultsGap: 1400 },
  };

  // The first-flanging coefficients of ten materials. Ranges use the full-width
  // tilde; "TAl" is the grade as printed; the last K0 range runs downwards.
  const CARD = {
    title: '各种材料的一次翻边系数',
    material: '材料名称',
    coefficient: '翻边系数',
    k0: 'K0',
    k0min: 'K0min',
    rows: [
      ['白铁皮', '0.70', '0.65'],
      ['软钢t=0.25～2mm', '0.72', '0.68'],
      ['软钢t=2～4mm', '0.78', '0.75'],
      ['黄铜H62 t=0.5～4mm', '0.68', '0.62'],
      ['铝t=0.5～5mm', '0.70', '0.64'],
      ['硬铝合金', '0.89', '0.80'],
      ['钛合金 TAl(冷态)', '0.64～0.68', '0.55'],
      ['钛合金 TAl(加热300～400度)', '0.40～0.50', '0.45'],
      ['钛合金 TA5(冷态)', '0.85～0.90', '0.75'],
      ['钛合金 TA5(加热500～600度)', '0.70～0.65', '0.55'],
    ],
    note: '注:1)在翻边壁上允许有不大的裂痕时,可以用K0min数值;2)K0为首次翻边系数。',
    exit: '退      出',
  };

  // The calculation sheet's own texts, as the desktop's sheet has them.
  const SHEET = {
    button: '计算书',
    buttonTip: '计算书：计算过程、复制、打印（Ctrl+P）',
    title: ' 计算书',
    date: '日期：',
    inputs: '输入',
    working: '计算过程',
    results: '结果',
    columns: ['符号', '数值', '含义'],
    empty: '（空）',
    warning: '警告：',
    note: '计算过程中的数值是计算实际保存的数值：写出的是能读回同一个二进制数的最短十进制数，' +
      '单精度值按单精度写，双精度值按双精度写；结果框按规定的小数位数显示。',
    copyText: '复制全文',
    copyTextTip: '把整份计算书作为文本复制到剪贴板',
    copyTsv: '复制数据',
    copyTsvTip: '把输入和结果按“符号<Tab>数值”逐行复制，可粘贴到电子表格',
    print: '打印…',
    printTip: '打印计算书',
    close: '关闭',
    copiedText: '已复制全文',
    copiedTsv: '已复制数据',
    copyFailed: '无法复制：浏览器不允许使用剪贴板',
  };

  const WARNING_TITLE = 'Tavrisk';
  const ENDED = '已退出。重新载入本页即可再次使用。';
  const OK = '确定';

  const pageData = JSON.parse(document.getElementById('tavrisk-data').textContent);
  const calculators = new Map(pageData.calculators.map((c) => [c.id, c]));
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

  let engine = null;
  const engineReady = loadEngine();

  // The menu does not wait for the engine: the single file carries the module's
  // bytes after this script, so they are read once the page is parsed.
  function loadEngine() {
    if (typeof createTavriskEngine !== 'function') return new Promise(() => {});
    if (document.readyState === 'loading') {
      return new Promise((resolve) => document.addEventListener('DOMContentLoaded', resolve, { once: true }))
        .then(instantiateEngine);
    }
    return instantiateEngine();
  }

  function instantiateEngine() {
    const options = {};
    const embedded = document.getElementById('engine-wasm');
    if (embedded) {
      // The single-file page carries the module's bytes; nothing is fetched.
      const text = atob(embedded.textContent.trim());
      const bytes = new Uint8Array(text.length);
      for (let i = 0; i < text.length; i += 1) bytes[i] = text.charCodeAt(i);
      options.wasmBinary = bytes;
    }
    return TavriskEngine.loadEngine(createTavriskEngine, options).then((loaded) => {
      engine = loaded;
      document.documentElement.dataset.engine = 'ready';
      performance.mark('tavrisk-engine-ready');
      return loaded;
    });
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

      const field = (definition, index, kind) => {
        const id = `${prefix}-${kind}${index + 1}`;
        const input = element('input', {
          id, type: 'text', className: kind === 'input' ? 'input-field' : 'result-field',
          inputMode: 'decimal', autocomplete: 'off', spellcheck: false,
          autocapitalize: 'off', title: describe(definition), 'aria-describedby': id + '-meaning',
        });
        input.value = localize(definition.defaultText);
        if (kind === 'result') {
          input.readOnly = true;
          input.tabIndex = -1;
        }
        const label = element('label', { htmlFor: id, className: 'caption', text: definition.caption });
        // The description a screen reader gives after the name; the tooltip says the same.
        const meaning = element('span', { id: id + '-meaning', hidden: true, text: describe(definition) });
        fields.append(element('div', { className: 'field' }, [label, input, meaning]));
        return input;
      };
      this.inputs = calculator.inputs.map((definition, i) => field(definition, i, 'input'));
      const gap = element('div', { className: 'results-gap', 'aria-hidden': 'true' });
      gap.style.setProperty('--gap', `${look.resultsGap / 15}px`);
      fields.append(gap);
      this.results = calculator.results.map((definition, i) => field(definition, i, 'result'));

      const buttons = element('div', { className: 'screen-buttons' });
      if (look.card) {
        this.cardButton = element('button', { type: 'button', className: 'push', text: look.card });
        this.cardButton.addEventListener('click', () => card.open(this.cardButton));
        buttons.append(this.cardButton);
      }
      this.exitButton = element('button', { type: 'button', className: 'push exit', text: look.exit });
      buttons.prepend(this.exitButton);
      // Below the results, in the column of the buttons: it covers nothing, on a
      // phone too, and is the last stop of the Tab cycle.
      this.sheetButton = element('button', {
        type: 'button', className: 'push sheet-button', text: SHEET.button, title: SHEET.buttonTip,
        'aria-keyshortcuts': 'Control+P',
      });
      this.sheetButton.addEventListener('click', () => { this.sheetPressed = false; this.openSheet(this.sheetButton); });
      // Pressing the button leaves the field being edited; a warning then takes
      // the click away, so the sheet opens once the warning is answered.
      this.sheetPressed = false;
      this.sheetButton.addEventListener('pointerdown', () => { this.sheetPressed = true; });
      this.sheetButton.addEventListener('blur', () => { this.sheetPressed = false; });
      buttons.append(this.sheetButton);
      fields.append(buttons);

      const diagramInfo = pageData.diagrams[look.diagram];
      const diagram = element('img', {
        className: 'diagram', src: diagramInfo.url, alt: calculator.title + ' 示意图',
        width: String(diagramInfo.width), height: String(diagramInfo.height),
      });
      diagram.style.setProperty('--natural-width', `${diagramInfo.width}px`);

      this.root = element('section', {
        id: 'screen-' + prefix, className: 'window screen', 'aria-labelledby': title.id, hidden: true,
      }, [title, element('div', { className: 'screen-body' }, [fields, element('div', { className: 'diagram-box' }, [diagram])])]);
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
            if (toSheet) this.openSheet(this.sheetButton);
          });
        });
        if (!warned) next();
      };
      if (engine) run();
      else engineReady.then(run);
    }

    inputTexts() {
      return this.inputs.map((input) => input.value);
    }

    // Reads every input afresh, writes every result (empty where the engine wrote
    // none) and shows the warning, if any. Returns whether it warned.
    recalculate(warn) {
      this.recalculatedTexts = this.inputTexts();
      const outcome = engine.recalculate(this.calculator.id, this.recalculatedTexts, format);
      outcome.results.forEach((text, i) => {
        // An unchanged text is not written again: nothing to lay out anew.
        if (this.results[i].value !== text) this.results[i].value = text;
      });
      if (outcome.warning === null) return false;
      warn(outcome.warning);
      return true;
    }

    // The sheet always belongs to the inputs on screen: an edit not yet left is
    // taken in first, with its warning, as leaving the field would; then the
    // sheet opens. `from` gets the focus back when the sheet closes.
    openSheet(from) {
      const open = () => {
        if (warning.box.open) { whenWarningAnswered(open); return; }
        const texts = this.inputTexts();
        if (texts.some((text, i) => text !== this.recalculatedTexts[i])) {
          const warned = this.recalculate((message) => showWarning(message, open));
          if (warned) return;
        }
        sheet.open(this, from);
      };
      if (engine) open();
      else engineReady.then(open);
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
        cell('th', CARD.material, { rowSpan: 2, scope: 'col' }),
        cell('th', CARD.coefficient, { colSpan: 2, scope: 'colgroup' }),
      ]),
      element('tr', {}, [cell('th', CARD.k0, { scope: 'col' }), cell('th', CARD.k0min, { scope: 'col' })]),
    ]);
    const body = element('tbody', {}, CARD.rows.map(([material, k0, k0min]) =>
      element('tr', {}, [cell('th', material, { scope: 'row' }), cell('td', k0), cell('td', k0min)])));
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
        tableBox.focus();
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
      element('thead', {}, [element('tr', {}, SHEET.columns.map((c) => element('th', { scope: 'col', text: c })))]),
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
        element('h2', { id: 'sheet-title', text: calculator.title + SHEET.title }),
        element('p', { className: 'sheet-date', text: SHEET.date + madeAt }),
        element('p', { className: 'sheet-introduction', text: calculator.introduction }),
        element('h3', { text: SHEET.inputs }),
        // The typed texts as the engine quotes them on every sheet, not as typed.
        rows(calculator.inputs, outcome.inputs),
        element('figure', { className: 'sheet-diagram' }, [element('img', {
          src: info.url, alt: calculator.title + ' 示意图', width: String(info.width), height: String(info.height),
        })]),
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
      status.textContent = copied ? done : SHEET.copyFailed;
    }

    copyTextButton.addEventListener('click', () => copy(shown.sheetText, SHEET.copiedText, copyTextButton));
    copyTsvButton.addEventListener('click', () => copy(shown.tsv, SHEET.copiedTsv, copyTsvButton));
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
        shown = engine.calculationSheet(screen.calculator.id, texts, format, madeAt);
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

  function buildMenu() {
    const buttons = MENU.map(({ id, caption }) => {
      const button = element('button', { type: 'button', className: 'push menu-button', text: caption });
      button.dataset.calculator = id;
      button.addEventListener('click', () => openScreen(id, true));
      return button;
    });
    const exit = element('button', { type: 'button', className: 'push menu-button', text: MENU_EXIT });
    exit.addEventListener('click', endSession);
    const root = element('nav', { id: 'menu', className: 'window menu', 'aria-labelledby': 'menu-title' }, [
      element('h1', { id: 'menu-title', className: 'title-bar', text: 'Tavrisk' }),
      element('div', { className: 'menu-buttons' }, [...buttons, exit]),
    ]);
    document.getElementById('app').append(root);
    return { root, buttons, lastButton: buttons[0] };
  }

  function screenFor(id) {
    if (!screens.has(id)) screens.set(id, new CalculatorScreen(calculators.get(id), SCREENS[id]));
    return screens.get(id);
  }

  function showMenu() {
    if (current) current.root.hidden = true;
    current = null;
    menu.root.hidden = false;
    menu.lastButton.focus();
  }

  function showScreen(id) {
    const screen = screenFor(id);
    menu.lastButton = menu.buttons.find((b) => b.dataset.calculator === id) || menu.lastButton;
    menu.root.hidden = true;
    if (current && current !== screen) current.root.hidden = true;
    current = screen;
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

  window.addEventListener('popstate', (event) => {
    if (ended) return;
    if (sheet.box.open) sheet.box.close();
    const id = event.state && event.state.screen;
    if (id && calculators.has(id)) showScreen(id);
    else showMenu();
  });

  // A page cannot end the browser; it ends what it can: the window where the
  // browser allows it, otherwise the session's screens.
  function endSession() {
    ended = true;
    window.close();
    document.getElementById('app').replaceChildren(element('section', { className: 'window ended' }, [
      element('h1', { className: 'title-bar', text: 'Tavrisk' }),
      element('p', { className: 'ended-text', text: ENDED }),
    ]));
    if (card.box.open) card.box.close();
    if (sheet.box.open) sheet.box.close();
    document.documentElement.dataset.ended = 'true';
  }

  // A link may name a screen (tavrisk.html#cup); anything else in the address,
  // malformed escapes included, just leads to the menu.
  let start = '';
  try {
    start = decodeURIComponent(location.hash.slice(1));
  } catch (error) {
    start = '';
  }
  history.replaceState(null, '', location.pathname + location.search);
  if (calculators.has(start)) {
    showMenu();
    openScreen(start, true);
  } else {
    showMenu();
  }
  document.documentElement.dataset.menu = 'ready';
  performance.mark('tavrisk-menu-ready');
})();
