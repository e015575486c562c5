// SPDX-License-Identifier: MIT
// The reference cards of the screens, each in a box beside the screen that leaves
// the screen in use: the flanging screens' coefficient card (the engine's table of
// materials and their coefficients) and the clearance screen's table of blanking
// clearances, whose chosen pair can be filled into the screen's Zmin and Zmax.

import { element, focusable } from './dom.js';
import { CARD, CLEARANCE_CARD, CLEARANCE_CARDS, localize } from './page-data.js';

const cell = (tag, text, attributes) => element(tag, Object.assign({ text }, attributes || {}));

// A card's box (once, on the page for good, closed): its title, the table in a
// box that scrolls, the notes under it and its buttons, the exit last.
// `currentScreen()`: the calculator screen on view, or null; the card keeps clear
// of its fields.
function cardBox({ id, title, table, notes, buttons, exitText, className, currentScreen }) {
  const titleId = `${id}-title`;
  // The table scrolls inside its box on a narrow screen; the box takes the
  // focus first so that the keyboard can scroll and read it.
  const tableBox = element('div', {
    className: 'card-table-box', tabIndex: 0, role: 'region', 'aria-labelledby': titleId,
  }, [table]);
  const exit = element('button', { type: 'button', className: 'push', text: exitText });
  const box = element('dialog', { id, className: `window card ${className || ''}`.trim(), 'aria-labelledby': titleId }, [
    element('h2', { id: titleId, className: 'title-bar', text: title }),
    tableBox,
    ...notes.map((text) => element('p', { className: 'card-note', text })),
    element('div', { className: 'card-buttons' }, [...buttons, exit]),
  ]);
  document.body.append(box);

  let opener = null;
  const close = () => {
    box.close();
    if (opener && focusable(opener)) opener.focus();
  };
  // Where it may stand: at the window's top right where that covers none of the
  // screen's fields and buttons; else over the diagram, beside the fields and
  // above the screen's buttons, its table scrolling inside it; where neither
  // leaves room (a small window, a large zoom) below the screen, in the page.
  // A phone shows it over the whole screen, as a window of its own.
  const phone = window.matchMedia('(max-width: 600px)');
  const overlaps = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  const MARGIN = 16;
  const ROOM = { width: 300, height: 280 };
  const unplace = () => {
    box.classList.remove('card-below');
    for (const side of ['left', 'right', 'top', 'width', 'maxHeight']) box.style[side] = '';
  };
  const place = () => {
    unplace();
    if (!box.open || phone.matches) return;
    const screen = currentScreen();
    if (!screen) return;
    const keep = [...screen.root.querySelectorAll('.field, .screen-buttons, .draws')].map((part) => part.getBoundingClientRect());
    const clear = () => {
      const area = box.getBoundingClientRect();
      return !keep.some((part) => overlaps(part, area));
    };
    if (clear()) return;
    const part = (selector) => screen.root.querySelector(selector).getBoundingClientRect();
    const fields = part('.fields');
    const buttons = part('.screen-buttons');
    const view = document.documentElement;
    const left = fields.right + 12;
    const right = view.clientWidth - MARGIN;
    const top = Math.max(MARGIN, part('.diagram-box').top);
    const under = buttons.left < right && buttons.right > left && buttons.top > top;
    const bottom = Math.min(view.clientHeight - MARGIN, under ? buttons.top - 8 : Infinity);
    if (right - left >= ROOM.width && bottom - top >= ROOM.height) {
      const width = Math.min(box.getBoundingClientRect().width, right - left);
      Object.assign(box.style, {
        left: `${left}px`, right: 'auto', top: `${top}px`, width: `${width}px`, maxHeight: `${bottom - top}px`,
      });
      if (clear()) return;
      unplace();
    }
    box.classList.add('card-below');
  };
  window.addEventListener('resize', place);
  exit.addEventListener('click', close);
  box.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') { event.preventDefault(); close(); }
  });
  return {
    box,
    // Closed with its screen: the focus stays where the next view puts it.
    dismiss() {
      if (box.open) box.close();
      opener = null;
    },
    // Opening it again brings it forward.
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

// The flanging coefficients. One card serves both flanging screens.
export function createCard(currentScreen) {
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
  return cardBox({ id: 'card', title: CARD.title, table, notes: [CARD.note], buttons: [], exitText: CARD.exit, currentScreen });
}

// The clearances Z by material group and thickness, with their source. A pair is
// chosen by a click on (or the arrow keys to) one of its cells; 填入, Enter or a
// double click hands it to `screen.fill` of the screen that opened the card.
export function createClearanceCard(currentScreen) {
  const C = CLEARANCE_CARD;
  const groups = C.materialGroups;
  const headings = (card) => [
    element('tr', { className: 'table-heading' }, [
      cell('th', card.thicknessHeading, { rowSpan: 2, scope: 'col' }),
      ...card.materialGroups.map((group) => cell('th', group, { colSpan: 2, scope: 'colgroup' })),
    ]),
    element('tr', { className: 'table-heading' }, card.materialGroups.flatMap(() => [cell('th', card.zMinHeading, { scope: 'col' }), cell('th', card.zMaxHeading, { scope: 'col' })])),
  ];
  const head = element('thead', {}, headings(C));
  // Every cell that holds a value, as a grid for the arrow keys: its pair is
  // that of its group on its row.
  const grid = [];
  const rowsOf = (card) => card.rows.map(({ thickness, clearances, acrossGroups }) => {
    const heading = cell('th', localize(thickness), { scope: 'row' });
    if (acrossGroups) return element('tr', {}, [heading, cell('td', acrossGroups, { colSpan: 2 * groups.length })]);
    const cells = clearances.map((text) => cell('td', localize(text)));
    const row = [];
    cells.forEach((td, i) => {
      const first = i - (i % 2);
      if (clearances[first] === '' || clearances[first + 1] === '') return;
      td.tabIndex = -1;
      td.className = 'choosable';
      td.dataset.pair = JSON.stringify([localize(clearances[first]), localize(clearances[first + 1])]);
      td.dataset.column = String(i);
      row.push(td);
    });
    grid.push(row);
    return element('tr', {}, [heading, ...cells]);
  });
  // 表2-8, then each later table under its own title and headings: their
  // columns line up (a thickness, then a Zmin and a Zmax per group).
  const bodies = CLEARANCE_CARDS.map((card, k) => element('tbody', {}, [
    ...(k === 0 ? [] : [
      element('tr', { className: 'table-title' }, [cell('th', card.title, { colSpan: 1 + 2 * groups.length, scope: 'colgroup' })]),
      ...headings(card),
    ]),
    ...rowsOf(card),
  ]));
  // Columns of one width whatever the headings of either table: a thickness, then the values.
  const columns = element('colgroup', {}, [
    element('col', { className: 'thickness' }), ...Array.from({ length: 2 * groups.length }, () => element('col', {})),
  ]);
  const table = element('table', { className: 'card-table clearance-table' }, [columns, head, ...bodies]);
  const fill = element('button', { type: 'button', className: 'push', text: C.fill, title: C.fillHint, disabled: true });
  const card = cardBox({
    id: 'clearance-card', title: CLEARANCE_CARDS.map((card) => card.title).join('；'), table,
    notes: CLEARANCE_CARDS.flatMap((card) => [card.note, card.source]), buttons: [fill],
    exitText: C.exit, className: 'clearance-card', currentScreen,
  });

  let screen = null;
  let chosen = null;
  const choose = (td) => {
    for (const marked of table.querySelectorAll('td.chosen')) marked.classList.remove('chosen');
    chosen = td;
    const tr = td.parentElement;
    const first = Number(td.dataset.column) - (Number(td.dataset.column) % 2);
    tr.children[1 + first].classList.add('chosen');
    tr.children[2 + first].classList.add('chosen');
    fill.disabled = false;
  };
  const fillChosen = () => {
    if (!chosen || !screen) return;
    // The engine's card names the inputs its pair goes into, in the pair's order.
    const pair = JSON.parse(chosen.dataset.pair);
    screen.fill(Object.fromEntries(C.fills.map((symbol, i) => [symbol, pair[i]])));
  };
  table.addEventListener('click', (event) => {
    const td = event.target.closest('td.choosable');
    if (td) { choose(td); td.focus(); }
  });
  table.addEventListener('dblclick', (event) => {
    if (event.target.closest('td.choosable')) fillChosen();
  });
  table.addEventListener('focusin', (event) => {
    const td = event.target.closest('td.choosable');
    if (td && td !== chosen) choose(td);
  });
  table.addEventListener('keydown', (event) => {
    const td = event.target.closest('td.choosable');
    if (!td) return;
    if (event.key === 'Enter') { event.preventDefault(); fillChosen(); return; }
    const r = grid.findIndex((row) => row.includes(td));
    const c = Number(td.dataset.column);
    const near = (row) => row.reduce((best, x) =>
      (!best || Math.abs(Number(x.dataset.column) - c) < Math.abs(Number(best.dataset.column) - c) ? x : best), null);
    let next = null;
    if (event.key === 'ArrowLeft') next = grid[r][grid[r].indexOf(td) - 1];
    else if (event.key === 'ArrowRight') next = grid[r][grid[r].indexOf(td) + 1];
    else if (event.key === 'ArrowUp') next = near(grid.slice(0, r).reverse().find((row) => row.length) || []);
    else if (event.key === 'ArrowDown') next = near(grid.slice(r + 1).find((row) => row.length) || []);
    else return;
    event.preventDefault();
    if (next) next.focus();
  });
  // From the table's box the arrow keys enter the grid at its first cell.
  table.parentElement.addEventListener('keydown', (event) => {
    if (event.target !== table.parentElement || event.key !== 'ArrowDown' || !grid.length) return;
    event.preventDefault();
    (chosen || grid.find((row) => row.length)[0]).focus();
  });
  fill.addEventListener('click', fillChosen);
  return {
    box: card.box,
    dismiss() {
      card.dismiss();
      screen = null;
    },
    open(from, opener) {
      screen = opener;
      card.open(from);
    },
  };
}
