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
    document.addEventListener('selectionchange', () => this.lembrarMarca());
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
    this.Fim = null;
    this.Marca = null;
  }

  // Text at the end: the last block is written again with it (or new
  // blocks follow it, a block being at most LinhasPorBloco lines).
  acrescentar(texto) {
    const antes = this.Texto;
    const filhos = this.E.childNodes;
    let ultimo = filhos[filhos.length - 1];
    if (ultimo && !TVistaSaida.bloco(ultimo)) {
      // Text the editor left outside any block goes into one.
      const d = document.createElement('div');
      let i = filhos.length;
      while (i > 0 && !TVistaSaida.bloco(filhos[i - 1])) i--;
      d.textContent = this.segmentos([...filhos].slice(i)).join('\n');
      while (filhos.length > i) filhos[i].remove();
      this.E.appendChild(d);
      ultimo = d;
    }
    const linhas = ((ultimo ? this.textoDoBloco(ultimo) : '') + texto).split('\n');
    const primeiras = linhas.slice(0, LinhasPorBloco);
    if (ultimo) TVistaSaida.encher(ultimo, primeiras);
    else this.E.appendChild(TVistaSaida.novoBloco(primeiras));
    const novos = document.createDocumentFragment();
    for (let i = LinhasPorBloco; i < linhas.length; i += LinhasPorBloco) novos.appendChild(TVistaSaida.novoBloco(linhas.slice(i, i + LinhasPorBloco)));
    this.E.appendChild(novos);
    this.Texto = antes === null ? null : antes + texto;
    if (this.Fim && texto) this.Fim = { vazia: false, aberta: !texto.endsWith('\n') };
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
    const resto = document.createRange();
    resto.setStart(r.endContainer, r.endOffset);
    resto.setEnd(this.E, this.E.childNodes.length);
    this.Marca = resto.toString() === '' && r.collapsed ? null : r.cloneRange();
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
    return !this.Marca;
  }

  rolarAoFim() {
    this.E.scrollTop = this.E.scrollHeight;
  }
}
