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
    // The field takes only what the engine takes (1 to its maximum notes),
    // and says so where it stands; a refused value analyses nothing.
    this.Janela.max = String(this.Q.maximoDaJanela());
    this.Janela.addEventListener('input', () => this.conferirJanela());
    this.Janela.addEventListener('change', () => {
      if (this.conferirJanela() && this.modo().startsWith('janela')) this.analisar();
      else if (!this.Janela.validity.valid) this.Janela.reportValidity();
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
    this.avisar(traduzir('Lendo a partitura…'), false);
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

  conferirJanela() {
    const erro = this.Q.erroDaSegmentacao(`janela:${this.Janela.value.trim()}`);
    this.Janela.setCustomValidity(erro);
    this.Janela.setAttribute('aria-invalid', String(!!erro));
    return !erro;
  }

  // The segmentation chosen, or null while the window's size is refused.
  modo() {
    const escolhido = document.querySelector('input[name="pt-modo"]:checked').value;
    if (escolhido !== 'janela') return escolhido;
    return this.conferirJanela() ? `janela:${this.Janela.value.trim()}` : null;
  }

  async analisar() {
    if (!this.Partitura) return;
    const modo = this.modo();
    if (!modo) {
      this.Janela.reportValidity();
      return;
    }
    const r = this.Partitura.analisar(modo);
    if (!r) return;
    this.Relatorio = r;
    const relatorio = JSON.parse(r.json);
    this.Segmentos = relatorio.segmentos;
    this.avisar(`${this.Nome}: ` + formatar('{1} segmentos, {2} classes',
      [String(relatorio.segmentos.length), String(relatorio.resumo.length)]), false);
    for (const id of ['pt-controles', 'pt-linha', 'pt-corpo']) document.getElementById(id).hidden = false;
    this.desenharLinha(relatorio);
    this.desenharResumo(relatorio.resumo);
    await this.preencherTabela(relatorio);
  }

  // --- the time line: the notes as a piano roll, the segments as labelled
  // bands above them, the measure numbers on top.  One canvas: a long score
  // has hundreds of thousands of notes, more elements than a page can hold.
  desenharLinha(relatorio) {
    const tela = document.getElementById('pt-desenho');
    const { notas, compassos, fim } = this.Desenho;
    // Wide enough to tell notes apart, never wider than a browser draws.
    const porSeminima = Math.max(2, Math.min(40, 30000 / Math.max(fim, 1)));
    let baixa = 127, alta = 0;
    for (let i = 2; i < notas.length; i += 4) {
      baixa = Math.min(baixa, notas[i]);
      alta = Math.max(alta, notas[i]);
    }
    if (baixa > alta) [baixa, alta] = [60, 72];
    const janela = relatorio.segmentos.some((s) => s.parte !== null);
    const topoBandas = 14, alturaFaixa = 26, faixas = janela ? relatorio.partes.length : 1;
    const topoNotas = topoBandas + faixas * alturaFaixa + 6, porSemitom = 4;
    this.Geometria = {
      porSeminima, topoBandas, alturaFaixa, topoNotas, porSemitom, alta,
      largura: Math.ceil(fim * porSeminima) + 2,
      altura: topoNotas + (alta - baixa + 1) * porSemitom + 4,
      faixa: (s) => (s.parte === null ? 0 : Math.max(0, relatorio.partes.indexOf(s.parte))),
    };
    const g = this.Geometria;
    tela.width = g.largura;
    tela.height = g.altura;
    tela.style.width = `${g.largura}px`;
    tela.style.height = `${g.altura}px`;
    Object.assign(tela.dataset, { porSeminima, topoBandas, alturaFaixa });
    tela.setAttribute('aria-label', traduzir('Linha do tempo: as notas e os segmentos rotulados pela classe'));
    if (!this.CliqueNaLinha) {
      this.CliqueNaLinha = (e) => {
        const caixa = tela.getBoundingClientRect();
        const t = (e.clientX - caixa.left) / this.Geometria.porSeminima;
        const faixa = Math.floor((e.clientY - caixa.top - this.Geometria.topoBandas) / this.Geometria.alturaFaixa);
        const i = this.Segmentos.findIndex((s) => s.inicio <= t && t < s.fim && this.Geometria.faixa(s) === faixa);
        if (i >= 0) this.escolher(i);
      };
      tela.addEventListener('click', this.CliqueNaLinha);
    }
    this.Escolhido = -1;
    this.pintarLinha();
  }

  pintarLinha() {
    const tela = document.getElementById('pt-desenho');
    const g = this.Geometria;
    const { notas, compassos } = this.Desenho;
    const c = tela.getContext('2d');
    const cor = (nome) => getComputedStyle(tela).getPropertyValue(nome).trim();
    const [fundo, texto, foco, focoTexto, linha] = ['--saida', '--texto', '--foco', '--foco-texto', '--escuro'].map(cor);
    c.fillStyle = fundo;
    c.fillRect(0, 0, g.largura, g.altura);
    c.font = '10px sans-serif';
    c.textBaseline = 'alphabetic';
    // Measure lines, and their numbers where there is room.
    let ultimoRotulo = -Infinity;
    c.globalAlpha = 0.45;
    c.fillStyle = linha;
    for (const inicio of compassos) c.fillRect(Math.round(inicio * g.porSeminima), g.topoBandas - 4, 1, g.altura);
    c.globalAlpha = 1;
    c.fillStyle = texto;
    compassos.forEach((inicio, i) => {
      const x = inicio * g.porSeminima;
      if (x - ultimoRotulo < 24) return;
      c.fillText(String(i + 1), x + 2, g.topoBandas - 4);
      ultimoRotulo = x;
    });
    // The notes, a colour per part.
    const cores = ['#2a5db0', '#b0452a', '#2a8a45', '#8a2ab0', '#a07a00', '#00808a'];
    for (let i = 0; i < notas.length; i += 4) {
      c.fillStyle = cores[notas[i + 3] % cores.length];
      c.fillRect(notas[i] * g.porSeminima, g.topoNotas + (g.alta - notas[i + 2]) * g.porSemitom,
        Math.max(1, (notas[i + 1] - notas[i]) * g.porSeminima - 0.5), g.porSemitom - 0.5);
    }
    // The segments' bands, labelled where the label fits.
    c.font = '11px sans-serif';
    this.Segmentos.forEach((s, i) => {
      const x = s.inicio * g.porSeminima, w = Math.max(1, (s.fim - s.inicio) * g.porSeminima - 1);
      const y = g.topoBandas + g.faixa(s) * g.alturaFaixa;
      const escolhido = i === this.Escolhido;
      c.fillStyle = foco;
      c.globalAlpha = escolhido ? 1 : 0.2;
      c.fillRect(x, y, w, g.alturaFaixa - 2);
      c.globalAlpha = 1;
      const rotulo = s.nome + (s.tipo || '');
      if (w >= c.measureText(rotulo).width + 4) {
        c.fillStyle = escolhido ? focoTexto : texto;
        c.fillText(rotulo, x + 2, y + 13);
      }
    });
  }

  desenharResumo(resumo) {
    document.getElementById('pt-resumo-titulo').textContent = traduzir('Resumo: segmentos de cada classe');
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
    const colunas = [traduzir('Início'), traduzir('Fim'), traduzir('Compasso'), ...(janela ? [traduzir('Parte')] : []),
      traduzir('Notas'), traduzir('Classes de altura'), traduzir('Classe'), traduzir('Forma prima'), traduzir('Nomes comuns'),
      traduzir('Tocar')];
    const cabeca = document.getElementById('pt-cabeca');
    cabeca.textContent = '';
    const tr = cabeca.insertRow();
    for (const c of colunas) {
      const th = document.createElement('th');
      th.scope = 'col';
      th.textContent = c;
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
      tocar.title = traduzir('Tocar');
      tocar.setAttribute('aria-label', `${tocar.title} ${s.notas.join(' ')}`);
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
    this.Escolhido = i;
    this.pintarLinha();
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
    cartao.append(...listaDeCampos(c.campos).children);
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
