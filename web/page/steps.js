// Drawing that would hold a phone's CPU for long, cut into steps, one to a task, so that the
// page answers scrolls and taps in between, however much there is to draw. A step is sized by
// what it adds, since laying that out costs the page more than making it.

export class Steps {
  // `ran()` is called at the end of each task that ran steps.
  constructor(ran) {
    this.ran = ran;
    this.jobs = [];
    this.timer = null;
  }

  get pending() {
    return this.jobs.length > 0;
  }

  // `job` is an iterator whose every yield ends a task, run after the jobs added before it; its
  // first step runs at once unless others wait for their task.
  add(job) {
    this.jobs.push(job);
    if (this.timer === null) {
      this.run();
    }
  }

  // The steps still to run are not wanted any more.
  clear() {
    this.jobs = [];
  }

  run() {
    while (this.pending && this.jobs[0].next().done) {
      this.jobs.shift();
    }
    this.timer = this.pending ? setTimeout(() => this.run()) : null;
    this.ran();
  }
}
