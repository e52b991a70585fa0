// What the tabs that run themselves share: their panel and texts, handlers guarded against a
// stopped module, the draw list offered to their draw boxes, and work only while on show: a
// change while hidden marks the tab stale, and it computes once it comes on show.

export class OwnTab {
  constructor(tab, controller) {
    this.tab = tab;
    this.controller = controller;
    this.panel = document.querySelector(`[data-form="${tab.form}"]`);
    this.stale = true;
  }

  get texts() {
    return this.controller.state.texts.get(this.tab.form);
  }

  // The module stopped: nothing more is computed.
  stopWaiting() {
    this.stale = false;
  }

  on(type, handler) {
    this.panel.addEventListener(type, this.controller.guard(handler));
  }

  // Boxes matching `selector` offer the draws the history holds as the player types.
  offerDraws(selector) {
    this.on('focusin', (event) => {
      if (event.target.closest(selector)) {
        this.controller.draws.offerTo(event.target);
      }
    });
  }

  // Called by the page whenever the address or the rules change.
  show() {
    this.stale = true;
    if (this.controller.state.form === this.tab.form) {
      this.compute();
    }
  }

  tabShown(form) {
    if (form === this.tab.form && this.stale) {
      this.compute();
    }
  }
}
