// SPDX-License-Identifier: MIT
// Moving between the menu and the screens, with the browser's history: a
// screen is an entry in it, its Back leaves the screen as the exit button does,
// a link or a reload may name a screen. And the end of the session.

import { element } from './dom.js';
import { PAGE_TITLE, calculators } from './page-data.js';
import { forgetTexts } from './kept-texts.js';
import { buildMenu } from './menu.js';

const ENDED = '已退出。重新载入本页即可再次使用。';

// Puts the menu on the page and follows the browser's history from then on.
// `makeScreen(calculator)` makes a calculator's screen the first time it is
// shown; `card.closeAll()` closes the cards as their screen goes, `card.boxes`
// and `sheet.box` are closed as the session ends. `shopData.open(from)` opens the
// shop's own tables from the menu.
export function startNavigation({ makeScreen, card, sheet, shopData }) {
  const screens = new Map();
  let current = null; // the calculator screen shown, or null for the menu
  const menu = buildMenu(openScreen, endSession, shopData ? (from) => shopData.open(from) : null);

  function screenFor(id) {
    if (!screens.has(id)) screens.set(id, makeScreen(calculators.get(id)));
    return screens.get(id);
  }

  // The browser's tab and history name the view shown: the screen's title, then
  // the program's.
  const titleFor = (calculator) => `${calculator.title} - ${PAGE_TITLE}`;

  function showMenu() {
    if (current) {
      card.closeAll();
      current.root.hidden = true;
    }
    current = null;
    document.title = PAGE_TITLE;
    menu.root.hidden = false;
    menu.lastButton.focus();
  }

  function showScreen(id) {
    const screen = screenFor(id);
    menu.lastButton = menu.buttons.find((b) => b.dataset.calculator === id) || menu.lastButton;
    menu.root.hidden = true;
    if (current && current !== screen) {
      card.closeAll();
      current.root.hidden = true;
    }
    current = screen;
    document.title = titleFor(screen.calculator);
    screen.show();
  }

  // A screen is an entry in the browser's history, so that its Back gesture
  // returns to the menu as the exit button does. The entry knows that the
  // menu's is the one below it.
  function openScreen(id, push) {
    if (push) history.pushState({ screen: id, overMenu: true }, '', '#' + id);
    showScreen(id);
  }

  // The exit button: back to the menu's entry where it lies below, else (a
  // screen named in the address over another screen) the menu as a new entry.
  function closeScreen() {
    const state = history.state;
    if (state && state.screen && state.overMenu) {
      history.back();
    } else if (current) {
      current.leave(() => {
        history.pushState(null, '', location.pathname + location.search);
        showMenu();
      });
    } else {
      showMenu();
    }
  }

  let ended = false;

  // The screen the address names (tavrisk.html#cup), or '' for anything else,
  // malformed escapes included.
  function screenInAddress() {
    let named = '';
    try {
      named = decodeURIComponent(location.hash.slice(1));
    } catch (error) {
      named = '';
    }
    return calculators.has(named) ? named : '';
  }

  // The view the history entry names: its screen, or one typed into the address
  // while the page is open (the entry then remembers it), or else the menu.
  function entryScreen() {
    const id = history.state && history.state.screen;
    if (typeof id === 'string' && calculators.has(id)) return id;
    const named = screenInAddress();
    if (named) history.replaceState({ screen: named, overMenu: current === null }, '', '#' + named);
    return named || null;
  }

  // Back (or Forward, or a screen's name typed into the address) is a screen's
  // way out, like its exit button: the screen shown is left first, while it is
  // still shown, then the entry's view appears. A browser tells of a typed name
  // twice (popstate, hashchange); the second finds its view shown already.
  function followHistory() {
    if (ended) return;
    const id = entryScreen();
    if (id ? current !== null && screens.get(id) === current : current === null) return;
    const next = id ? () => showScreen(id) : showMenu;
    if (sheet.box.open) sheet.box.close();
    if (current) current.leave(next);
    else next();
  }
  window.addEventListener('popstate', followHistory);
  window.addEventListener('hashchange', followHistory);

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
    for (const box of card.boxes) if (box.open) box.close();
    if (sheet.box.open) sheet.box.close();
    if (shopData && shopData.box.open) shopData.box.close();
    document.documentElement.dataset.ended = 'true';
  }

  return {
    // The calculator screen shown, or null for the menu.
    current: () => current,
    // Each screen made so far.
    screens: () => screens.values(),
    closeScreen,
    // Shows the view the address or the history names: the menu, or a screen.
    start() {
      // A link may name a screen (tavrisk.html#cup); anything else in the address,
      // malformed escapes included, just leads to the menu. A reload keeps the
      // history as it is: the entry of its screen, with the menu's below it.
      const restored = history.state && history.state.screen;
      if (typeof restored === 'string' && calculators.has(restored)) {
        showMenu();
        showScreen(restored);
      } else {
        const start = screenInAddress();
        history.replaceState(null, '', location.pathname + location.search);
        showMenu();
        if (start) openScreen(start, true);
      }
    },
  };
}
