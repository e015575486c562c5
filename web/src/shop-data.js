// SPDX-License-Identifier: MIT
// The shop's own tables (车间数据) on the Web page: its materials and its presses,
// kept in the browser's storage as the same CSV files the desktop keeps in the
// user's data folder (materials.csv, presses.csv), imported and exported as
// such. The engine reads them: every line that cannot be used is shown as such,
// with its line and column, and kept. The material choices list the shop's
// usable rows after the built-in ones.

import { element, focusable } from './dom.js';
import { pageData } from './page-data.js';

const TEXTS = pageData.shopData;
const FILES = ['materials', 'presses'];
const storageKey = (file) => `tavrisk.shop.${TEXTS.files[file].name}`;
// Said when the shop's materials change: the material choices list them anew.
export const SHOP_MATERIALS_CHANGED = 'tavrisk-shop-materials';
// Said when the shop's presses change: a screen that chooses presses runs again.
export const SHOP_PRESSES_CHANGED = 'tavrisk-shop-presses';

// The file as kept, or '' where there is none (or the browser keeps nothing).
function storedText(file) {
  try {
    return window.localStorage.getItem(storageKey(file)) || '';
  } catch {
    return '';
  }
}

// Hands the kept materials and presses to an engine just loaded, before any
// choice is made or any press chosen.
export function restoreShopData(engine) {
  engine.setShopMaterials(storedText('materials'));
  engine.shopPresses(storedText('presses'));
}

// The window of the shop's tables, on the page for good, closed. `warning` shows
// what could not be done.
export function createShopData(session, warning) {
  const titleId = 'shop-data-title';
  const sections = {};
  const parts = FILES.map((file) => {
    const caption = file === 'materials' ? TEXTS.materialsTitle : TEXTS.pressesTitle;
    const headingId = `shop-${file}-heading`;
    const table = element('table', { id: `shop-${file}-table`, className: 'shop-table' });
    const problems = element('ul', { id: `shop-${file}-problems`, className: 'shop-problems' });
    const picker = element('input', { type: 'file', accept: '.csv,text/csv', hidden: true, id: `shop-${file}-file` });
    const importButton = element('button', { type: 'button', className: 'push', text: '导入 CSV…' });
    const exportButton = element('button', { type: 'button', className: 'push', text: '导出 CSV' });
    importButton.addEventListener('click', () => picker.click());
    picker.addEventListener('change', () => {
      const chosen = picker.files && picker.files[0];
      picker.value = '';
      if (chosen) chosen.text().then((text) => importText(file, text), (error) => warning.show(String(error)));
    });
    exportButton.addEventListener('click', () => exportFile(file));
    sections[file] = { table, problems };
    return element('section', { className: 'shop-section', 'aria-labelledby': headingId }, [
      element('h3', { id: headingId, text: `${caption}（${TEXTS.files[file].name}）` }),
      element('div', { className: 'card-table-box', tabIndex: 0, role: 'region', 'aria-labelledby': headingId }, [table]),
      problems,
      element('div', { className: 'card-buttons' }, [importButton, exportButton, picker]),
    ]);
  });
  const exit = element('button', { type: 'button', className: 'push', text: '关闭' });
  const box = element('dialog', { id: 'shop-data', className: 'window card shop-data', 'aria-labelledby': titleId }, [
    element('h2', { id: titleId, className: 'title-bar', text: TEXTS.title }),
    element('p', { className: 'card-note', text: '保存在本浏览器中；导入、导出的文件与桌面版用户数据文件夹中的文件相同。' }),
    ...parts,
    element('div', { className: 'card-buttons' }, [exit]),
  ]);
  document.body.append(box);

  let opener = null;
  const close = () => {
    box.close();
    if (opener && focusable(opener)) opener.focus();
  };
  exit.addEventListener('click', close);
  box.addEventListener('cancel', (event) => { event.preventDefault(); close(); });

  // A table as the engine read it: every record, the unusable ones marked with
  // their problems; then the problems by line and column.
  function show(file, answer) {
    const { table, problems } = sections[file];
    const data = answer.shopData;
    const head = element('thead', {}, [element('tr', {}, [
      element('th', { scope: 'col', text: '行' }),
      ...data.columns.map((column) => element('th', { scope: 'col', text: column }))])]);
    const rows = data.records.map((record) => {
      const said = data.problems.filter((p) => p.line === record.line).map((p) => p.text);
      const cells = record.verbatim !== null ? [element('td', { colSpan: data.columns.length, text: record.verbatim })]
        : data.columns.map((column, i) => element('td', { text: record.cells[i] === undefined ? '' : record.cells[i] }));
      const row = element('tr', { className: record.usable ? '' : 'unusable' },
        [element('th', { scope: 'row', text: String(record.line) }), ...cells]);
      if (!record.usable) row.title = `${TEXTS.unreadable}：${said.join('\n')}`;
      return row;
    });
    table.replaceChildren(head, element('tbody', {}, rows));
    problems.replaceChildren(...data.problems.map((p) => element('li', { text: p.text })));
  }

  function read(file) {
    const engine = session.engine();
    if (!engine) return null;
    return file === 'materials' ? engine.setShopMaterials(storedText('materials')) : engine.shopPresses(storedText('presses'));
  }

  function showAll() {
    for (const file of FILES) {
      const answer = read(file);
      if (answer) show(file, answer);
    }
  }

  // The imported file's rows after the kept ones; a file that is not this table's
  // (its header) is refused and nothing changes.
  function importText(file, text) {
    session.withEngine(() => {
      const engine = session.engine();
      const answer = engine.importShopRows(file, storedText(file), text);
      if (answer.problem !== null) { warning.show(answer.problem); return; }
      try {
        window.localStorage.setItem(storageKey(file), answer.csv);
      } catch (error) {
        warning.show(`无法保存在浏览器中：${error && error.message ? error.message : error}`);
        return;
      }
      showAll();
      document.dispatchEvent(new CustomEvent(file === 'materials' ? SHOP_MATERIALS_CHANGED : SHOP_PRESSES_CHANGED));
    });
  }

  // The kept file as it is (the header alone where nothing is kept).
  function exportFile(file) {
    const text = storedText(file) || `${TEXTS.files[file].columns.join(',')}\n`;
    const link = element('a', { download: TEXTS.files[file].name });
    link.href = URL.createObjectURL(new Blob([text], { type: 'text/csv;charset=utf-8' }));
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
  }

  return {
    box,
    open(from) {
      opener = from;
      session.withEngine(() => {
        showAll();
        if (!box.open) box.showModal();
        box.querySelector('.card-table-box').focus();
      });
    },
  };
}
