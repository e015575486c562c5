// SPDX-License-Identifier: MIT
// The calculation sheet: the inputs, the diagram, the engine's working step by
// step and the results of the inputs on screen, as a page to read, copy and print.

import { element, focusable } from './dom.js';
import { SHEET } from './page-data.js';
import { calculationFailedText } from './engine-session.js';

// The Web page's own words around the sheet (the desktop's differ: it also
// saves PDF files and says so).
export const SHEET_PAGE = {
  buttonTip: '计算书：计算过程、复制、打印（Ctrl+P）',
  copiedText: '已复制全文',
  copiedTsv: '已复制数据',
  copyFailed: '无法复制：浏览器不允许使用剪贴板',
};

// One modal sheet serves every screen; it is built afresh for the inputs on
// screen each time it opens. Every text goes in as textContent.
export function createSheet(session, warning) {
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

  // A step as the engine lays it out: its heading, then its lines; an outcome
  // line of a step that warns is set apart.
  const step = (s) => element('li', { className: 'sheet-step' }, [
    element('strong', { text: s.heading }),
    ...s.lines.map((line) => element('span', {
      className: 'sheet-line' + (s.warns && line.kind === 'outcome' ? ' warns' : ''), text: line.text,
    })),
  ]);

  // A process card's operations, one row each, as the engine filled them: the
  // heading row first, then a row per operation; the closing line where shown.
  const operations = (table) => {
    if (!table) return [];
    const [headings, ...body] = table.rows;
    // In a box of its own that scrolls sideways where a phone is narrower than
    // the table; the box takes the focus so that the keyboard can scroll it.
    const parts = [
      element('h3', { id: 'sheet-operations-heading', text: table.heading }),
      element('div', {
        className: 'sheet-operations-box', tabIndex: 0, role: 'region', 'aria-labelledby': 'sheet-operations-heading',
      }, [element('table', { className: 'sheet-operations' }, [
        element('thead', {}, [element('tr', {}, headings.map((c) => element('th', { scope: 'col', text: c })))]),
        element('tbody', {}, body.map((cells) => element('tr', {}, cells.map((c, i) => element(i === 0 ? 'th' : 'td', i === 0 ? { scope: 'row', text: c } : { text: c }))))),
      ])]),
    ];
    if (table.closing !== '') parts.push(element('p', { text: table.closing }));
    return parts;
  };

  // Each part of the sheet, in the order the engine gives for every sheet.
  function section(name, screen, outcome, madeAt) {
    const calculator = screen.calculator;
    const info = screen.diagramInfo;
    switch (name) {
      case 'title': return [element('h2', { id: 'sheet-title', text: calculator.title + SHEET.titleSuffix })];
      case 'madeAt': return [element('p', { className: 'sheet-date', text: SHEET.date + madeAt })];
      case 'operations': return operations(outcome.operations);
      case 'introduction': return calculator.introduction === '' ? [] : [
        element('h3', { text: SHEET.introduction }),
        element('p', { className: 'sheet-introduction', text: calculator.introduction }),
      ];
      // On screen as the screen shows it; on paper its print variant, drawn on white.
      case 'diagram': return [element('figure', { className: 'sheet-diagram' }, [['url', 'diagram-screen'], ['printUrl', 'diagram-print']].map(
        ([url, className]) => element('img', {
          className, src: info[url], alt: calculator.title + ' 示意图', width: String(info.width), height: String(info.height),
        })))];
      // The typed texts as the engine quotes them on every sheet, not as typed.
      case 'inputs': return [element('h3', { text: SHEET.inputs }), rows(calculator.inputs, outcome.inputs)];
      case 'working': return [
        element('h3', { text: SHEET.working }),
        element('ol', { className: 'sheet-working' }, outcome.working.map(step)),
      ];
      case 'results': return [
        element('h3', { text: SHEET.results }),
        rows(calculator.results, outcome.results.map((text) => text === '' ? SHEET.empty : text)),
      ];
      case 'warning': return outcome.warning === null ? [] : [element('p', { className: 'sheet-warning' }, [
        element('strong', { text: SHEET.warning }), document.createTextNode(outcome.warning),
      ])];
      case 'notes': return outcome.notes.map((note) => element('p', { className: 'sheet-advice' }, [
        element('strong', { text: SHEET.advice }), document.createTextNode(note),
      ]));
      case 'numberNote': return [element('p', { className: 'sheet-note', text: SHEET.note })];
      default: return [];
    }
  }

  function fill(screen, outcome, madeAt) {
    page.replaceChildren(...SHEET.sections.flatMap((name) => section(name, screen, outcome, madeAt)));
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
      if (opener.classList.contains('input-field') && opener.setSelectionRange) opener.setSelectionRange(0, opener.value.length, 'forward');
    }
    opener = null;
  });

  return {
    box,
    open(screen, from) {
      const texts = screen.inputTexts();
      const madeAt = TavriskEngine.sheetStamp(new Date());
      try {
        shown = screen.material === null || screen.material === undefined
          ? session.engine().calculationSheet(screen.calculator.id, texts, madeAt)
          : session.engine().calculationSheetWithMaterial(screen.calculator.id, texts, madeAt, screen.material);
      } catch (error) {
        session.broke();
        screen.writeResults(null);
        warning.show(calculationFailedText(error));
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
