// ---------------------------------------------------------------------------
// The log kept between visits, one record per tab.  Two tabs are two
// calculators: each writes only its own record, so a reload shows the tab's
// own log and never another tab's.  A new tab starts from a copy of the log
// written last (the usual "come back tomorrow" visit), which it then keeps
// apart.  A tab's identity lives in its sessionStorage, which a reload keeps;
// a duplicated tab inherits it, so a tab that finds its identity in use by
// another open tab takes a new one.
var PrefixoSaida = 'quiral.saida.';

class TArmazem {
  constructor() {
    this.Aba = null;
    try {
      this.Aba = sessionStorage.getItem('quiral.aba');
    } catch (e) {
      // No session storage: this visit is a tab of its own.
    }
    this.Nova = !this.Aba;
    if (this.Nova) this.novaIdentidade();
    this.Registro = this.ler(PrefixoSaida + this.Aba);
    if (!this.Registro && this.Nova) {
      // A copy of the last log written, by any tab; or the log kept before
      // tabs had records of their own.
      this.Registro = this.ultimoRegistro() || this.registroAntigo();
    }
    this.vigiarDuplicatas();
  }

  novaIdentidade() {
    this.Aba = Date.now().toString(36) + Math.random().toString(36).slice(2, 8);
    try {
      sessionStorage.setItem('quiral.aba', this.Aba);
    } catch (e) {
      // The identity then lasts this page only.
    }
  }

  // Two open tabs never share an identity.  A duplicated tab inherits this
  // one's, and session restore loads a tab and its duplicate together, so
  // asking "is anyone using it?" races; a lock named by the identity, held
  // for the life of the page, does not: the browser grants it to one tab
  // only, and the other goes on under a new identity with a copy of what it
  // shows, so neither overwrites the other.  Until that is settled nothing
  // is written (the first write waits for it).
  vigiarDuplicatas() {
    this.Decidida = true;
    if (typeof navigator !== 'undefined' && navigator.locks && typeof AbortSignal.timeout === 'function') {
      this.Decidida = false;
      // A reload asks while the page it replaces may still hold the lock:
      // it waits a moment for it, where a duplicate would wait for ever.
      const tentar = () => navigator.locks.request(`quiral.aba.${this.Aba}`, { signal: AbortSignal.timeout(500) }, () => {
        // Held until the page goes: the promise never settles.
        this.decidir();
        return new Promise(() => {});
      }).catch((e) => {
        if (!e || (e.name !== 'TimeoutError' && e.name !== 'AbortError')) {
          this.decidir();
          return;
        }
        // A copy under the new identity is written once its lock is held.
        this.Pendente = true;
        this.novaIdentidade();
        tentar();
      });
      tentar();
      return;
    }
    // Without locks: a tab already open answers a newcomer that carries its
    // identity; two newcomers with the same one (they load together) settle
    // it by a draw, the larger number giving way.
    if (typeof BroadcastChannel === 'undefined') return;
    this.Canal = new BroadcastChannel('quiral.abas');
    const inicio = performance.now();
    const sorteio = Math.random();
    this.Canal.onmessage = (m) => {
      const d = m.data || {};
      const nova = performance.now() - inicio <= 500;
      if (d.quem === this.Aba && !nova) this.Canal.postMessage({ ocupada: this.Aba });
      else if ((d.ocupada === this.Aba && nova) || (d.quem === this.Aba && nova && d.sorteio < sorteio)) {
        this.novaIdentidade();
        this.Canal.postMessage({ quem: this.Aba, sorteio });
        if (this.AoMudar) this.AoMudar();
      }
    };
    this.Canal.postMessage({ quem: this.Aba, sorteio });
  }

  // The identity is settled: a write that waited for it is asked again.
  decidir() {
    this.Decidida = true;
    if (this.Pendente && this.AoMudar) this.AoMudar();
    this.Pendente = false;
  }

  ler(chave) {
    try {
      const v = localStorage.getItem(chave);
      return v === null ? null : JSON.parse(v);
    } catch (e) {
      return null;
    }
  }

  // The index of the records: when each tab last wrote, so that a new tab
  // finds the latest log without reading every tab's.
  indice() {
    const i = this.ler('quiral.indice');
    return i && typeof i === 'object' ? i : {};
  }

  ultimoRegistro() {
    const indice = this.indice();
    for (const aba of Object.keys(indice).sort((a, b) => indice[b] - indice[a])) {
      const r = this.ler(PrefixoSaida + aba);
      if (r && typeof r.texto === 'string') return r;
    }
    return null;
  }

  registroAntigo() {
    const texto = this.ler('quiral.saida');
    if (typeof texto !== 'string') return null;
    return { texto, nome: this.ler('quiral.nomeArquivo') || '', aberta: this.ler('quiral.saidaAberta') === true };
  }

  // What this tab shows at start: {texto, nome, aberta}; texto is null when
  // the log was too large for the browser's storage (it was never stored).
  registro() {
    return Object.assign({ texto: '', nome: '', aberta: false }, this.Registro || {});
  }

  // Keeps the tab's log, name and whether the log is open, together, so that
  // a name never goes with another text.  Returns '' or, when the browser
  // refuses, why: the old record is then replaced by a mark that says the
  // log could not be kept, never left standing under the new name.
  guardar({ texto, nome, aberta }) {
    if (!this.Decidida) {
      this.Pendente = true;
      return '';
    }
    const chave = PrefixoSaida + this.Aba;
    const registro = { texto, nome, aberta, quando: Date.now() };
    try {
      localStorage.setItem(chave, JSON.stringify(registro));
      this.Registro = registro;
      this.anotar(registro.quando);
      return '';
    } catch (e) {
      const motivo = e && e.name === 'QuotaExceededError' ? traduzir('o armazenamento do navegador está cheio') : (e && e.message) || String(e);
      try {
        localStorage.removeItem(chave);
        localStorage.setItem(chave, JSON.stringify({ texto: null, nome, aberta, quando: Date.now() }));
      } catch (e2) {
        // Nothing can be written: at least nothing stale stays.
      }
      this.Registro = { texto: null, nome, aberta };
      this.anotar(Date.now());
      return motivo;
    }
  }

  anotar(quando) {
    try {
      const indice = this.indice();
      indice[this.Aba] = quando;
      localStorage.setItem('quiral.indice', JSON.stringify(indice));
    } catch (e) {
      // Without the index a new tab starts empty; no log is lost.
    }
  }
}
