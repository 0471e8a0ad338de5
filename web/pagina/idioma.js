// The page's language: the visitor's choice kept in the browser, else the
// browser's languages.  The rule that picks a language and every text come
// from the engine (idiomaPreferido, traduzir) through the bridge, as on the
// desktop and in the terminal; index.html marks its own texts, written in
// Portuguese, with data-traduzir, and the scripts word theirs with
// traduzir() and formatar() (pagina.js).
class TIdiomaDaPagina {
  constructor(quiral) {
    const chave = 'quiral.idioma';
    let escolha = 'auto';
    try {
      escolha = localStorage.getItem(chave) || 'auto';
    } catch (e) {
      // A browser that keeps nothing: the browser's languages every time.
    }
    const doNavegador = (navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || '']).join(',');
    const codigo = escolha === 'auto' ? quiral.idiomaPreferido(doNavegador) : escolha;
    this.Codigo = quiral.definirIdioma(codigo) ? codigo : 'pt';
    if (this.Codigo === 'pt') quiral.definirIdioma('pt');
    document.documentElement.lang = { pt: 'pt-BR', en: 'en', es: 'es' }[codigo] || 'pt-BR';
    for (const el of document.querySelectorAll('[data-traduzir]')) el.textContent = quiral.traduzir(el.textContent.trim());
    // Hints and the names a screen reader says: every one that index.html
    // writes (the build's extractor reads the same three attributes).
    for (const atributo of ['title', 'aria-label', 'placeholder']) {
      for (const el of document.querySelectorAll(`[${atributo}]`)) el.setAttribute(atributo, quiral.traduzir(el.getAttribute(atributo)));
    }

    const seletor = document.getElementById('idioma');
    if (!seletor) return;
    for (const i of quiral.idiomas()) {
      const o = document.createElement('option');
      o.value = i.codigo;
      o.textContent = i.nome;
      seletor.append(o);
    }
    seletor.value = escolha;
    // The page is built in one language: a new one is a reload, which keeps
    // the log and the settings (they are kept in the browser already).
    seletor.addEventListener('change', () => {
      try {
        localStorage.setItem(chave, seletor.value);
      } catch (e) {
        return;
      }
      location.reload();
    });
  }
}
