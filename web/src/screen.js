// SPDX-License-Identifier: MIT
// A calculator screen at work, as the desktop's window: leaving an input
// recalculates, a warning comes as a modal box, Tab goes round the window,
// Ctrl+P opens the calculation sheet, and the texts are kept for a reload.

import { focusable } from './dom.js';
import { CALCULATION_FAILED, calculationFailedText } from './engine-session.js';
import { keepSoon, keptTexts } from './kept-texts.js';
import { layOutScreen } from './screen-layout.js';
import { addMaterialChoice } from './material-choice.js';
import { SHOP_PRESSES_CHANGED } from './shop-data.js';

// What a screen reader hears of a result that was emptied: "L 已清空".
const EMPTIED = '已清空';

// The class of the calculator screens, over the page's engine session, warning
// box, card and sheet. `isShown(screen)`: is it the screen on view; `exit(screen)`
// leaves it for the menu.
export function calculatorScreens({ session, warning, card, sheet, isShown, exit }) {
  return class CalculatorScreen {
    constructor(calculator) {
      this.calculator = calculator;
      this.lastFocused = null;
      Object.assign(this, layOutScreen(calculator));
      if (this.cardButton) this.cardButton.addEventListener('click', () => card.open(this.cardButton, this));
      this.sheetButton.addEventListener('click', () => this.openSheet(this.sheetButton));
      // Pressing a button of the screen leaves the field being edited; a warning
      // then takes the click away, so the button acts once the warning is
      // answered: one click on 退出 leaves, one on the card or the sheet opens it.
      this.pressed = null;
      for (const button of [this.exitButton, this.cardButton, this.sheetButton]) {
        if (!button) continue;
        button.addEventListener('pointerdown', () => { this.pressed = button; });
        button.addEventListener('blur', () => { if (this.pressed === button) this.pressed = null; });
      }
      // The warning last shown and the texts it was about: leaving a field again
      // with nothing changed does not bring it back; a Tab out of a field asks
      // for the results, and so does everything else that needs them.
      this.answered = null;
      this.tabbing = false;

      this.inputs.forEach((input, k) => {
        input.addEventListener('blur', (event) => this.leftInput(k, event));
        input.addEventListener('focus', () => { this.tabbing = false; });
        input.addEventListener('keydown', (event) => {
          this.tabbing = event.key === 'Tab' && !event.isComposing && !event.altKey && !event.ctrlKey && !event.metaKey;
        });
        input.addEventListener('input', () => { this.answered = null; });
      });
      this.exitButton.addEventListener('blur', () => this.selectInput(0));
      this.exitButton.addEventListener('click', () => exit(this));
      this.tabCycle().forEach((control) => this.cycleTab(control));
      this.root.addEventListener('focusin', (event) => { this.lastFocused = event.target; });
      // Ctrl+P opens the sheet, as on the desktop; printing is done from the sheet.
      this.root.addEventListener('keydown', (event) => {
        if ((event.ctrlKey || event.metaKey) && !event.altKey && !event.shiftKey &&
            (event.key === 'p' || event.key === 'P') && !event.isComposing) {
          event.preventDefault();
          this.openSheet(document.activeElement);
        }
      });
      // The inputs of the results on screen: the worked example's at first.
      this.recalculatedTexts = this.inputTexts();
      // What the tab had on this screen before a reload.
      const kept = keptTexts(calculator);
      if (kept) this.restore(kept);
      this.inputs.forEach((input) => input.addEventListener('input', () => this.keep()));
      // Without an engine no result stands, not even the worked example's.
      if (session.failure()) this.writeResults(null);
      // A worked example with a field left empty on purpose (the clearance, read
      // from its table) shows from the start what that field stands for.
      if (calculator.inputs.some((input) => !input.choices && input.default === '')) {
        session.withEngine(() => {
          try {
            this.showHints(session.engine().recalculate(calculator.id, this.inputTexts()).inputHints);
          } catch (error) {
            console.warn(`${CALCULATION_FAILED}: ${error && error.message ? error.message : error}`);
          }
        });
      }
      // The material choice, where the calculator takes one: its fields filled,
      // the results follow as after leaving a field.
      this.material = null;
      this.materialName = null;
      addMaterialChoice(this, session, () => {
        this.keep();
        this.recalculate((message) => this.warn(message), -1);
      }, kept ? kept.material : null);
      // A screen that chooses presses runs again whenever the engine gets the
      // shop's press list (at its start and after an import): the texts are
      // unchanged, so a warning among them was said already.
      if (calculator.readsPressList) {
        const showPresses = () => { if (session.engine()) this.recalculate(() => {}); };
        document.addEventListener(SHOP_PRESSES_CHANGED, showPresses);
        // Made after the engine got the list: the worked example's results say
        // 未设压力机表 until run with it.
        showPresses();
      }
    }

    // Shows a warning about the texts on screen; `then` runs once it is answered.
    warn(message, then) {
      this.answered = { message, texts: this.inputTexts() };
      warning.show(message, then);
    }

    // Is `message` the warning last shown, about the very texts now on screen?
    wasAnswered(message) {
      const answered = this.answered;
      return answered !== null && answered.message === message &&
        this.inputs.every((input, i) => input.value === answered.texts[i]);
    }

    // The texts of the fields and of the results on screen, for a reload.
    keep() {
      keepSoon(this);
    }

    // Puts the kept texts back in the fields and computes the results on screen
    // from the texts they came from, without a warning: it was answered before
    // the reload. Until the engine has them, the results stay empty.
    restore(kept) {
      // A drop-down takes only one of its own texts back.
      this.inputs.forEach((input, i) => {
        if (!input.options || [...input.options].some((o) => o.value === kept.typed[i])) input.value = kept.typed[i];
      });
      const computed = kept.computed;
      if (computed.every((text, i) => text === this.recalculatedTexts[i])) return;
      this.recalculatedTexts = computed;
      this.writeResults(null);
      session.withEngine(() => {
        // A Recalculate of the user's own already stands.
        if (this.recalculatedTexts !== computed) return;
        try {
          const outcome = session.engine().recalculate(this.calculator.id, computed);
          this.writeResults(outcome.results);
          this.showHints(outcome.inputHints);
        } catch (error) {
          console.warn(`${CALCULATION_FAILED}: ${error && error.message ? error.message : error}`);
          session.broke();
          this.writeResults(null);
        }
      });
    }

    // Inputs in number order, then the exit button, then the card button, then
    // the sheet button, then the material choice where there is one: the card,
    // the sheet and the choice are reachable without a mouse.
    tabCycle() {
      return [...this.inputs, this.exitButton].concat(this.cardButton ? [this.cardButton] : [], [this.sheetButton],
        this.materialChoice ? [this.materialChoice] : []);
    }

    // Tab on `control` goes round the window: the cycle of a desktop window,
    // whose last stop leads back to the first (the cycle as it is when the key comes).
    cycleTab(control) {
      control.addEventListener('keydown', (event) => {
        if (event.key !== 'Tab' || event.isComposing || event.altKey || event.ctrlKey || event.metaKey) return;
        const cycle = this.tabCycle();
        const i = cycle.indexOf(control);
        const target = event.shiftKey ? (i === 0 ? cycle[cycle.length - 1] : null)
          : (i === cycle.length - 1 ? cycle[0] : null);
        if (!target) return;
        event.preventDefault();
        target.focus();
      });
    }

    selectInput(k) {
      const input = this.inputs[k];
      // A drop-down has no text to select.
      if (!input || !input.setSelectionRange) return;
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
      if (this.root.hidden || !isShown(this)) return;
      // A warning box or the sheet opening over the screen takes the focus away
      // from the field; that is not leaving it.
      if (warning.isOpen() || sheet.box.open) return;
      const target = event.relatedTarget;
      const pressed = this.pressed !== null && target === this.pressed ? this.pressed : null;
      const asked = this.tabbing;
      this.tabbing = false;
      const next = () => { if (k + 1 < this.inputs.length) this.selectInput(k + 1); };
      const run = () => {
        let warned = false;
        this.recalculate((message, failed) => {
          // Answered already, and nothing changed since: leaving by a click does not ask again.
          if (!asked && !failed && this.wasAnswered(message)) return;
          warned = true;
          this.warn(message, () => {
            // The focus goes where the user sent it, as without the warning.
            if (target && focusable(target)) target.focus();
            next();
            // An input reached backwards (Shift+Tab) or by a click has its text
            // selected too, as Tab leaves it: typing replaces it rather than
            // adding to the text the warning was about.
            const landed = this.inputs.indexOf(target);
            if (landed >= 0 && document.activeElement === target) this.selectInput(landed);
            // The click the warning took: the button acts on a screen still shown.
            if (pressed && !this.root.hidden && isShown(this)) pressed.click();
          });
        }, k);
        if (!warned) next();
      };
      this.whenEngine(run);
    }

    // Runs `run` with the engine; while it loads, the results of the inputs on
    // screen are not known yet, and without an engine they never are.
    whenEngine(run, otherwise) {
      if (!session.engine()) {
        this.recalculatedTexts = this.inputTexts();
        this.keep();
        this.writeResults(null);
      }
      session.withEngine(run, otherwise);
    }

    // Leaving the screen (its exit or the browser's Back): an edit not yet left
    // is taken in as leaving its field would, with its warning, while the screen
    // is still shown; then `then` shows what comes next.
    leave(then) {
      if (warning.isOpen()) { warning.whenAnswered(then); return; }
      if (!this.inputs.includes(document.activeElement)) { then(); return; }
      // Without an engine there is nothing to take in: the screen is left as it is.
      this.whenEngine(() => {
        if (warning.isOpen()) { warning.whenAnswered(then); return; }
        // Leaving asks for no result: a warning answered for these texts is not shown again.
        let warned = false;
        this.recalculate((message, failed) => {
          if (!failed && this.wasAnswered(message)) return;
          warned = true;
          this.warn(message, then);
        }, this.inputs.indexOf(document.activeElement));
        if (!warned) then();
      }, then);
    }

    inputTexts() {
      return this.inputs.map((input) => input.value);
    }

    // Texts chosen on a card (Zmin and Zmax from the clearance card) into the
    // inputs of those symbols; the results follow at once, a warning included.
    // A screen no longer shown takes nothing in: what a user cannot see is not changed.
    fill(texts) {
      if (this.root.hidden || !isShown(this)) return;
      this.calculator.inputs.forEach(({ symbol }, i) => {
        if (Object.hasOwn(texts, symbol)) this.inputs[i].value = texts[symbol];
      });
      this.whenEngine(() => this.recalculate((message) => this.warn(message)));
    }

    // Reads every input afresh, writes every result (empty where the engine wrote
    // none) and shows the warning, if any. Returns whether it warned.
    // A call into the engine that fails empties the results and warns that the
    // calculation could not be done. With a material chosen, `left` (the index of
    // the input being left, -1 for the choice) decides whether the warning of a
    // field that waits for the user is shown (see material-choice.js).
    recalculate(warn, left) {
      this.recalculatedTexts = this.inputTexts();
      this.keep();
      let outcome;
      try {
        outcome = this.material === null
          ? session.engine().recalculate(this.calculator.id, this.recalculatedTexts)
          : session.engine().recalculateWithMaterial(this.calculator.id, this.recalculatedTexts, this.material);
      } catch (error) {
        session.broke();
        this.writeResults(null);
        warn(calculationFailedText(error), true);
        return true;
      }
      this.writeResults(outcome.results);
      this.showHints(outcome.inputHints);
      session.keepSmall();
      const shown = outcome.warning !== null && this.materialWarning
        ? this.materialWarning(outcome.warning, left) : outcome.warning;
      if (shown === null) return false;
      warn(shown);
      return true;
    }

    // Greys into each empty input what it stands for in the last run.
    showHints(hints) {
      this.inputs.forEach((input, i) => {
        if (input.options) return;
        const hint = hints && hints[i] ? hints[i] : '';
        if (input.placeholder !== hint) input.placeholder = hint;
      });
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
        if (warning.isOpen()) { warning.whenAnswered(() => this.openSheet(from)); return; }
        const texts = this.inputTexts();
        if (texts.some((text, i) => text !== this.recalculatedTexts[i])) {
          // After a failed calculation there is no sheet to show.
          const warned = this.recalculate((message, failed) =>
            this.warn(message, failed ? null : () => this.openSheet(from)));
          if (warned) return;
        }
        sheet.open(this, from);
      };
      // Without an engine there is no sheet: the warning says why.
      this.whenEngine(open, () => warning.show(session.failureText()));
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
  };
}
