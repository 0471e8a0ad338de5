// ---------------------------------------------------------------------------
// Beside the clock face: the comparison of X and Y, "Passo a passo" and
// "Copiar cartão", as in the desktop's class window.  Every answer is the
// set-class engine's, through the bridge; this only lays it out.
class TPainelClasse {
  constructor(pagina) {
    this.Pagina = pagina;
    this.Cartao = null;
    this.Comparacao = document.getElementById('comparacao');
    this.BtPassos = document.getElementById('bt_Passos');
    this.BtCopiar = document.getElementById('bt_Copiar');
    this.BtPassos.addEventListener('click', () => this.passos());
    this.BtCopiar.addEventListener('click', () => this.copiar());
  }

  mostrar(conjuntos, cartao) {
    this.Cartao = cartao;
    this.BtPassos.disabled = !cartao;
    this.BtCopiar.disabled = !cartao;
    const campos = conjuntos.mascaraX && conjuntos.mascaraY ? this.Pagina.Q.comparacao(conjuntos.mascaraX, conjuntos.mascaraY) : null;
    this.Comparacao.hidden = !campos;
    const lista = this.Comparacao.querySelector('dl');
    lista.textContent = '';
    for (const { rotulo, valor } of campos || []) {
      const dt = document.createElement('dt');
      dt.textContent = rotulo;
      const dd = document.createElement('dd');
      dd.textContent = valor;
      lista.append(dt, dd);
    }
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
      this.Pagina.avisar('Cartão copiado.', false);
    } catch (e) {
      this.Pagina.avisar(`O navegador não deixou copiar o cartão: ${e.message || e}.`, false);
    }
  }
}
