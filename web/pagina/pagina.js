// The page's script, appended to the calculator module (one .js for the
// site).  A front end like the desktop window: every button is one key of
// the calculator plus its follow-up; nothing here computes a result.
// Under Node (the comparison tests) there is no page to start.

// The page's texts in the page's language, from the engine's catalogue
// (idioma.js chooses the language).  The build's extractor finds every text
// by these two names, so each is one literal in single quotes, written in
// Portuguese; formatar puts its parts where the translation's {1}, {2}...
// stand.  Before the engine has loaded there is no catalogue: what the page
// says then is index.html's (QuiralInicio), in all three languages.
var QuiralTextos = null;
function traduzir(texto) {
  return QuiralTextos ? QuiralTextos.traduzir(texto) : texto;
}
function formatar(modelo, partes) {
  return QuiralTextos.formatar(modelo, partes.map(String));
}

// The fields of a card or a comparison as the engine words them, label and
// value: one rendering for every place of the page that shows them.
function listaDeCampos(campos) {
  const dl = document.createElement('dl');
  for (const { rotulo, valor } of campos) {
    const dt = document.createElement('dt');
    dt.textContent = rotulo;
    const dd = document.createElement('dd');
    dd.textContent = valor;
    dl.append(dt, dd);
  }
  return dl;
}
if (typeof document !== 'undefined') {
  const inicio = performance.now();
  // A page that cannot start says what is missing instead of "loading"
  // forever over dead buttons, in the language index.html picked: the
  // catalogue may be what failed to load.
  const falhar = (motivo) => QuiralInicio.falhar(motivo);
  const inicial = QuiralInicio.textos;
  const comecar = () => {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
      falhar(inicial.semWebAssembly);
      return;
    }
    const naoVeio = (e) =>
      falhar(inicial.semWasm.replace('{1}', String((e && e.message) || e)));
    // The code compiled by the page's head (index.html), when it started it.
    const opcoes = {};
    if (window.quiralCompilado) {
      opcoes.instantiateWasm = (importacoes, receber) => {
        window.quiralCompilado.then((m) => WebAssembly.instantiate(m, importacoes)).then((i) => receber(i), naoVeio);
        return {};
      };
    }
    // The module starts loading at once; the page is built when every
    // deferred script (serie.js, idioma.js) has run too, which
    // DOMContentLoaded (or, past it, load) tells: a module compiled before
    // idioma.js arrived built a page without its language.
    const scriptsLidos = new Promise((pronto) => {
      if (document.readyState === 'complete') return pronto();
      document.addEventListener('DOMContentLoaded', () => pronto());
      window.addEventListener('load', () => pronto());
    });
    Promise.all([CriarQuiral(opcoes), scriptsLidos]).then(([quiral]) => {
      // Marks for the start-up figures: module ready, page ready.
      performance.mark('quiral:modulo');
      const pagina = new TPagina(quiral);
      performance.mark('quiral:pronto');
      window.quiral = { modulo: quiral, pagina, prontoEm: performance.now() - inicio };
      document.documentElement.dataset.pronto = '1';
      registrarServico(pagina);
    }, naoVeio);
  };
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', comecar);
  else comecar();
}

// ---------------------------------------------------------------------------
// Storage between visits: the settings (the log is each tab's, armazem.js).
var ChavesGuardadas = { config: 'quiral.config' };

function lerGuardado(chave, padrao) {
  try {
    const v = localStorage.getItem(chave);
    return v === null ? padrao : JSON.parse(v);
  } catch (e) {
    return padrao;
  }
}

function guardar(chave, valor) {
  try {
    localStorage.setItem(chave, JSON.stringify(valor));
  } catch (e) {
    // A full or forbidden storage loses only the memory between visits.
  }
}

// ---------------------------------------------------------------------------
// Sound: a small synthesized piano-like tone (a few decaying partials), or a
// MIDI output port when one is chosen.  One note sounds at a time, as the
// desktop's echo ends the previous note before it starts the next.
class TSom {
  constructor() {
    this.Contexto = null;
    this.Atual = null;
    this.Ultima = 60;
    this.SaidaMidi = null;
    this.Pendente = null;  // the first note, while its audio device is started
    // The first note's audio device is started after its key's frame, that
    // is outside the key's own event, and some browsers (Safari) keep a device
    // started so silent until a user gesture.  The end of the same press is
    // such a gesture: it starts a device a note is waiting for, or wakes one
    // left suspended.
    const desbloquear = () => {
      if (this.Pendente && !this.Contexto) this.contexto();
      else if (this.Contexto && this.Contexto.state === 'suspended') this.Contexto.resume();
    };
    for (const evento of ['pointerup', 'touchend', 'keyup'])
      window.addEventListener(evento, desbloquear, { capture: true, passive: true });
  }

  contexto() {
    if (!this.Contexto) {
      const C = window.AudioContext || window.webkitAudioContext;
      if (!C) return null;
      this.Contexto = new C();
    }
    if (this.Contexto.state === 'suspended') this.Contexto.resume();
    return this.Contexto;
  }

  tocar(nota, velocidade) {
    if (this.SaidaMidi) {
      try {
        this.SaidaMidi.send([0x90, this.Ultima & 0x7f, 0]);
        this.SaidaMidi.send([0x90, nota & 0x7f, velocidade & 0x7f]);
      } catch (e) {
        console.warn('Saída MIDI:', e.message);
      }
      this.Ultima = nota & 0xff;
      return;
    }
    this.Ultima = nota & 0xff;
    if (!this.Contexto && !document.hidden) {
      // Starting the audio device takes tens of milliseconds, hundreds on a
      // busy machine: the first note waits until the frame showing its key is
      // painted instead of holding that frame back.
      const esperando = this.Pendente;
      this.Pendente = [nota, velocidade];
      if (!esperando) {
        requestAnimationFrame(() =>
          setTimeout(() => {
            const [n, v] = this.Pendente;
            this.Pendente = null;
            this.soar(n, v);
          }, 0));
      }
      return;
    }
    this.soar(nota, velocidade);
  }

  soar(nota, velocidade) {
    const c = this.contexto();
    if (!c) return;
    const agora = c.currentTime;
    this.soltar(agora);
    const freq = 440 * Math.pow(2, (nota - 69) / 12);
    const volume = Math.max(0, Math.min(127, velocidade)) / 127;
    const saida = c.createGain();
    saida.gain.setValueAtTime(0.0001, agora);
    saida.gain.exponentialRampToValueAtTime(0.35 * volume + 0.0001, agora + 0.006);
    saida.gain.exponentialRampToValueAtTime(0.12 * volume + 0.0001, agora + 0.35);
    saida.gain.exponentialRampToValueAtTime(0.0001, agora + 2.4);
    // A gentle low-pass that closes as the note fades, like a struck string.
    const filtro = c.createBiquadFilter();
    filtro.type = 'lowpass';
    filtro.frequency.setValueAtTime(Math.min(12000, freq * 14), agora);
    filtro.frequency.exponentialRampToValueAtTime(Math.min(8000, freq * 4), agora + 1.2);
    filtro.connect(saida);
    saida.connect(c.destination);
    const osciladores = [];
    [[1, 1, 0], [2, 0.45, 2], [3, 0.22, -3], [4, 0.1, 4], [5, 0.05, 0]].forEach(([h, a, desafino]) => {
      const o = c.createOscillator();
      const g = c.createGain();
      o.type = 'sine';
      o.frequency.value = freq * h;
      o.detune.value = desafino;
      // Higher partials die away sooner.
      g.gain.setValueAtTime(a, agora);
      g.gain.exponentialRampToValueAtTime(a * 0.02 + 0.0001, agora + 2.4 / h);
      o.connect(g);
      g.connect(filtro);
      o.start(agora);
      o.stop(agora + 2.5);
      osciladores.push(o);
    });
    this.Atual = { saida, osciladores };
  }

  soltar(quando) {
    if (!this.Atual) return;
    const { saida, osciladores } = this.Atual;
    saida.gain.cancelScheduledValues(quando);
    saida.gain.setValueAtTime(Math.max(saida.gain.value, 0.0001), quando);
    saida.gain.exponentialRampToValueAtTime(0.0001, quando + 0.08);
    osciladores.forEach((o) => {
      try {
        o.stop(quando + 0.1);
      } catch (e) {
        // already stopped
      }
    });
    this.Atual = null;
  }
}

// Printing: the desktop's page layout (its rule is the calculator module's
// paginasDeImpressao) on A4, 210 mm wide, in units of 1/600 inch.
var LarguraA4 = 4960;

// ---------------------------------------------------------------------------
class TPagina {
  constructor(quiral) {
    this.Q = quiral;
    this.Sessao = new quiral.Sessao();
    this.Som = new TSom();
    this.Config = Object.assign({ ligado: true, volume: 64, entrada: '', saida: '' }, lerGuardado(ChavesGuardadas.config, {}));
    this.Armazem = new TArmazem();
    const guardado = this.Armazem.registro();
    this.NomeArquivo = guardado.nome;
    this.Tocando = false;
    // The language first (idioma.js): the key table's hints and every card are worded in it.
    QuiralTextos = quiral;
    this.Idioma = typeof TIdiomaDaPagina === 'function' ? new TIdiomaDaPagina(quiral) : null;
    this.Tabela = quiral.tabelaDeTeclas();
    // The credits name the build the module was compiled from.
    document.getElementById('cred-versao').textContent = formatar('Versão {1} - navegador (WebAssembly)', [quiral.versao()]);
    document.getElementById('cred-licenca').textContent = quiral.licenca();
    // The piano's rows of the table, by pitch class 0..11: each key's control
    // name and the code its note enters.
    this.TeclasDoPiano = this.Tabela.filter((t) => t.controle.startsWith('tbt_'));

    this.Memo = document.getElementById('Memo1');
    this.Log = new TVistaSaida(this.Memo);
    this.JSaida = document.getElementById('JSaida');
    this.Piano = document.getElementById('piano');
    this.Visor = ['VisorSuperior', 'VisorMeio', 'VisorInferior'].map((id) => document.getElementById(id));
    this.BotoesTocar = [1, 2, 3].map((i) => document.getElementById('t_Visor' + i));
    this.Espera = document.getElementById('VisorEspera');
    // The rows view and the comparison (serie.js, loaded beside this script).
    this.Serie = typeof TVistaSerie === 'function' ? new TVistaSerie(this) : null;
    // The score panel (partitura.js) is fetched when a score is first
    // asked for: the calculator's start never waits for it.
    this.Partitura = null;
    this.esperarPartitura();
    // The practice panel (pratica.js).
    this.Pratica = typeof TPainelPratica === 'function' ? new TPainelPratica(this) : null;

    this.montarPiano();
    this.montarBotoes();
    this.montarMenus();
    this.montarSaida();
    this.montarDialogos();
    this.Classe = new TPainelClasse(this);
    this.ligarTeclado();
    this.aplicarConfig();
    this.mostrarNome();

    this.Log.definir(guardado.texto === null ? '' : guardado.texto);
    if (guardado.aberta) this.mostrarSaida();
    else this.fecharSaida();
    if (guardado.texto === null) {
      this.definirNome('');
      this.avisar(traduzir('A saída desta aba era grande demais para o armazenamento do navegador e não foi guardada; o que estava nela só existe no arquivo em que foi salva.'), false);
    }
    this.atualizar();
    document.getElementById('carregando').hidden = true;
    this.aquecer();
  }

  // The first key and the first card run code the browser compiles on first
  // use and build the table of set classes: done once while the page waits
  // for the user, on a session of its own, so that the user's first key does
  // not pay for it.
  aquecer() {
    const quando = window.requestIdleCallback || ((f) => setTimeout(f, 50));
    quando(() => {
      const s = new this.Q.Sessao();
      s.pressionar('0');
      s.linha(1);
      s.delete();
      this.Q.cartao(1);
    });
  }

  // --- keys ------------------------------------------------------------
  // Every key, button and command: the session learns first whether the
  // log is empty (it decides the "Original: " header), then the page takes
  // what the key left.  A key the session does not know (false) leaves nothing.
  apertar(tecla, abreSaida) {
    this.Sessao.definirLogVazio(this.Log.vazia());
    if (tecla() === false) return;
    this.depoisDaTecla();
    if (abreSaida) this.mostrarSaida(true);
  }

  // A key by its name ("Ti", "0", "=", "CLR").
  pressionar(nome) {
    this.apertar(() => this.Sessao.pressionar(nome));
  }

  // A button of the key table by its control name, with its follow-up.
  pressionarBotao(controle, abreSaida) {
    this.apertar(() => this.Sessao.pressionarBotao(controle), abreSaida);
  }

  // A pitch class by its bare key code (MIDI keyboard).
  teclaDeNota(valor) {
    const t = this.TeclasDoPiano[valor];
    this.apertar(() => this.Sessao.tecla(t.codigo, t.estendida));
  }

  comando(n) {
    this.apertar(() => this.Sessao.comando(n));
  }

  depoisDaTecla() {
    const limpo = this.Sessao.tomarLimpeza();
    const novo = this.Sessao.tomarSaida();
    if (limpo) this.Log.definir('');
    if (novo) this.inserirNaSaida(novo);
    if (limpo || novo) this.guardarDepois();
    const notas = this.Sessao.tomarNotas();
    for (let i = 0; i + 1 < notas.length; i += 2) this.Som.tocar(notas[i], notas[i + 1]);
    this.atualizar();
  }

  // Lines go in at the log's insertion point, as in the desktop's output
  // window (and by its rule: after an open last line, on a line of their
  // own); a selection stays selected.
  inserirNaSaida(escrito) {
    const noFim = this.Log.noFim();
    const texto = this.Q.textoParaOLog(escrito, noFim && this.Log.ultimaLinhaAberta());
    if (!texto) return;
    if (!noFim) {
      this.Log.inserir(texto);
      return;
    }
    this.Log.acrescentar(texto);
    // Followed in the frame that shows it: asking for the height now would
    // lay the page out once for the key and again for the frame.
    if (!this.Rolar) {
      this.Rolar = true;
      requestAnimationFrame(() => {
        this.Rolar = false;
        this.Log.rolarAoFim();
      });
    }
  }

  atualizar() {
    const s = this.Sessao;
    for (let i = 0; i < 3; i++) {
      const t = s.linha(i + 1);
      if (this.Visor[i].value !== t) this.mostrarLinha(this.Visor[i], t);
      this.BotoesTocar[i].disabled = !this.Config.ligado || !s.tocavel(i + 1) || this.Tocando;
    }
    this.Piano.classList.toggle('numeros', s.numeros());
    // The desktop's hint of what the key waits for, after the middle line.
    const espera = s.espera();
    if (this.Espera.textContent !== espera) this.Espera.textContent = espera;
    // As on the desktop, the hint gives way to the expression when they
    // would meet; measured with the frame, as the lines' fit is.
    if (espera && !this.MedirEspera) {
      this.MedirEspera = true;
      requestAnimationFrame(() => {
        this.MedirEspera = false;
        const meio = this.Visor[1];
        const texto = document.createRange();
        texto.selectNodeContents(meio);
        const livre = meio.getBoundingClientRect().right - texto.getBoundingClientRect().width - 12;
        this.Espera.style.visibility = this.Espera.getBoundingClientRect().right <= livre || !meio.value ? '' : 'hidden';
      });
    }
    this.desenharRelogio();
    if (this.Serie) this.Serie.atualizar();
  }

  // 58 characters of a 20-pixel serif font run past a narrow line; the font
  // then shrinks so that every character of the window stays readable.  The
  // fit is measured just before the frame is drawn: measuring at once would
  // lay the whole page out once for the key and again for the frame.
  mostrarLinha(saida, texto) {
    saida.value = texto;
    saida.style.fontSize = '';
    if (!this.Ajustes) {
      this.Ajustes = new Set();
      requestAnimationFrame(() => {
        const linhas = this.Ajustes;
        this.Ajustes = null;
        for (const s of linhas) {
          let tamanho = 20;
          while (tamanho > 9 && s.scrollWidth > s.clientWidth) s.style.fontSize = `${--tamanho}px`;
        }
      });
    }
    this.Ajustes.add(saida);
  }

  // The menu item and a file dropped on the page load the score panel, then
  // hand it what they were asked; the panel takes both over from then on.
  esperarPartitura() {
    const menu = document.getElementById('mn_AnalisarPartitura');
    const temArquivo = (e) => e.dataTransfer && [...e.dataTransfer.types].includes('Files');
    const arrastar = (e) => {
      if (!temArquivo(e)) return;
      e.preventDefault();
      e.dataTransfer.dropEffect = 'copy';
    };
    const abrir = () => carregar((p) => p.abrir());
    const soltar = (e) => {
      if (!temArquivo(e) || !e.dataTransfer.files.length) return;
      e.preventDefault();
      const arquivo = e.dataTransfer.files[0];
      carregar((p) => {
        p.abrir();
        p.ler(arquivo);
      });
    };
    let carregando = null;
    const carregar = (depois) => {
      carregando ??= new Promise((pronto, falha) => {
        const s = document.createElement('script');
        s.src = 'partitura.js';
        s.onload = pronto;
        s.onerror = () => falha(new Error('partitura.js'));
        document.head.appendChild(s);
      }).then(() => {
        menu.removeEventListener('click', abrir);
        document.removeEventListener('dragover', arrastar);
        document.removeEventListener('drop', soltar);
        this.Partitura = new TPainelPartitura(this);
        return this.Partitura;
      });
      carregando.then(depois, () => {
        carregando = null;
        this.avisar(traduzir('O painel de partituras não pôde ser carregado. Verifique a conexão e tente de novo.'), false);
      });
    };
    menu.addEventListener('click', abrir);
    document.addEventListener('dragover', arrastar);
    document.addEventListener('drop', soltar);
  }

  // --- building the page ----------------------------------------------
  montarPiano() {
    const brancas = [0, 2, 4, 5, 7, 9, 11];
    const nomes = [traduzir('Dó'), traduzir('Dó sustenido'), traduzir('Ré'), traduzir('Ré sustenido'), traduzir('Mi'), traduzir('Fá'),
      traduzir('Fá sustenido'), traduzir('Sol'), traduzir('Sol sustenido'), traduzir('Lá'), traduzir('Lá sustenido'), traduzir('Si')];
    // White keys first, so the black ones lie over them (and come after them
    // in the tab order of each octave half).
    const ordem = [...brancas, 1, 3, 6, 8, 10];
    for (const n of ordem) {
      const preta = !brancas.includes(n);
      const b = document.createElement('button');
      b.type = 'button';
      b.id = this.TeclasDoPiano[n].controle;
      b.className = preta ? 'preta' : 'branca';
      b.setAttribute('aria-label', `${n} (${nomes[n]})`);
      const x = preta ? (brancas.filter((w) => w < n).length * 40 - 12) : brancas.indexOf(n) * 40;
      b.style.left = `${(x / 280) * 100}%`;
      const numero = document.createElement('span');
      numero.className = 'numero';
      numero.id = 'txt_' + n;
      numero.textContent = String(n);
      numero.setAttribute('aria-hidden', 'true');
      b.appendChild(numero);
      this.Piano.appendChild(b);
    }
  }

  montarBotoes() {
    // Every button of the calculator is a row of its key table, found by the
    // button's control name (bt_Ti, tbt_Do ...): caption, hint and follow-up
    // come from there, as in the desktop window.
    const porControle = new Map();
    for (const t of this.Tabela) if (t.controle) porControle.set(t.controle, t);
    for (const b of document.querySelectorAll('button[data-botao], #piano button')) {
      const def = porControle.get(b.id);
      if (!def) {
        console.error(`Botão ${b.id} sem linha na tabela de teclas`);
        continue;
      }
      const comTexto = b.hasAttribute('data-botao') && !b.querySelector('svg');
      if (comTexto) b.textContent = def.rotulo;
      if (def.dica) {
        b.title = def.dica;
        // The name read aloud begins with the caption seen ("FP — forma
        // prima"), so that a user who says or looks for "FP" finds it.
        if (!b.closest('#piano')) b.setAttribute('aria-label', comTexto && def.rotulo ? `${def.rotulo} — ${def.dica}` : def.dica);
      }
      b.addEventListener('click', () => this.pressionarBotao(b.id, def.abreSaida));
    }
    this.BotoesTocar.forEach((b, i) => {
      const dica = [traduzir('tocar primeira linha do visor'), traduzir('tocar segunda linha do visor'), traduzir('tocar terceira linha do visor')][i];
      b.title = dica;
      b.setAttribute('aria-label', dica);
      b.addEventListener('click', () => this.tocarLinha(i + 1));
    });
    for (const b of document.querySelectorAll('[data-acao]')) b.addEventListener('click', () => this.acao(b.dataset.acao));
  }

  montarMenus() {
    const menus = [...document.querySelectorAll('.menu')];
    const fechar = (exceto) => {
      for (const m of menus) {
        if (m === exceto) continue;
        m.querySelector('.menu-botao').setAttribute('aria-expanded', 'false');
        m.querySelector('.menu-itens').hidden = true;
      }
    };
    for (const m of menus) {
      const botao = m.querySelector('.menu-botao');
      const itens = m.querySelector('.menu-itens');
      botao.addEventListener('click', () => {
        const abrir = itens.hidden;
        fechar(m);
        itens.hidden = !abrir;
        botao.setAttribute('aria-expanded', String(abrir));
        if (abrir) {
          const primeiro = itens.querySelector('button:not(:disabled)');
          if (primeiro) primeiro.focus();
        }
      });
      itens.addEventListener('click', (e) => {
        if (e.target.closest('button')) {
          fechar();
          botao.focus();
        }
      });
      itens.addEventListener('keydown', (e) => {
        const lista = [...itens.querySelectorAll('button:not(:disabled)')];
        const i = lista.indexOf(document.activeElement);
        if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
          e.preventDefault();
          const j = (i + (e.key === 'ArrowDown' ? 1 : -1) + lista.length) % lista.length;
          lista[j].focus();
        } else if (e.key === 'Escape') {
          e.preventDefault();
          e.stopPropagation();
          fechar();
          botao.focus();
        }
      });
    }
    document.addEventListener('click', (e) => {
      if (!e.target.closest('.menu')) fechar();
    });
  }

  montarSaida() {
    this.Memo.addEventListener('input', () => this.guardarDepois());
    // A page that goes (closed, reloaded, sent to the background, where a
    // phone may end it unasked) keeps what waited to be kept.
    const agora = () => {
      if (this.EsperaGuardar) this.guardarSaida();
    };
    window.addEventListener('pagehide', agora);
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden') agora();
    });
    // A tab that had to take a new identity keeps its log under it at once.
    this.Armazem.AoMudar = () => this.guardarSaida();
    document.getElementById('arquivo').addEventListener('change', (e) => this.lerArquivo(e.target));
    document.getElementById('aviso-desfazer').addEventListener('click', () => this.desfazerLimpeza());
  }

  montarDialogos() {
    for (const d of document.querySelectorAll('dialog')) {
      for (const f of d.querySelectorAll('[data-fechar]')) f.addEventListener('click', () => d.close());
    }
    const cfg = document.getElementById('dlgConfig');
    cfg.addEventListener('close', () => {
      if (cfg.returnValue !== 'ok') return;
      this.mudarConfig({
        volume: Number(document.getElementById('cfgVolume').value),
        entrada: document.getElementById('cfgEntrada').value,
        saida: document.getElementById('cfgSaida').value,
      });
    });
    const busca = document.getElementById('ajuda-busca');
    busca.addEventListener('input', () => this.filtrarAjuda(busca.value));
  }

  ligarTeclado() {
    const letras = 'ZSXDCVGBHNJM';
    document.addEventListener('keydown', (e) => {
      if (e.ctrlKey || e.altKey || e.metaKey) return;
      const alvo = e.target;
      // Text fields and open dialogs keep their keys.
      if (alvo.closest && (alvo.closest('textarea, input, select, dialog, .menu-itens, [contenteditable]'))) return;
      let nome = null;
      if (e.key.length === 1) {
        const n = letras.indexOf(e.key.toUpperCase());
        if (n >= 0) nome = this.TeclasDoPiano[n].nome;
      } else if (e.key === 'Enter') {
        // Enter completes, as the help says, on the calculator's own keys
        // (the desktop's Enter is "=" whatever key was clicked last) and
        // where nothing takes it; any other button or link it presses, as
        // a browser does (Catálogo, Copiar cartão, the matrix's labels, ×).
        const controle = alvo.closest && alvo.closest('button, a[href], summary, [role="button"]');
        if (controle && !controle.matches('[data-botao], #piano button')) return;
        nome = '=';
      }
      else if (e.key === 'Backspace') nome = 'BS';
      else if (e.key === 'ArrowLeft') nome = '<';
      else if (e.key === 'ArrowRight') nome = '>';
      else if (e.key === 'Escape') nome = 'CLR';
      if (!nome) return;
      e.preventDefault();
      // A held key enters its note once, as a piano key sounds once.
      if (e.repeat && letras.includes(e.key.toUpperCase())) return;
      this.pressionar(nome);
    });
  }

  // --- the toolbar and the menus --------------------------------------
  acao(qual) {
    switch (qual) {
      case 'abrir': document.getElementById('arquivo').click(); break;
      case 'salvar': this.salvar(false); break;
      case 'salvar-como': this.salvar(true); break;
      case 'imprimir': this.imprimir(); break;
      case 'limpar-visor': this.comando(0); break;
      case 'limpar-saida': this.limparSaida(false); break;
      case 'limpar-tudo': this.limparSaida(true); break;
      case 'fechar-saida': this.fecharSaida(true); break;
      case 'som-ligar': this.mudarConfig({ ligado: true }); break;
      case 'som-desligar': this.mudarConfig({ ligado: false }); break;
      case 'configurar': this.abrirConfig(); break;
      case 'ajuda': this.abrirAjuda(); break;
      case 'creditos': document.getElementById('dlgCreditos').showModal(); break;
    }
  }

  // --- the output log --------------------------------------------------
  // Opened by the user (a key that opens it, a file opened), the log is
  // brought into sight: on a window too narrow to hold it beside the
  // panels it lies under them, below the fold.
  mostrarSaida(trazer) {
    const estava = !this.JSaida.hidden;
    this.JSaida.hidden = false;
    for (const b of document.querySelectorAll('[data-precisa-saida]')) b.disabled = false;
    if (!estava) this.guardarSaida();
    if (trazer) {
      requestAnimationFrame(() => {
        const r = this.JSaida.getBoundingClientRect();
        if (r.top > window.innerHeight - 120 || r.bottom < 60) this.JSaida.scrollIntoView({ block: 'nearest' });
      });
    }
  }

  fecharSaida(peloUsuario) {
    this.JSaida.hidden = true;
    for (const b of document.querySelectorAll('[data-precisa-saida]')) b.disabled = true;
    if (peloUsuario) this.guardarSaida();
  }

  // The log, its file name and whether it is open, kept for this tab.  A
  // browser that refuses (a log larger than its storage) is said at once,
  // once until the log fits again: the log stays in the page, unsaved.
  // Kept soon, not at each key: writing a log of megabytes into the
  // browser's storage takes longer than a key may.  At most half a second
  // is at risk, and not even that when the page goes (montarSaida).
  guardarDepois() {
    if (!this.EsperaGuardar) this.EsperaGuardar = setTimeout(() => this.guardarSaida(), 500);
  }

  guardarSaida() {
    clearTimeout(this.EsperaGuardar);
    this.EsperaGuardar = 0;
    const texto = this.Log.texto();
    // A log the browser refused is not offered again until it is smaller:
    // each refusal costs the browser the whole write.
    if (this.Recusado && texto.length >= this.Recusado) return;
    const motivo = this.Armazem.guardar({ texto, nome: this.NomeArquivo, aberta: !this.JSaida.hidden });
    if (motivo && !this.Recusado) {
      // The decimal mark of the page's language, not of the browser's locale.
      const mb = (texto.length / 1048576).toFixed(1).replace('.', traduzir(','));
      this.avisar(formatar('O navegador não guardou a saída ({1} MB: {2}). Ela continua nesta página, mas se perde ao recarregar ou fechar a aba: use Salvar para guardá-la num arquivo.', [mb, motivo]), false);
    }
    this.Recusado = motivo ? texto.length : 0;
  }

  // Clearing keeps what was cleared until the next clearing, so one click
  // on "Desfazer" brings it back.
  limparSaida(tudo) {
    this.Desfazer = { texto: this.Log.texto(), nome: this.NomeArquivo };
    this.comando(tudo ? 2 : 1);
    if (tudo) this.definirNome('');
    this.fecharSaida(true);
    this.avisar(tudo ? traduzir('Visor e saída limpos.') : traduzir('Saída limpa.'), true);
  }

  desfazerLimpeza() {
    if (!this.Desfazer) return;
    this.Log.definir(this.Desfazer.texto);
    this.definirNome(this.Desfazer.nome);
    this.Desfazer = null;
    this.guardarSaida();
    this.mostrarSaida();
    this.avisar('', false);
  }

  // A new version of the site is installed and waits for this page to let
  // it in: said, not done under the user.
  oferecerVersaoNova(atualizar) {
    const aviso = document.getElementById('versao-nova');
    const botao = document.getElementById('bt_Recarregar');
    botao.onclick = () => {
      botao.disabled = true;
      this.guardarSaida();
      atualizar();
    };
    aviso.hidden = false;
  }

  avisar(texto, desfazer) {
    const aviso = document.getElementById('aviso');
    document.getElementById('aviso-texto').textContent = texto;
    document.getElementById('aviso-desfazer').hidden = !desfazer;
    aviso.hidden = !texto;
    // The notice must be seen even with the log closed: it goes under the
    // calculator then.
    if (texto && this.JSaida.hidden) document.getElementById('calculadora').appendChild(aviso);
    else if (texto) this.JSaida.appendChild(aviso);
    clearTimeout(this.EsperaAviso);
    if (texto) this.EsperaAviso = setTimeout(() => (aviso.hidden = true), 15000);
  }

  definirNome(nome) {
    this.NomeArquivo = nome;
    this.mostrarNome();
    this.guardarSaida();
  }

  mostrarNome() {
    const nome = this.NomeArquivo;
    document.getElementById('saida-titulo').textContent = nome ? formatar('Saida [{1}]', [nome]) : traduzir('Saída');
  }

  // The file as the desktop writes it: Windows-1252, CR LF, one more CR LF.
  bytesDoArquivo() {
    return this.Q.codificarCp1252(this.Q.textoParaArquivo(this.Log.texto()));
  }

  salvar(comoNovo) {
    let nome = this.NomeArquivo;
    if (comoNovo || !nome) {
      nome = prompt(traduzir('Nome do arquivo (Arquivos QRL, *.txt):'), nome || 'saida.txt');
      if (!nome) return;
      // The desktop's rule: a name without a three-letter extension gets ".txt".
      nome = this.Q.nomeComExtensao(nome);
    }
    const r = this.bytesDoArquivo();
    if (!r.ok) {
      alert(formatar('O arquivo “{1}” não foi salvo: o caractere “{2}” (linha {3}, coluna {4}) não existe no conjunto de caracteres Windows-1252 dos arquivos QRL. Substitua-o ou apague-o e salve de novo.',
        [nome, r.caractere, r.linha, r.coluna]));
      return;
    }
    const url = URL.createObjectURL(new Blob([r.bytes], { type: 'text/plain' }));
    const a = document.createElement('a');
    a.href = url;
    a.download = nome;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
    this.definirNome(nome);
  }

  async lerArquivo(entrada) {
    const arquivo = entrada.files && entrada.files[0];
    entrada.value = '';
    if (!arquivo) return;
    const limite = 64 * 1024 * 1024;
    if (arquivo.size > limite) {
      alert(formatar('Não foi possível abrir o arquivo “{1}”: tem {2} MB, mais do que os 64 MB que a janela Saída aceita.', [arquivo.name, Math.floor(arquivo.size / 1048576)]));
      return;
    }
    let bytes;
    try {
      bytes = new Uint8Array(await arquivo.arrayBuffer());
    } catch (e) {
      alert(formatar('Não foi possível abrir o arquivo “{1}”: {2}.', [arquivo.name, e.message]));
      return;
    }
    // CR LF, LF or a lone CR end a line; a last line without an end counts.
    const linhas = this.Q.textoDoArquivo(bytes).split(/\r\n|\n|\r/);
    if (linhas[linhas.length - 1] === '') linhas.pop();
    // After what the log holds, on a line of its own; the last line gets no
    // line break of its own, so a file saved here comes back byte for byte.
    if (linhas.length) {
      this.Log.acrescentar((this.Log.ultimaLinhaAberta() ? '\n' : '') + linhas.join('\n'));
    }
    this.NomeArquivo = arquivo.name;
    this.mostrarNome();
    this.comando(0);
    this.mostrarSaida(true);
    this.Log.rolarAoFim();
    this.guardarSaida();
  }

  imprimir() {
    const destino = document.getElementById('impressao');
    destino.textContent = '';
    for (const p of this.Q.paginasDeImpressao(this.Log.texto(), LarguraA4)) {
      const folha = document.createElement('div');
      folha.className = 'folha';
      folha.textContent = p.join('\n');
      destino.appendChild(folha);
    }
    window.print();
  }

  // --- sound and MIDI --------------------------------------------------
  // A change of the settings: kept for the next visit and put to work.
  mudarConfig(mudanca) {
    Object.assign(this.Config, mudanca);
    guardar(ChavesGuardadas.config, this.Config);
    this.aplicarConfig();
  }

  aplicarConfig() {
    this.Sessao.definirSom(this.Config.ligado, this.Config.volume);
    for (const b of document.querySelectorAll('[data-acao="som-ligar"]')) b.setAttribute('aria-checked', String(this.Config.ligado));
    for (const b of document.querySelectorAll('[data-acao="som-desligar"]')) b.setAttribute('aria-checked', String(!this.Config.ligado));
    if (this.Config.entrada || this.Config.saida) this.abrirMidi();
    else this.Som.SaidaMidi = null;
    this.atualizar();
  }

  // The MIDI devices, or null with the reason in this.MotivoSemMidi: no Web
  // MIDI in this browser, a refused permission, or the platform's own error.
  async acessoMidi() {
    if (!navigator.requestMIDIAccess) {
      this.MotivoSemMidi = traduzir('Este navegador não dá acesso a dispositivos MIDI');
      return null;
    }
    if (!this.Midi) {
      try {
        this.Midi = await navigator.requestMIDIAccess();
        this.Midi.onstatechange = () => this.abrirMidi();
        this.MotivoSemMidi = '';
      } catch (e) {
        this.Midi = null;
        const nome = e && e.name;
        if (nome === 'NotAllowedError' || nome === 'SecurityError')
          this.MotivoSemMidi = traduzir('O acesso a dispositivos MIDI foi recusado (a permissão deste site está negada; ela se muda nas configurações do site no navegador)');
        else this.MotivoSemMidi = formatar('O navegador não abriu os dispositivos MIDI ({1})', [`${nome ? nome + ': ' : ''}${(e && e.message) || e}`]);
      }
    }
    return this.Midi;
  }

  async abrirMidi() {
    const midi = await this.acessoMidi();
    if (!midi) return;
    for (const e of midi.inputs.values()) e.onmidimessage = null;
    const entrada = [...midi.inputs.values()].find((p) => p.id === this.Config.entrada);
    if (entrada) {
      entrada.onmidimessage = (m) => {
        const [status, nota, velocidade] = m.data;
        // Note-on on channel 1; velocity 0 ends a note and enters nothing.
        if (status === 0x90 && velocidade > 0) this.teclaDeNota(nota % 12);
      };
    }
    this.Som.SaidaMidi = [...midi.outputs.values()].find((p) => p.id === this.Config.saida) || null;
  }

  async abrirConfig() {
    const dlg = document.getElementById('dlgConfig');
    document.getElementById('cfgVolume').value = String(this.Config.volume);
    const nota = document.getElementById('cfgMidiNota');
    const midi = await this.acessoMidi();
    const encher = (select, portas, atual, primeiro) => {
      select.textContent = '';
      const o = document.createElement('option');
      o.value = '';
      o.textContent = primeiro;
      select.appendChild(o);
      for (const p of portas) {
        const op = document.createElement('option');
        op.value = p.id;
        op.textContent = p.name;
        select.appendChild(op);
      }
      select.value = atual;
      if (select.value !== atual) select.value = '';
    };
    encher(document.getElementById('cfgEntrada'), midi ? midi.inputs.values() : [], this.Config.entrada, traduzir('(nenhuma)'));
    encher(document.getElementById('cfgSaida'), midi ? midi.outputs.values() : [], this.Config.saida, traduzir('Sintetizador da página'));
    nota.textContent = midi ? '' : formatar('{1}; o som sai pelo sintetizador da página.', [this.MotivoSemMidi]);
    dlg.showModal();
  }

  // A display line as a melody, one note every 500 ms.
  tocarLinha(linha) {
    if (!this.Config.ligado || this.Tocando) return;
    const notas = this.Sessao.notasDaLinha(linha);
    if (!notas.length) return;
    this.Tocando = true;
    this.atualizar();
    notas.forEach((n, i) => setTimeout(() => this.Som.tocar(n, this.Config.volume), i * 500));
    setTimeout(() => {
      this.Tocando = false;
      this.atualizar();
    }, notas.length * 500);
  }

  // --- help ------------------------------------------------------------
  async abrirAjuda() {
    const dlg = document.getElementById('dlgAjuda');
    if (!this.Topicos) {
      let html = '';
      // The help in the page's language: ajuda.html is the Portuguese one.
      const idiomaDaAjuda = this.Idioma ? this.Idioma.Codigo : 'pt';
      try {
        html = await (await fetch(idiomaDaAjuda === 'pt' ? 'ajuda.html' : `ajuda.${idiomaDaAjuda}.html`)).text();
      } catch (e) {
        html = `<h2 id="conteudo">${traduzir('Conteúdo')}</h2><p>${traduzir('A ajuda não pôde ser carregada.')}</p>`;
      }
      const doc = new DOMParser().parseFromString(`<body>${html}</body>`, 'text/html');
      this.Topicos = [];
      let atual = null;
      for (const no of [...doc.body.childNodes]) {
        if (no.nodeName === 'H2') {
          atual = { id: no.id, titulo: no.textContent.trim(), nos: [] };
          this.Topicos.push(atual);
        }
        if (atual) atual.nos.push(no);
      }
      const simples = (t) => t.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase();
      for (const t of this.Topicos) t.busca = simples(t.titulo + ' ' + t.nos.map((n) => n.textContent).join(' '));
      this.Simples = simples;
      // A link to another topic names it, and the help file of the page's
      // language is where it points (the topic is not on the page until it
      // is shown: a "#topic" address would lead nowhere).
      const arquivo = idiomaDaAjuda === 'pt' ? 'ajuda.html' : `ajuda.${idiomaDaAjuda}.html`;
      for (const t of this.Topicos) for (const no of t.nos) {
        if (!no.querySelectorAll) continue;
        for (const a of no.querySelectorAll('a[href^="#"]')) {
          a.dataset.topico = a.getAttribute('href').slice(1);
          a.setAttribute('href', `${arquivo}#${a.dataset.topico}`);
        }
      }
      document.getElementById('ajuda-pagina').addEventListener('click', (e) => {
        const a = e.target.closest('a[data-topico]');
        if (!a) return;
        e.preventDefault();
        document.getElementById('ajuda-busca').value = '';
        this.filtrarAjuda('');
        this.mostrarTopico(a.dataset.topico);
      });
    }
    document.getElementById('ajuda-busca').value = '';
    this.filtrarAjuda('');
    dlg.showModal();
    document.getElementById('ajuda-busca').focus();
  }

  filtrarAjuda(busca) {
    if (!this.Topicos) return;
    const palavras = this.Simples(busca).split(/\s+/).filter(Boolean);
    const lista = document.getElementById('ajuda-lista');
    lista.textContent = '';
    const achados = this.Topicos.filter((t) => palavras.every((p) => t.busca.includes(p)));
    for (const t of achados) {
      const li = document.createElement('li');
      const b = document.createElement('button');
      b.type = 'button';
      b.textContent = t.titulo;
      b.dataset.topico = t.id;
      b.addEventListener('click', () => this.mostrarTopico(t.id));
      li.appendChild(b);
      lista.appendChild(li);
    }
    if (achados.length) this.mostrarTopico(achados[0].id);
    else {
      const p = document.getElementById('ajuda-pagina');
      p.textContent = '';
      const aviso = document.createElement('p');
      aviso.textContent = formatar('Nenhum tópico contém “{1}”.', [busca]);
      p.appendChild(aviso);
    }
  }

  mostrarTopico(id) {
    const t = this.Topicos.find((x) => x.id === id);
    if (!t) return;
    const p = document.getElementById('ajuda-pagina');
    p.textContent = '';
    for (const no of t.nos) p.appendChild(no.cloneNode(true));
    p.scrollTop = 0;
    for (const b of document.querySelectorAll('#ajuda-lista button')) b.setAttribute('aria-current', String(b.dataset.topico === id));
  }

  // --- the set on the clock face, and its card -------------------------
  // X and Y are the calculator's own (its whole lines, through the bridge),
  // never what the display's window happens to show.
  desenharRelogio() {
    const conjuntos = this.Sessao.conjuntos();
    const chave = `${conjuntos.mascaraX} ${conjuntos.mascaraY}`;
    if (chave === this.RelogioDe) return;
    this.RelogioDe = chave;
    const notas = conjuntos.x || [];
    const svg = document.getElementById('relogio');
    const ns = 'http://www.w3.org/2000/svg';
    const el = (nome, attrs, pai) => {
      const e = document.createElementNS(ns, nome);
      for (const [k, v] of Object.entries(attrs)) e.setAttribute(k, String(v));
      (pai || svg).appendChild(e);
      return e;
    };
    for (const n of [...svg.childNodes]) if (n.nodeName !== 'title') n.remove();
    const ponto = (n, r) => [Math.sin((n * Math.PI) / 6) * r, -Math.cos((n * Math.PI) / 6) * r];
    el('circle', { class: 'aro', cx: 0, cy: 0, r: 100 });
    for (let n = 0; n < 12; n++) {
      const [x, y] = ponto(n, 100);
      el('circle', { class: 'marca', cx: x, cy: y, r: 3 });
      const [tx, ty] = ponto(n, 112);
      el('text', { class: 'rotulo', x: tx, y: ty }).textContent = String(n);
    }
    const ordenadas = notas;
    if (ordenadas.length > 1) el('polygon', { class: 'poligono', points: ordenadas.map((n) => ponto(n, 80).join(',')).join(' ') });
    for (const n of ordenadas) {
      const [x, y] = ponto(n, 80);
      el('circle', { class: 'nota', cx: x, cy: y, r: 11 });
      el('text', { class: 'nota-texto', x, y }).textContent = String(n);
    }
    for (const n of conjuntos.y || []) {
      const [x, y] = ponto(n, 80);
      el('circle', { class: 'nota-y', cx: x, cy: y, r: 15 });
    }
    document.getElementById('relogio-titulo').textContent = ordenadas.length
      ? formatar('Relógio das classes de alturas com o conjunto {1}', [ordenadas.join(' ')])
      : traduzir('Relógio das classes de alturas, sem conjunto');
    this.mostrarFicha(conjuntos);
  }

  // The card of the set-class engine, field by field as the engine words it.
  mostrarFicha(conjuntos) {
    const ficha = document.getElementById('ficha');
    ficha.textContent = '';
    const cartao = conjuntos.mascaraX ? this.Q.cartao(conjuntos.mascaraX) : null;
    this.Classe.mostrar(conjuntos, cartao);
    if (!cartao) {
      const p = document.createElement('p');
      p.textContent = traduzir('Toque notas no piano: o conjunto X aparece no relógio com a ficha da sua classe.');
      ficha.appendChild(p);
      return;
    }
    ficha.appendChild(listaDeCampos(cartao.campos));
  }
}
