// The system's Chromium, headless, for the browser tests and the figures
// (playwright-core drives it and downloads no browser of its own).
import { chromium } from 'playwright-core';

// Each new browser window makes Chromium (since about version 150) prepare
// the address bar's drop-down pages: a few hundred modules of its own,
// loaded on the same cores while the page starts, which a user's browser did
// once, long before.  They are switched off so that the figures are the
// page's and the tests spend no CPU on them (unknown names are ignored by
// other versions).
//
// The page follows the browser's languages; the tests read its Portuguese
// texts, so every window they open speaks Portuguese unless a test asks for
// another locale.
export async function abrirNavegador(args = []) {
  const navegador = await chromium.launch({
    executablePath: process.env.QUIRAL_CHROMIUM || '/usr/bin/chromium',
    args: [...args, '--disable-features=WebUIOmniboxPopup,WebUIOmniboxFullPopup,WebUIOmniboxAimPopup'],
  });
  const novoContexto = navegador.newContext.bind(navegador);
  navegador.newContext = (opcoes = {}) => novoContexto({ locale: 'pt-BR', ...opcoes });
  const novaPagina = navegador.newPage.bind(navegador);
  navegador.newPage = (opcoes = {}) => novaPagina({ locale: 'pt-BR', ...opcoes });
  return navegador;
}
