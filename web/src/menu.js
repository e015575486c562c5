// SPDX-License-Identifier: MIT
// The main menu: the catalogue's groups in order, each with its buttons.

import { element } from './dom.js';
import { PAGE_TITLE, pageData } from './page-data.js';

// The catalogue's groups in order, each with its buttons; a group with a
// caption has it as a heading above its buttons. The last button ends the session.
// `openScreen(id, true)` opens a calculator's screen, `endSession()` ends the session.
// `openShopData(from)` opens the shop's own tables: a button under the menu's own,
// which stay as they are.
export function buildMenu(openScreen, endSession, openShopData) {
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
  const extras = [];
  if (openShopData) {
    const shop = element('button', { type: 'button', id: 'shop-data-button', className: 'push shop-data-button',
      text: pageData.shopData.title });
    shop.addEventListener('click', () => openShopData(shop));
    extras.push(element('div', { className: 'menu-extras' }, [shop]));
  }
  const root = element('nav', { id: 'menu', className: 'window menu', 'aria-labelledby': 'menu-title' }, [
    element('h1', { id: 'menu-title', className: 'title-bar', text: PAGE_TITLE }),
    element('div', { className: 'menu-buttons' }, [...groups, exit]),
    ...extras,
  ]);
  document.getElementById('app').append(root);
  return { root, buttons, lastButton: buttons[0] };
}
