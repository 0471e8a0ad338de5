// The system's Chromium, headless, for the browser tests and the figures
// (playwright-core drives it and downloads no browser of its own).
import { chromium } from 'playwright-core';

// Each new browser window makes Chromium (since about version 150) prepare
// the address bar's drop-down pages: a few hundred modules of its own,
// loaded on the same cores while the page starts, which a user's browser did
// once, long before.  They are switched off so that the figures are the
// page's and the tests spend no CPU on them (unknown names are ignored by
// other versions).
export function abrirNavegador(args = []) {
  return chromium.launch({
    executablePath: process.env.QUIRAL_CHROMIUM || '/usr/bin/chromium',
    args: [...args, '--disable-features=WebUIOmniboxPopup,WebUIOmniboxFullPopup,WebUIOmniboxAimPopup'],
  });
}
