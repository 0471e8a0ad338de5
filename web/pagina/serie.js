// The rows view and the comparison of X and Y, beside the clock face.  Like
// the rest of the page it only shows what the engine gives through the
// bridge (serieDe, comparacaoDoVisor): the labels, the highlighted cells and
// every field come worded from C++.
class TVistaSerie {
  constructor(pagina) {
    this.P = pagina;
    this.Q = pagina.Q;
    this.Secao = document.getElementById('serie');
    this.Matriz = document.getElementById('serie-matriz');
    this.Campos = document.getElementById('serie-campos');
    this.Caminho = document.getElementById('serie-relogio');
    this.Escolhida = document.getElementById('serie-escolhida');
    this.Entrar = document.getElementById('bt_EntrarForma');
    this.Comparacao = document.getElementById('comparacao');
    this.Chave = null;
    this.Forma = null;
    this.Relogio = 0;
    this.Entrar.addEventListener('click', () => this.entrar());
  }

  // After every key: the three display lines decide what is shown.
  atualizar() {
    const s = this.P.Sessao;
    // The calculator's whole lines: the display shows only their ends.
    const linhas = [s.linhaInteira(1), s.linhaInteira(2), s.linhaInteira(3)];
    const chave = linhas.join('\n');
    if (chave === this.Chave) return;
    const mesmaSerie = this.Chave !== null && this.Chave.split('\n')[0] === linhas[0];
    this.Chave = chave;
    if (!mesmaSerie) this.mostrarSerie(this.Q.serieDe(linhas[0]));
    this.mostrarComparacao(this.Q.comparacaoDoVisor(linhas[0], linhas[1], linhas[2]));
  }

  mostrarSerie(serie) {
    this.Serie = serie;
    this.escolher(null);
    this.Secao.hidden = !serie;
    if (!serie) return;
    const t = this.Matriz;
    t.textContent = '';
    const rotulo = (texto, tag = 'th') => {
      const c = document.createElement(tag);
      const b = document.createElement('button');
      b.type = 'button';
      b.textContent = texto;
      b.dataset.forma = texto;
      b.title = formatar('{1}: {2} — clique para tocar', [texto, serie.formas[texto].join(' ')]);
      b.addEventListener('click', () => this.tocar(texto));
      c.appendChild(b);
      return c;
    };
    const faixa = (rotulos) => {
      const tr = document.createElement('tr');
      // The corners head nothing: plain cells.
      tr.appendChild(document.createElement('td'));
      for (const r of rotulos) tr.appendChild(rotulo(r));
      tr.appendChild(document.createElement('td'));
      return tr;
    };
    t.appendChild(faixa(serie.topo));
    serie.matriz.forEach((linha, r) => {
      const tr = document.createElement('tr');
      tr.appendChild(rotulo(serie.esquerda[r]));
      linha.forEach((nota, c) => {
        const td = document.createElement('td');
        td.textContent = String(nota);
        if (serie.destaques[r][c]) td.className = 'destaque';
        tr.appendChild(td);
      });
      tr.appendChild(rotulo(serie.direita[r]));
      t.appendChild(tr);
    });
    t.appendChild(faixa(serie.base));
    this.mostrarCampos(this.Campos, serie.campos);
    this.desenharCaminho(serie.serie);
  }

  mostrarComparacao(comparacao) {
    this.Comparacao.hidden = !comparacao;
    if (!comparacao) return;
    document.getElementById('comparacao-titulo').textContent = formatar('Comparação de X ({1}) e Y ({2})', [comparacao.x, comparacao.y]);
    this.mostrarCampos(document.getElementById('comparacao-campos'), comparacao.campos);
  }

  mostrarCampos(onde, campos) {
    onde.replaceChildren(listaDeCampos(campos));
  }

  // The row on a clock face of its own, as a path from note to note.
  desenharCaminho(notas) {
    const svg = this.Caminho;
    const ns = 'http://www.w3.org/2000/svg';
    for (const n of [...svg.childNodes]) if (n.nodeName !== 'title') n.remove();
    const el = (nome, attrs) => {
      const e = document.createElementNS(ns, nome);
      for (const [k, v] of Object.entries(attrs)) e.setAttribute(k, String(v));
      svg.appendChild(e);
      return e;
    };
    const ponto = (n, r) => [Math.sin((n * Math.PI) / 6) * r, -Math.cos((n * Math.PI) / 6) * r];
    el('circle', { class: 'aro', cx: 0, cy: 0, r: 100 });
    for (let n = 0; n < 12; n++) {
      const [tx, ty] = ponto(n, 112);
      el('text', { class: 'rotulo', x: tx, y: ty }).textContent = String(n);
    }
    el('polyline', { class: 'caminho', points: notas.map((n) => ponto(n, 80).join(',')).join(' ') });
    const [x0, y0] = ponto(notas[0], 80);
    el('circle', { class: 'inicio', cx: x0, cy: y0, r: 15 });
    notas.forEach((n, i) => {
      const [x, y] = ponto(n, 80);
      el('circle', { class: 'nota', cx: x, cy: y, r: 10 });
      el('text', { class: 'nota-texto', x, y }).textContent = String(i + 1);
    });
    document.getElementById('serie-relogio-titulo').textContent = formatar('A série {1} no relógio, nota a nota', [notas.join(' ')]);
  }

  escolher(forma) {
    this.Forma = forma;
    for (const b of this.Matriz.querySelectorAll('button')) b.setAttribute('aria-pressed', String(b.dataset.forma === forma));
    this.Entrar.disabled = !forma;
    this.Escolhida.textContent = forma ? `${forma}: ${this.Serie.formas[forma].join(' ')}` : traduzir('Nenhuma forma escolhida');
  }

  // A form played at the pace of the play buttons, one note every 500 ms.
  tocar(forma) {
    this.escolher(forma);
    clearTimeout(this.Relogio);
    if (!this.P.Config.ligado) return;
    const notas = [...this.Serie.sons[forma]];
    const proxima = () => {
      if (!notas.length) return;
      this.P.Som.tocar(notas.shift(), this.P.Config.volume);
      this.Relogio = setTimeout(proxima, 500);
    };
    proxima();
  }

  // The chosen form into the calculator as X, by its piano keys.
  entrar() {
    if (!this.Forma) return;
    const notas = this.Serie.formas[this.Forma];
    this.P.acao('limpar-visor');
    for (const n of notas) this.P.teclaDeNota(n);
  }
}
