// ---------------------------------------------------------------------------
// The output log: an editable monospaced text that answers like the text
// box it replaces (value, the insertion point) but never lays out again
// what it already shows.  A text box is one run of text: every line written
// into a log of megabytes made the browser lay out all of it again (seconds
// a key).  Here the text is cut into blocks of lines; a key rewrites only
// the last block or adds one, so a key costs the same at 2 KB and at 6 MB.
//
// The text is the blocks' texts joined by line breaks; inside a block, a
// <br> is a line break, except the last one, which only holds an empty
// last line open (as the browser's own editor writes it).  Whatever the
// browser's editing leaves (text straight in the log, blocks merged or
// split) reads by the same rule.
var LinhasPorBloco = 256;

class TVistaSaida {
  constructor(elemento) {
    this.E = elemento;
    // The whole text as last read or written; null after an edit by the user.
    this.Texto = '';
    this.Fim = null;
    // Where the next lines go: null at the end, else a live range kept from
    // the user's last caret or selection in the log (a text box keeps its
    // caret while the focus is elsewhere; the page's selection does not).
    this.Marca = null;
    this.BlocoFixo = null;
    try {
      elemento.contentEditable = 'plaintext-only';
    } catch (e) {
      elemento.contentEditable = 'true';
    }
    // The only editing the log takes is plain text, line breaks included:
    // a pasted page or an Enter never leaves markup whose lines read
    // otherwise than they show.
    elemento.addEventListener('beforeinput', (e) => {
      let texto = null;
      if (e.inputType === 'insertParagraph' || e.inputType === 'insertLineBreak') texto = '\n';
      else if ((e.inputType === 'insertFromPaste' || e.inputType === 'insertFromDrop') && e.dataTransfer) texto = e.dataTransfer.getData('text/plain');
      if (texto === null) return;
      e.preventDefault();
      if (texto) document.execCommand('insertText', false, texto);
    });
    elemento.addEventListener('input', () => {
      this.Texto = null;
      this.Fim = null;
    });
    // The caret is taken where it is whenever it may have moved: the
    // browser tells of a move only later (selectionchange), after a click
    // on a key may already have asked for it.
    document.addEventListener('selectionchange', () => this.lembrarMarca());
    for (const evento of ['input', 'keyup', 'mouseup', 'blur']) elemento.addEventListener(evento, () => this.lembrarMarca());
    // Focus by the keyboard puts the caret back where it was.
    let peloMouse = false;
    elemento.addEventListener('mousedown', () => (peloMouse = true));
    elemento.addEventListener('focus', () => {
      if (!peloMouse) this.restaurarMarca();
      peloMouse = false;
    });
    // The element answers as the text box did, for the page's other parts
    // and for whoever drives the page from outside.
    const vista = this;
    Object.defineProperty(elemento, 'value', {
      configurable: true,
      get() {
        return vista.texto();
      },
      set(v) {
        vista.definir(String(v));
      },
    });
  }

  // --- reading -----------------------------------------------------------
  texto() {
    if (this.Texto === null) this.Texto = this.segmentos(this.E.childNodes).join('\n');
    return this.Texto;
  }

  // Whether the log is empty, and whether it ends in an open line (no
  // line break after it): kept beside the text, since asking a string
  // joined from pieces for its end makes the engine copy all of it.
  fim() {
    if (!this.Fim) {
      const t = this.texto();
      this.Fim = { vazia: t === '', aberta: t !== '' && !t.endsWith('\n') };
    }
    return this.Fim;
  }

  vazia() {
    return this.fim().vazia;
  }

  ultimaLinhaAberta() {
    return this.fim().aberta;
  }

  static bloco(no) {
    return no.nodeType === 1 && no.nodeName !== 'BR' && no.nodeName !== 'SPAN';
  }

  // The lines' texts of a run of nodes: each block is one segment (or more,
  // where its <br>s break it), inline nodes between blocks one more.
  segmentos(nos) {
    const partes = [];
    let solto = null;
    for (const no of nos) {
      if (TVistaSaida.bloco(no)) {
        if (solto !== null) partes.push(solto);
        solto = null;
        partes.push(this.textoDoBloco(no));
      } else {
        solto = (solto || '') + (no.nodeName === 'BR' ? (no.nextSibling ? '\n' : '') : no.textContent);
      }
    }
    if (solto !== null) partes.push(solto);
    return partes;
  }

  textoDoBloco(bloco) {
    const filhos = bloco.childNodes;
    if (filhos.length === 1 && filhos[0].nodeType === 3) return filhos[0].data;
    let t = '';
    for (let i = 0; i < filhos.length; i++) {
      const n = filhos[i];
      if (n.nodeName === 'BR') t += i === filhos.length - 1 ? '' : '\n';
      else if (TVistaSaida.bloco(n)) t += (t && !t.endsWith('\n') ? '\n' : '') + this.textoDoBloco(n);
      else t += n.textContent;
    }
    return t;
  }

  // --- writing ------------------------------------------------------------
  // A block holding these lines (an empty last line held open by a <br>).
  static novoBloco(linhas) {
    const d = document.createElement('div');
    TVistaSaida.encher(d, linhas);
    return d;
  }

  static encher(d, linhas) {
    d.textContent = linhas.join('\n');
    // A full block's height is known before it is laid out (quiral.css).
    d.className = linhas.length === LinhasPorBloco ? 'cheio' : '';
    if (linhas[linhas.length - 1] === '') d.appendChild(document.createElement('br'));
  }

  definir(texto) {
    const linhas = texto.split('\n');
    const blocos = document.createDocumentFragment();
    if (texto !== '') {
      for (let i = 0; i < linhas.length; i += LinhasPorBloco) blocos.appendChild(TVistaSaida.novoBloco(linhas.slice(i, i + LinhasPorBloco)));
    }
    this.E.textContent = '';
    this.E.appendChild(blocos);
    this.Texto = texto;
    this.Fim = { vazia: texto === '', aberta: texto !== '' && !texto.endsWith('\n') };
    this.Marca = null;
  }

  // Text at the end: its first line joins the last line, in the last block
  // (written again, while it holds fewer than LinhasPorBloco lines) or in
  // the text the editor left outside any block; the other lines go into
  // new blocks.  Nothing before the last block is touched.
  acrescentar(texto) {
    const antes = this.Texto;
    let ultimo = this.E.lastChild;
    // An empty last line's <br> gives way to what now fills that line.
    if (ultimo && ultimo.nodeName === 'BR') {
      ultimo.remove();
      ultimo = this.E.lastChild;
    }
    const linhas = texto.split('\n');
    let resto = 0;
    if (ultimo && !TVistaSaida.bloco(ultimo)) {
      this.E.appendChild(document.createTextNode(linhas[0]));
      resto = 1;
    } else if (ultimo) {
      const atuais = this.textoDoBloco(ultimo).split('\n');
      atuais[atuais.length - 1] += linhas[0];
      const cabem = Math.max(0, LinhasPorBloco - atuais.length);
      for (let i = 1; i < linhas.length && i <= cabem; i++) atuais.push(linhas[i]);
      TVistaSaida.encher(ultimo, atuais);
      resto = 1 + cabem;
    }
    if (resto < linhas.length) {
      const novos = document.createDocumentFragment();
      for (let i = resto; i < linhas.length; i += LinhasPorBloco) novos.appendChild(TVistaSaida.novoBloco(linhas.slice(i, i + LinhasPorBloco)));
      this.E.appendChild(novos);
    }
    this.Texto = antes === null ? null : antes + texto;
    if (this.Fim && texto) this.Fim = { vazia: false, aberta: !texto.endsWith('\n') };
    // A caret at the end stays at the end, after what came in.
    if (!this.Marca && document.activeElement === this.E) this.restaurarMarca();
  }

  // Text at the insertion point, as a text box's setRangeText does: a
  // selection stays selected, a caret goes after what went in.
  inserir(texto) {
    const marca = this.Marca;
    if (!marca || !this.E.contains(marca.endContainer)) {
      this.Marca = null;
      this.acrescentar(texto);
      return;
    }
    const ponto = document.createRange();
    ponto.setStart(marca.endContainer, marca.endOffset);
    let no = ponto.startContainer;
    if (no === this.E) {
      // Between blocks: at the start of the next one, or the end of the last.
      const seguinte = this.E.childNodes[ponto.startOffset];
      if (seguinte) ponto.setStart(seguinte, 0);
      else {
        this.acrescentar(texto);
        return;
      }
      no = seguinte;
    }
    const nos = document.createTextNode(texto);
    ponto.insertNode(nos);
    this.Texto = null;
    this.Fim = null;
    if (marca.collapsed) {
      marca.setStartAfter(nos);
      marca.collapse(true);
      if (document.activeElement === this.E) this.restaurarMarca();
    }
  }

  // --- the insertion point --------------------------------------------------
  lembrarMarca() {
    const s = document.getSelection();
    if (!s || !s.rangeCount) return;
    const r = s.getRangeAt(0);
    if (!this.E.contains(r.endContainer)) return;
    // At the very end (nothing but an empty line's <br> after it): the end.
    // Only a caret in the last block can be there, and the text after it
    // is at most that block's.
    let fim = false;
    const ultimo = this.E.lastChild;
    if (r.collapsed && ((r.endContainer === this.E && r.endOffset >= this.E.childNodes.length - 1) || (ultimo && ultimo.contains(r.endContainer)))) {
      const resto = document.createRange();
      resto.setStart(r.endContainer, r.endOffset);
      resto.setEnd(this.E, this.E.childNodes.length);
      fim = resto.toString() === '';
    }
    this.Marca = fim ? null : r.cloneRange();
    this.fixarBloco();
  }

  // A full block out of sight is not laid out (content-visibility), and the
  // browser loses a caret kept in a block it skips: the block that holds the
  // insertion point stays laid out.
  fixarBloco() {
    let novo = null;
    if (this.Marca) {
      novo = this.Marca.endContainer;
      while (novo && novo.parentNode !== this.E) novo = novo.parentNode;
    }
    if (novo === this.BlocoFixo) return;
    if (this.BlocoFixo && this.BlocoFixo.classList) this.BlocoFixo.classList.remove('fixo');
    if (novo && novo.classList) novo.classList.add('fixo');
    this.BlocoFixo = novo;
  }

  restaurarMarca() {
    const s = document.getSelection();
    if (!s) return;
    let r = this.Marca;
    if (!r) {
      r = document.createRange();
      r.selectNodeContents(this.E);
      r.collapse(false);
    }
    s.removeAllRanges();
    s.addRange(r.cloneRange());
  }

  // Whether lines go in at the end (and the view should follow them).
  noFim() {
    this.lembrarMarca();
    return !this.Marca;
  }

  rolarAoFim() {
    this.E.scrollTop = this.E.scrollHeight;
  }
}
