// The score panel: a MusicXML or MIDI file, from the picker or dropped on
// the page, read and labelled by the engine through the bridge
// (quiral.Partitura: bytes in, the report of quiral-cli --analisar --json
// out).  Here the report is only drawn: the time line, the segments' table,
// the summary as bars; a segment goes to the calculator by its piano keys.
// After the next frame is painted; a hidden tab paints no frames, so a
// timer ends the wait there.
function umQuadro() {
  return new Promise((pronto) => {
    const fim = setTimeout(pronto, 100);
    requestAnimationFrame(() => setTimeout(() => {
      clearTimeout(fim);
      pronto();
    }, 0));
  });
}

class TPainelPartitura {
  constructor(pagina) {
    this.P = pagina;
    this.Q = pagina.Q;
    this.T = this.Q.textosDaPartitura();
    this.Dialogo = document.getElementById('dlgPartitura');
    this.Estado = document.getElementById('pt-estado');
    this.Arquivo = document.getElementById('txt_ArquivoPartitura');
    this.Janela = document.getElementById('txt_TamanhoJanela');
    this.Partitura = null;   // the bridge's object of the file read last
    this.Nome = '';
    this.Relatorio = null;   // {json, csv} of the segmentation shown
    this.Segmentos = [];
    this.Leitura = 0;        // counts readings: a late one does not overwrite a newer one
    this.Tocando = null;

    document.getElementById('mn_AnalisarPartitura').addEventListener('click', () => this.abrir());
    document.getElementById('bt_EscolherPartitura').addEventListener('click', () => this.Arquivo.click());
    this.Arquivo.addEventListener('change', () => {
      if (this.Arquivo.files.length) this.ler(this.Arquivo.files[0]);
      this.Arquivo.value = '';
    });
    for (const r of document.querySelectorAll('input[name="pt-modo"]')) r.addEventListener('change', () => this.analisar());
    this.Janela.addEventListener('change', () => {
      if (this.modo().startsWith('janela')) this.analisar();
    });
    document.getElementById('bt_ExportarCsv').addEventListener('click', () => this.exportar('csv'));
    document.getElementById('bt_ExportarJson').addEventListener('click', () => this.exportar('json'));
    this.Dialogo.addEventListener('close', () => this.pararDeTocar());

    // A file dropped anywhere on the page is a score to analyse.
    const temArquivo = (e) => e.dataTransfer && [...e.dataTransfer.types].includes('Files');
    document.addEventListener('dragover', (e) => {
      if (!temArquivo(e)) return;
      e.preventDefault();
      e.dataTransfer.dropEffect = 'copy';
    });
    document.addEventListener('drop', (e) => {
      if (!temArquivo(e) || !e.dataTransfer.files.length) return;
      e.preventDefault();
      this.abrir();
      this.ler(e.dataTransfer.files[0]);
    });
  }

  abrir() {
    if (!this.Dialogo.open) this.Dialogo.showModal();
  }

  avisar(texto, erro) {
    this.Estado.textContent = texto;
    this.Estado.classList.toggle('erro', Boolean(erro));
  }

  // Reading takes the whole file at once in the engine: the state is shown
  // and painted first, so a long file is seen to be read.
  async ler(arquivo) {
    const esta = ++this.Leitura;
    this.Dialogo.setAttribute('aria-busy', 'true');
    this.avisar(this.T['Lendo a partitura…'], false);
    try {
      // No more than a score may hold: a larger file is refused by the
      // reader from its first bytes, without reading it all into memory.
      const bytes = new Uint8Array(await arquivo.slice(0, this.Q.tamanhoMaximoDePartitura + 1).arrayBuffer());
      await umQuadro();
      if (esta !== this.Leitura) return;
      const lida = new this.Q.Partitura(bytes, arquivo.name);
      if (!lida.valida()) {
        this.avisar(lida.mensagem(), true);
        lida.delete();
        return;
      }
      if (this.Partitura) this.Partitura.delete();
      this.Partitura = lida;
      this.Nome = arquivo.name;
      this.Desenho = lida.desenho();
      await this.analisar();
    } catch (e) {
      this.avisar(`${arquivo.name}: ${(e && e.message) || e}`, true);
    } finally {
      if (esta === this.Leitura) this.Dialogo.removeAttribute('aria-busy');
    }
  }

  modo() {
    const escolhido = document.querySelector('input[name="pt-modo"]:checked').value;
    if (escolhido !== 'janela') return escolhido;
    const n = Math.trunc(Number(this.Janela.value));
    return `janela:${n >= 1 && n <= 64 ? n : 4}`;
  }

  async analisar() {
    if (!this.Partitura) return;
    const r = this.Partitura.analisar(this.modo());
    if (!r) return;
    this.Relatorio = r;
    const relatorio = JSON.parse(r.json);
    this.Segmentos = relatorio.segmentos;
    this.avisar(`${this.Nome}: ` + this.T['{1} segmentos, {2} classes']
      .replace('{1}', relatorio.segmentos.length).replace('{2}', relatorio.resumo.length), false);
    for (const id of ['pt-controles', 'pt-linha', 'pt-corpo']) document.getElementById(id).hidden = false;
    this.desenharLinha(relatorio);
    this.desenharResumo(relatorio.resumo);
    await this.preencherTabela(relatorio);
  }

  // --- the time line: the notes as a piano roll, the segments as labelled
  // bands above them, the measure numbers on top ---------------------------
  desenharLinha(relatorio) {
    const svg = document.getElementById('pt-desenho');
    const ns = 'http://www.w3.org/2000/svg';
    const { notas, compassos, fim } = this.Desenho;
    svg.textContent = '';
    // Wide enough to tell notes apart, never wider than a browser draws.
    const porSeminima = Math.max(2, Math.min(40, 30000 / Math.max(fim, 1)));
    let baixa = 127, alta = 0;
    for (let i = 2; i < notas.length; i += 4) {
      baixa = Math.min(baixa, notas[i]);
      alta = Math.max(alta, notas[i]);
    }
    if (baixa > alta) [baixa, alta] = [60, 72];
    const topoCompassos = 14, alturaFaixa = 20;
    const faixas = relatorio.segmentos.some((s) => s.parte !== null) ? relatorio.partes.length : 1;
    const topoNotas = topoCompassos + faixas * alturaFaixa + 6, porSemitom = 4;
    const largura = Math.ceil(fim * porSeminima) + 2;
    const altura = topoNotas + (alta - baixa + 1) * porSemitom + 4;
    svg.setAttribute('width', largura);
    svg.setAttribute('height', altura);
    svg.setAttribute('viewBox', `0 0 ${largura} ${altura}`);
    const el = (nome, atributos, pai = svg) => {
      const e = document.createElementNS(ns, nome);
      for (const [k, v] of Object.entries(atributos)) e.setAttribute(k, v);
      pai.appendChild(e);
      return e;
    };
    el('title', {}).textContent = this.T['Linha do tempo: as notas e os segmentos rotulados pela classe'];
    // Measure numbers where there is room for them.
    let ultimoRotulo = -Infinity;
    compassos.forEach((inicio, i) => {
      const x = inicio * porSeminima;
      el('line', { class: 'pt-barra', x1: x, x2: x, y1: topoCompassos - 4, y2: altura });
      if (x - ultimoRotulo >= 24) {
        el('text', { class: 'pt-compasso', x: x + 2, y: topoCompassos - 4 }).textContent = String(i + 1);
        ultimoRotulo = x;
      }
    });
    const partes = el('g', { class: 'pt-notas' });
    for (let i = 0; i < notas.length; i += 4) {
      el('rect', {
        class: `pt-nota pt-parte${notas[i + 3] % 6}`, x: notas[i] * porSeminima, width: Math.max(1, (notas[i + 1] - notas[i]) * porSeminima - 0.5),
        y: topoNotas + (alta - notas[i + 2]) * porSemitom, height: porSemitom - 0.5,
      }, partes);
    }
    const bandas = el('g', { class: 'pt-bandas' });
    this.Bandas = relatorio.segmentos.map((s, i) => {
      const faixa = s.parte === null ? 0 : Math.max(0, relatorio.partes.indexOf(s.parte));
      const x = s.inicio * porSeminima, w = Math.max(1, (s.fim - s.inicio) * porSeminima - 1);
      const g = el('g', { class: 'pt-banda' }, bandas);
      el('rect', { x, y: topoCompassos + faixa * alturaFaixa, width: w, height: alturaFaixa - 2 }, g);
      const rotulo = s.nome + (s.tipo || '');
      if (w >= rotulo.length * 6 + 4) el('text', { x: x + 2, y: topoCompassos + faixa * alturaFaixa + 13 }, g).textContent = rotulo;
      g.addEventListener('click', () => this.escolher(i));
      return g;
    });
  }

  desenharResumo(resumo) {
    document.getElementById('pt-resumo-titulo').textContent = this.T['Resumo: segmentos de cada classe'];
    const lista = document.getElementById('pt-resumo');
    lista.textContent = '';
    const maior = Math.max(1, ...resumo.map((r) => r.segmentos));
    for (const r of resumo) {
      const linha = document.createElement('div');
      linha.className = 'pt-barra-resumo';
      const nome = document.createElement('span');
      nome.textContent = r.nome;
      const barra = document.createElement('span');
      barra.className = 'pt-barra-valor';
      barra.style.width = `${(100 * r.segmentos) / maior}%`;
      const quanto = document.createElement('span');
      quanto.textContent = String(r.segmentos);
      linha.append(nome, barra, quanto);
      lista.appendChild(linha);
    }
  }

  // The table is filled a few hundred rows at a time, so that a score of
  // thousands of segments leaves the page answering while it fills.
  async preencherTabela(relatorio) {
    const janela = relatorio.segmentos.some((s) => s.parte !== null);
    const colunas = ['Início', 'Fim', 'Compasso', ...(janela ? ['Parte'] : []), 'Notas', 'Classes de altura', 'Classe',
      'Forma prima', 'Nomes comuns', 'Tocar'];
    const cabeca = document.getElementById('pt-cabeca');
    cabeca.textContent = '';
    const tr = cabeca.insertRow();
    for (const c of colunas) {
      const th = document.createElement('th');
      th.scope = 'col';
      th.textContent = this.T[c];
      tr.appendChild(th);
    }
    const corpo = document.getElementById('pt-segmentos');
    corpo.textContent = '';
    this.Linhas = [];
    const segmentos = relatorio.segmentos;
    const esta = this.Leitura;
    for (let i = 0; i < segmentos.length; i++) {
      if (i && i % 400 === 0) {
        await new Promise((pronto) => setTimeout(pronto, 0));
        if (esta !== this.Leitura || this.Segmentos !== segmentos) return;
      }
      const s = segmentos[i];
      const linha = corpo.insertRow();
      const celula = (texto) => {
        linha.insertCell().textContent = texto;
      };
      celula(s.inicio.toFixed(3));
      celula(s.fim.toFixed(3));
      celula(String(s.compasso));
      if (janela) celula(s.parte);
      celula(s.notas.join(' '));
      celula(s.classes.join(' '));
      // The class name is the button that takes the set to the calculator.
      const nome = document.createElement('button');
      nome.type = 'button';
      nome.textContent = s.nome + (s.tipo || '');
      nome.addEventListener('click', () => this.escolher(i));
      linha.insertCell().appendChild(nome);
      celula(s.forma_prima.join(' '));
      celula(s.nomes_comuns.join('; '));
      const tocar = document.createElement('button');
      tocar.type = 'button';
      tocar.className = 'pt-tocar';
      tocar.textContent = '▶';
      tocar.title = this.T['Tocar'];
      tocar.setAttribute('aria-label', `${this.T['Tocar']} ${s.notas.join(' ')}`);
      tocar.addEventListener('click', () => this.tocar(s.notas));
      linha.insertCell().appendChild(tocar);
      this.Linhas.push(linha);
    }
  }

  // A segment's pitch classes into the calculator as X, by its piano keys,
  // and its card beside the table.
  escolher(i) {
    const s = this.Segmentos[i];
    if (!s) return;
    for (const [j, l] of (this.Linhas || []).entries()) l.classList.toggle('escolhida', j === i);
    for (const [j, b] of (this.Bandas || []).entries()) b.classList.toggle('escolhida', j === i);
    if (this.Linhas && this.Linhas[i]) this.Linhas[i].scrollIntoView({ block: 'nearest', inline: 'start' });
    this.P.acao('limpar-visor');
    for (const n of s.classes) this.P.teclaDeNota(n);
    this.mostrarCartao(s);
  }

  mostrarCartao(s) {
    let cartao = document.getElementById('pt-cartao');
    if (!cartao) {
      cartao = document.createElement('dl');
      cartao.id = 'pt-cartao';
      cartao.className = 'pt-cartao';
      cartao.tabIndex = 0;  // it scrolls: the keyboard must reach it
      document.getElementById('pt-corpo').appendChild(cartao);
    }
    cartao.textContent = '';
    const mascara = s.classes.reduce((m, c) => m | (1 << c), 0);
    const c = mascara ? this.Q.cartao(mascara) : null;
    if (!c) return;
    for (const { rotulo, valor } of c.campos) {
      const dt = document.createElement('dt');
      dt.textContent = rotulo;
      const dd = document.createElement('dd');
      dd.textContent = valor;
      cartao.append(dt, dd);
    }
  }

  // The segment's notes one after another, as the page plays a display line.
  tocar(notas) {
    this.pararDeTocar();
    if (!this.P.Config.ligado) return;
    const fila = [...notas];
    const proxima = () => {
      if (!fila.length) {
        this.Tocando = null;
        return;
      }
      this.P.Som.tocar(fila.shift(), this.P.Config.volume);
      this.Tocando = setTimeout(proxima, 400);
    };
    proxima();
  }

  pararDeTocar() {
    if (this.Tocando) clearTimeout(this.Tocando);
    this.Tocando = null;
  }

  // The report as quiral-cli writes it, under the score's name.
  exportar(formato) {
    if (!this.Relatorio) return;
    const base = this.Nome.replace(/\.[^.]*$/, '') || 'partitura';
    const tipo = formato === 'csv' ? 'text/csv' : 'application/json';
    const url = URL.createObjectURL(new Blob([this.Relatorio[formato]], { type: tipo }));
    const a = document.createElement('a');
    a.href = url;
    a.download = `${base}.${formato}`;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
  }
}
