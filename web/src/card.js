// SPDX-License-Identifier: MIT
// The coefficient card of the flanging screens: the engine's table of materials
// and their coefficients, in a box beside the screen that leaves the screen in use.

import { element, focusable } from './dom.js';
import { CARD, localize } from './page-data.js';

// Builds the card (once, on the page for good, closed). `currentScreen()`: the
// calculator screen on view, or null; the card keeps clear of its fields.
export function createCard(currentScreen) {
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
    const screen = currentScreen();
    const fields = screen ? [...screen.root.querySelectorAll('.field, .screen-buttons')] : [];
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
