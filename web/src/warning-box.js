// SPDX-License-Identifier: MIT
// The warning box: one modal box, as the desktop's message box, with the
// program's name as its title and one button.

import { element } from './dom.js';
import { PAGE_TITLE } from './page-data.js';

const WARNING_TITLE = PAGE_TITLE;
const OK = '确定';

// Builds the box (once, on the page for good) and returns it with `show`,
// `whenAnswered` and `isOpen`.
export function createWarningBox() {
  let afterWarning = null;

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

  return {
    isOpen: () => box.open,
    // Shows the message as it is (the engine quotes typed text visibly) and calls
    // `then` once the user has answered it.
    show(message, then) {
      text.textContent = message;
      afterWarning = then;
      box.showModal();
      ok.focus();
    },
    // Runs `then` after whatever the open warning box runs once it is answered.
    whenAnswered(then) {
      const before = afterWarning;
      afterWarning = () => { if (before) before(); then(); };
    },
  };
}
