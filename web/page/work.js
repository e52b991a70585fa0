// Long work off the page's thread: a worker holding its own instance of the module, so that a
// ticket over the whole history leaves the page scrolling and answering taps. Each lane runs
// one request at a time; a newer request on a lane replaces the older one, whose worker is
// stopped mid-run (the module cannot be interrupted otherwise) and replaced by a fresh one.

// The promise of a request that a newer one on its lane replaced rejects with this.
export class Replaced extends Error {}

// The worker's script: the glue and the worker's own code, both carried in the page, as an
// address of their text, which a page opened from disk may start too.
function workerUrl() {
  const text = (selector) => document.querySelector(selector).textContent;
  return `data:text/javascript;charset=utf-8,${encodeURIComponent(
    `${text('script[data-glue]')}\n${text('script[data-worker]')}`)}`;
}

// `bytes` is the module the page carries; `stopped()` gives the page's ModuleStopped once the
// page's module has stopped, or null; `fault(message)` makes the error a worker's fault is.
export class Work {
  constructor(bytes, stopped, fault) {
    this.bytes = bytes;
    this.stopped = stopped;
    this.fault = fault;
    this.url = null;
    this.compiled = null;
    this.draws = '';
    this.workers = new Set();
  }

  // The player's newer draws, which every worker answers from as the page's module does.
  useDraws(csv) {
    this.draws = csv;
    this.workers.forEach((worker) => worker.postMessage({ draws: csv }));
  }

  async spawn() {
    this.url ??= workerUrl();
    this.compiled ??= WebAssembly.compile(this.bytes);
    const worker = new Worker(this.url);
    worker.postMessage({ start: await this.compiled, draws: this.draws });
    this.workers.add(worker);
    return worker;
  }

  retire(worker) {
    worker.terminate();
    this.workers.delete(worker);
  }

  lane() {
    return new Lane(this);
  }
}

class Lane {
  constructor(work) {
    this.work = work;
    this.worker = null;
    this.pending = null;
    this.nextId = 0;
  }

  // The request under way, if any, is not wanted any more: it rejects with Replaced.
  cancel() {
    if (!this.pending) {
      return;
    }
    this.pending.reject(new Replaced());
    this.pending = null;
    if (this.worker) {
      this.work.retire(this.worker);
      this.worker = null;
    }
  }

  // One betcalc run, answered as the bridge's run answers.
  async run(args) {
    return (await this.runAll([args]))[0];
  }

  // Several runs in turn; `progress(done, total)` after each.
  runAll(runs, progress = () => {}) {
    const stopped = this.work.stopped();
    if (stopped) {
      return Promise.reject(stopped);
    }
    this.cancel();
    const id = ++this.nextId;
    return new Promise((resolve, reject) => {
      const request = { id, resolve, reject };
      this.pending = request;
      this.send(request, runs, progress).catch(reject);
    });
  }

  async send(request, runs, progress) {
    const worker = this.worker ?? await this.work.spawn();
    if (this.pending !== request) {
      // Replaced while the worker was starting.
      this.work.retire(worker);
      return;
    }
    this.worker = worker;
    worker.onmessage = ({ data }) => {
      if (data.id !== request.id || this.pending !== request) {
        return;
      }
      if (data.done !== undefined) {
        progress(data.done, runs.length);
        return;
      }
      this.pending = null;
      const stopped = this.work.stopped();
      if (data.fault || stopped) {
        this.work.retire(worker);
        this.worker = null;
        request.reject(stopped ?? this.work.fault(data.fault));
      } else {
        request.resolve(data.answers);
      }
    };
    worker.onerror = (event) => {
      event.preventDefault();
      worker.onmessage({ data: { id: request.id, fault: event.message || 'worker failed' } });
    };
    worker.postMessage({ id: request.id, runs });
  }
}
