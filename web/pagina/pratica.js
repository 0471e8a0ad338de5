// The practice panel: questions of the kinds and level chosen, answered by
// typing or on the panel's piano, checked and explained by the engine
// through the bridge (the same questions as quiral-cli --exercicios for the
// same seed); the running score per kind is kept in the browser's local
// storage, and a sheet (questions, then the answers on a page of their own)
// can be printed.
var ChavePlacar = 'quiral.pratica.placar';

class TPainelPratica {
  constructor(pagina) {
    this.P = pagina;
    this.Q = pagina.Q;
    this.Dialogo = document.getElementById('dlgPratica');
    this.Pergunta = document.getElementById('pr-pergunta');
    this.Resposta = document.getElementById('txt_RespostaPratica');
    this.Explicacao = document.getElementById('pr-explicacao');
    this.PlacarTexto = document.getElementById('pr-placar');
    this.Nivel = document.getElementById('pr-nivel');
    this.Semente = document.getElementById('txt_SementePratica');
    this.Quantos = document.getElementById('txt_QuantosPratica');
    this.Tipos = document.getElementById('pr-tipos');
    this.Indice = 0;
    this.Questao = null;     // {tipo, codigo, dado, pergunta, resposta, passos}
    this.Respondida = false;
    this.Placar = this.lerPlacar();

    document.getElementById('mn_Praticar').addEventListener('click', () => this.abrir());
    document.getElementById('bt_CorrigirPratica').addEventListener('click', () => this.corrigir());
    document.getElementById('bt_NovaPratica').addEventListener('click', () => this.nova());
    document.getElementById('bt_ImprimirPratica').addEventListener('click', () => this.imprimir());
    document.getElementById('bt_ZerarPratica').addEventListener('click', () => {
      this.Placar = {};
      this.guardarPlacar();
      this.mostrarPlacar();
    });
    this.Resposta.addEventListener('keydown', (e) => {
      if (e.key === 'Enter') {
        e.preventDefault();
        this.corrigir();
      }
    });
    const recomecar = () => {
      this.Indice = 0;
      this.nova();
    };
    this.Nivel.addEventListener('change', recomecar);
    this.Semente.addEventListener('change', recomecar);
    this.Tipos.addEventListener('change', recomecar);
    const piano = document.getElementById('pr-piano');
    for (let n = 0; n < 12; n++) {
      const b = document.createElement('button');
      b.type = 'button';
      b.textContent = String(n);
      b.className = [1, 3, 6, 8, 10].includes(n) ? 'preta' : 'branca';
      b.addEventListener('click', () => {
        const t = this.Resposta.value;
        this.Resposta.value = t + (t && !t.endsWith(' ') ? ' ' : '') + n;
        this.Resposta.focus();
      });
      piano.appendChild(b);
    }
  }

  // The kinds and levels in the current language, kept as chosen.
  montar() {
    const marcados = new Set([...this.Tipos.querySelectorAll('input:checked')].map((c) => c.value));
    const primeira = this.Tipos.children.length === 0;
    this.Tipos.replaceChildren();
    for (const t of this.Q.tiposDeExercicio()) {
      const rotulo = document.createElement('label');
      const caixa = document.createElement('input');
      caixa.type = 'checkbox';
      caixa.value = t.codigo;
      caixa.checked = primeira || marcados.has(t.codigo);
      rotulo.append(caixa, ' ' + t.nome);
      this.Tipos.appendChild(rotulo);
    }
    const nivel = this.Nivel.value || '2';
    this.Nivel.replaceChildren();
    for (const n of this.Q.niveis()) {
      const o = document.createElement('option');
      o.value = String(n.numero);
      const partes = [String(n.numero), String(n.menor), String(n.maior)];
      o.textContent = n.inversao ? formatar('{1}: {2} a {3} notas, com inversão', partes)
        : formatar('{1}: {2} a {3} notas, sem inversão', partes);
      this.Nivel.appendChild(o);
    }
    this.Nivel.value = nivel;
  }

  abrir() {
    this.montar();
    this.mostrarPlacar();
    if (!this.Questao) this.nova();
    if (!this.Dialogo.open) this.Dialogo.showModal();
    this.Resposta.focus();
  }

  tiposEscolhidos() {
    return [...this.Tipos.querySelectorAll('input:checked')].map((c) => c.value).join(',');
  }

  semente() {
    const s = this.Semente.value.trim();
    if (/^\d{1,20}$/.test(s)) return s;
    const nova = String(Math.floor(Math.random() * 1000000));
    this.Semente.value = nova;
    return nova;
  }

  nova() {
    const folha = JSON.parse(this.Q.exercicio(this.tiposEscolhidos(), Number(this.Nivel.value), this.semente(), this.Indice++));
    this.Questao = folha.questoes[0];
    this.Respondida = false;
    this.Pergunta.textContent = this.Questao.pergunta;
    this.Resposta.value = '';
    this.Explicacao.replaceChildren();
  }

  corrigir() {
    if (!this.Questao || !this.Resposta.value.trim()) return;
    const c = JSON.parse(this.Q.corrigir(this.Questao.codigo, this.Questao.dado, this.Resposta.value));
    const partes = [];
    const paragrafo = (texto, negrito) => {
      const p = document.createElement('p');
      if (negrito) {
        const b = document.createElement('b');
        b.textContent = texto;
        p.appendChild(b);
      } else {
        p.textContent = texto;
      }
      partes.push(p);
    };
    if (!c.legivel) {
      for (const d of c.diagnostico) paragrafo(d, false);
      paragrafo(traduzir('Tente de novo.'), false);
    } else if (c.certo) {
      paragrafo(traduzir('Certo.'), true);
      for (const d of c.diagnostico) paragrafo(d, false);
    } else {
      paragrafo(formatar('Errado.  Resposta certa: {1}', [c.resposta_certa]), true);
      if (c.diagnostico.length) {
        paragrafo(traduzir('Onde a resposta errou:'), false);
        const l = document.createElement('ul');
        for (const d of c.diagnostico) {
          const i = document.createElement('li');
          i.textContent = d;
          l.appendChild(i);
        }
        partes.push(l);
      }
      paragrafo(traduzir('Passo a passo:'), false);
      const pre = document.createElement('pre');
      pre.textContent = c.explicacao.join('\n');
      partes.push(pre);
    }
    this.Explicacao.replaceChildren(...partes);
    // One answer per question counts; an unreadable one is asked again.
    if (c.legivel && !this.Respondida) {
      this.Respondida = true;
      const t = this.Placar[this.Questao.tipo] || { certas: 0, feitas: 0 };
      t.feitas++;
      if (c.certo) t.certas++;
      this.Placar[this.Questao.tipo] = t;
      this.guardarPlacar();
      this.mostrarPlacar();
    }
  }

  // The score as stored: counts a user or another version may have written,
  // each held to what a score can be.
  lerPlacar() {
    const placar = {};
    try {
      const lido = JSON.parse(localStorage.getItem(ChavePlacar) || '{}');
      for (const t of this.Q.tiposDeExercicio()) {
        const c = lido && lido[t.codigo];
        if (!c) continue;
        const feitas = Math.min(Math.max(Math.trunc(Number(c.feitas)) || 0, 0), 1e9);
        const certas = Math.min(Math.max(Math.trunc(Number(c.certas)) || 0, 0), feitas);
        placar[t.codigo] = { certas, feitas };
      }
    } catch (e) {
      // No storage, or something else stored there: a new score.
    }
    return placar;
  }

  guardarPlacar() {
    try {
      localStorage.setItem(ChavePlacar, JSON.stringify(this.Placar));
    } catch (e) {
      // Storage full or refused: the score lasts this visit.
    }
  }

  mostrarPlacar() {
    const resumo = (c) => formatar('{1} de {2} ({3} %)', [c.certas, c.feitas,
      c.feitas ? Math.round((c.certas * 100) / c.feitas) : 0]);
    let total = { certas: 0, feitas: 0 };
    const partes = [];
    for (const t of this.Q.tiposDeExercicio()) {
      const c = this.Placar[t.codigo];
      if (!c || !c.feitas) continue;
      total = { certas: total.certas + c.certas, feitas: total.feitas + c.feitas };
      partes.push(t.nome + ': ' + resumo(c));
    }
    this.PlacarTexto.textContent = formatar('Placar: {1}', [resumo(total)]) + (partes.length ? ' — ' + partes.join('; ') : '');
  }

  // The sheet printed from a window of its own: the questions, then the
  // answers beginning a new page.
  imprimir() {
    const quantos = Math.min(Math.max(Number(this.Quantos.value) || 10, 1), 100);
    const folha = JSON.parse(this.Q.exercicios(this.tiposEscolhidos(), Number(this.Nivel.value), quantos, this.semente()));
    const janela = window.open('', '_blank');
    if (!janela) return;
    const d = janela.document;
    d.title = formatar('Exercícios: nível {1}, semente {2}', [folha.nivel, folha.semente_texto]);
    const estilo = d.createElement('style');
    estilo.textContent = 'body { font-family: sans-serif; } li { margin-bottom: 2em; } .respostas li { margin-bottom: 0.3em; } ' +
      '.respostas { break-before: page; page-break-before: always; }';
    d.head.appendChild(estilo);
    const titulo = d.createElement('h2');
    titulo.textContent = d.title;
    const perguntas = d.createElement('ol');
    const respostas = d.createElement('ol');
    for (const q of folha.questoes) {
      const p = d.createElement('li');
      p.textContent = q.pergunta;
      perguntas.appendChild(p);
      const r = d.createElement('li');
      r.textContent = q.resposta;
      respostas.appendChild(r);
    }
    const parte = d.createElement('section');
    parte.className = 'respostas';
    const tituloRespostas = d.createElement('h2');
    tituloRespostas.textContent = traduzir('Respostas');
    parte.append(tituloRespostas, respostas);
    d.body.append(titulo, perguntas, parte);
    janela.focus();
    janela.print();
  }
}
