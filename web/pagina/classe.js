// ---------------------------------------------------------------------------
// Beside the clock face: "Passo a passo", "Copiar cartão" and the
// catalogue, as in the desktop's class window (the comparison of X and Y is
// serie.js's).  Every answer is the set-class engine's, through the bridge;
// this only lays it out.
class TPainelClasse {
  constructor(pagina) {
    this.Pagina = pagina;
    this.Cartao = null;
    this.BtPassos = document.getElementById('bt_Passos');
    this.BtCopiar = document.getElementById('bt_Copiar');
    this.BtPassos.addEventListener('click', () => this.passos());
    this.BtCopiar.addEventListener('click', () => this.copiar());
    document.getElementById('bt_Catalogo').addEventListener('click', () => this.abrirCatalogo());
  }

  mostrar(conjuntos, cartao) {
    this.Cartao = cartao;
    this.BtPassos.disabled = !cartao;
    this.BtCopiar.disabled = !cartao;
  }

  // The prime form of X worked step by step, into the log as one block.
  passos() {
    const p = this.Pagina;
    p.apertar(() => p.Sessao.escreverPassos(), true);
  }

  async copiar() {
    if (!this.Cartao) return;
    try {
      await navigator.clipboard.writeText(this.Cartao.texto);
      this.Pagina.avisar(traduzir('Cartão copiado.'), false);
    } catch (e) {
      this.Pagina.avisar(formatar('O navegador não deixou copiar o cartão: {1}.', [e.message || e]), false);
    }
  }

  // --- the catalogue: the engine's rows and search; a class's button loads
  // its prime form as a new set, as a double click does on the desktop.
  abrirCatalogo() {
    const dlg = document.getElementById('dlgCatalogo');
    if (!this.Linhas) this.montarCatalogo();
    this.filtrarCatalogo();
    dlg.showModal();
    document.getElementById('cat-busca').focus();
  }

  montarCatalogo() {
    const Q = this.Pagina.Q;
    const tamanho = document.getElementById('cat-tamanho');
    for (let n = 0; n <= 12; n++) {
      const o = document.createElement('option');
      o.value = String(n);
      o.textContent = n === 1 ? traduzir('1 nota') : formatar('{1} notas', [n]);
      tamanho.appendChild(o);
    }
    const corpo = document.getElementById('cat-linhas');
    this.Linhas = new Map();
    const dicaDeCarregar = traduzir('carregar a forma prima na calculadora como um novo conjunto');
    for (const l of Q.linhasDoCatalogo()) {
      const tr = document.createElement('tr');
      const nome = document.createElement('th');
      nome.scope = 'row';
      const b = document.createElement('button');
      b.type = 'button';
      b.textContent = l.nome;
      b.setAttribute('aria-label', formatar('{1} — carregar a forma prima na calculadora', [l.nome]));
      b.title = dicaDeCarregar;
      b.addEventListener('click', () => this.carregar(l.notas));
      nome.appendChild(b);
      tr.appendChild(nome);
      for (const v of [l.formaPrima, l.vetor, l.parceiroZ, l.complemento, String(l.membros), l.nomesComuns.join('; ')]) {
        const td = document.createElement('td');
        td.textContent = v;
        tr.appendChild(td);
      }
      corpo.appendChild(tr);
      this.Linhas.set(l.indice, tr);
    }
    tamanho.addEventListener('change', () => this.filtrarCatalogo());
    document.getElementById('cat-busca').addEventListener('input', () => this.filtrarCatalogo());
  }

  filtrarCatalogo() {
    const achadas = new Set(this.Pagina.Q.procurarNoCatalogo(document.getElementById('cat-busca').value,
      Number(document.getElementById('cat-tamanho').value)));
    for (const [indice, tr] of this.Linhas) tr.hidden = !achadas.has(indice);
    document.getElementById('cat-contagem').textContent = achadas.size === 1 ? traduzir('1 classe') : formatar('{1} classes', [achadas.size]);
  }

  // A clear display, then the notes as piano keys.
  carregar(notas) {
    const p = this.Pagina;
    document.getElementById('dlgCatalogo').close();
    p.comando(0);
    for (const n of notas) p.teclaDeNota(n);
  }
}
