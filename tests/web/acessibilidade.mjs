// The page against WCAG 2.1 A and AA, as axe-core checks it, in every state
// a user meets: the calculator, the card (with a comparison), the log with a
// wide table, the help, the catalogue, a score analysed and the MIDI settings; at a desktop's and a phone's
// width; in light and dark.  On a phone, also the size of every control a
// finger taps (44 by 44 CSS pixels where the layout allows, never under 24)
// and no hover highlight that sticks after a tap.
//
// Prints a line per state and fails (exit 1) on any violation.
//
//   node acessibilidade.mjs SITE
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { abrirNavegador } from './navegador.mjs';
import { servir } from '../../web/servir.mjs';

const site = process.argv[2];
if (!site) {
  console.error('uso: node acessibilidade.mjs SITE');
  process.exit(2);
}
const require = createRequire(import.meta.url);
const axe = require.resolve('axe-core/axe.min.js');

const servidor = await servir(site, 0);
const endereco = `http://127.0.0.1:${servidor.address().port}/`;
const navegador = await abrirNavegador(['--no-sandbox']);

const semFoco = (p) => p.evaluate(() => document.activeElement && document.activeElement.blur());
// Each state from a fresh page; what a user does to reach it.
const estados = {
  calculadora: async (p) => {
    await semFoco(p);
    await p.keyboard.type('zcb');
    await p.click('#bt_Ti');
  },
  cartao: async (p) => {
    await semFoco(p);
    await p.keyboard.type('zcb');
    await p.click('#bt_Ti');
    await p.keyboard.type('v');
    await p.click('#bt_R');
  },
  // A twelve-note row: its matrix of 48 forms under the card.
  serie: async (p) => {
    await semFoco(p);
    await p.keyboard.type('zsxdcvgbhnjm');
    await p.waitForSelector('#serie:not([hidden])');
  },
  saida: async (p) => {
    await semFoco(p);
    await p.keyboard.type('zsxdcvgbhnjm');
    await p.click('#bt_MD');
  },
  ajuda: async (p) => {
    await p.click('#bt_Ajuda');
    await p.waitForSelector('#ajuda-lista button');
  },
  catalogo: async (p) => {
    await p.click('#bt_Catalogo');
    await p.waitForSelector('#dlgCatalogo[open]');
    await p.fill('#cat-busca', 'escala');
  },
  // A score read, a segment chosen (its card beside the table).
  partitura: async (p) => {
    await p.click('.menu-botao >> nth=0');
    await p.click('#mn_AnalisarPartitura');
    await p.waitForSelector('#dlgPartitura[open]');
    await p.setInputFiles('#txt_ArquivoPartitura', new URL('../partitura/dados/vozes.musicxml', import.meta.url).pathname);
    await p.waitForSelector('#pt-segmentos tr:nth-child(5)');
    await p.click('#pt-segmentos tr:nth-child(2) button');
  },
  configuracao: async (p) => {
    await p.click('.menu-botao >> text=Midi');
    await p.click('[data-acao="configurar"]');
    await p.waitForSelector('#dlgConfig[open]');
  },
};
const telas = { mesa: { width: 1280, height: 900 }, telefone: { width: 360, height: 740 } };

// The controls shown (buttons, fields, links), with their sizes; the log's
// own text is not one.
const tamanhos = (p) => p.evaluate(() => {
  const r = [];
  for (const e of document.querySelectorAll('button, select, input:not([type=file]), textarea, a[href]')) {
    const c = e.getBoundingClientRect();
    if (!c.width || !c.height || e.closest('[hidden], dialog:not([open])')) continue;
    if (document.querySelector('dialog[open]') && !e.closest('dialog[open]')) continue;
    r.push({ quem: e.id || e.getAttribute('aria-label') || e.textContent.trim().slice(0, 20), largura: c.width, altura: c.height });
  }
  return r;
});
const pequenosPorEstado = [];
let total = 0;
const linhas = [];
for (const [tela, viewport] of Object.entries(telas)) {
  for (const esquema of ['light', 'dark']) {
    for (const [estado, chegar] of Object.entries(estados)) {
      const ctx = await navegador.newContext({ viewport, colorScheme: esquema, hasTouch: tela === 'telefone' });
      const pagina = await ctx.newPage();
      await pagina.goto(endereco);
      await pagina.waitForSelector('html[data-pronto]');
      await chegar(pagina);
      await pagina.addScriptTag({ path: axe });
      const violacoes = await pagina.evaluate(async () => {
        const r = await window.axe.run(document, { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] } });
        // And the best practices a page audit asks for: one main heading,
        // no empty table headers, in-page links that lead somewhere.
        const b = await window.axe.run(document, { runOnly: { type: 'rule', values: ['page-has-heading-one', 'empty-table-header', 'skip-link'] } });
        return [...r.violations, ...b.violations].map((v) => ({ id: v.id, nos: v.nodes.map((n) => n.target.join(' ')) }));
      });
      // On a phone, every control on the screen in this state a finger can hit.
      if (tela === 'telefone' && esquema === 'light') {
        for (const a of await tamanhos(pagina)) if (a.largura < 24 || a.altura < 24) pequenosPorEstado.push(`${estado}: ${a.quem} ${a.largura.toFixed(1)}×${a.altura.toFixed(1)}`);
      }
      const n = violacoes.reduce((s, v) => s + v.nos.length, 0);
      total += n;
      linhas.push(`${tela.padEnd(9)} ${esquema.padEnd(6)} ${estado.padEnd(13)} ${String(n).padStart(3)} ` +
        violacoes.map((v) => `${v.id}×${v.nos.length} (${v.nos.slice(0, 3).join(', ')}${v.nos.length > 3 ? ' …' : ''})`).join('; '));
      await ctx.close();
    }
  }
}

// Phone: the size of every control on the screen, in the calculator's state.
const ctx = await navegador.newContext({ viewport: telas.telefone, hasTouch: true, isMobile: true });
const pagina = await ctx.newPage();
await pagina.goto(endereco);
await pagina.waitForSelector('html[data-pronto]');
await semFoco(pagina);
await pagina.keyboard.type('zcb');
await pagina.click('#bt_MD');
const alvos = await tamanhos(pagina);
const pequenos = alvos.filter((a) => a.largura < 24 || a.altura < 24);
const abaixoDe44 = alvos.filter((a) => a.largura < 44 || a.altura < 44);
// Hover highlights apply only where there is a hover (a mouse), never on a
// touch screen, where the last tapped control would keep it.
const hoverSolto = await pagina.evaluate(() => {
  const soltos = [];
  const ver = (regras, dentroDeHover) => {
    for (const r of regras) {
      if (r.media) ver(r.cssRules, dentroDeHover || /hover:\s*hover/.test(r.media.mediaText));
      else if (r.selectorText && r.selectorText.includes(':hover') && !dentroDeHover) soltos.push(r.selectorText);
    }
  };
  for (const folha of document.styleSheets) ver(folha.cssRules, false);
  return soltos;
});
await ctx.close();
await navegador.close();
servidor.close();

console.log('Violações do axe-core (WCAG 2.1 A e AA) por estado:');
for (const l of linhas) console.log('  ' + l);
console.log(`  total: ${total}`);
console.log(`Telefone: ${alvos.length} controles; ${abaixoDe44.length} com menos de 44 × 44 px; ${pequenos.length} com menos de 24 px` +
  (pequenos.length ? ': ' + pequenos.map((a) => `${a.quem} ${a.largura.toFixed(1)}×${a.altura.toFixed(1)}`).join(', ') : ''));
if (pequenosPorEstado.length) console.log(`Telefone, em cada estado, com menos de 24 px: ${pequenosPorEstado.join('; ')}`);
console.log(`Realce de hover fora de (hover: hover): ${hoverSolto.length}${hoverSolto.length ? ': ' + hoverSolto.join(' | ') : ''}`);
try {
  assert.equal(total, 0, 'violações do axe-core');
  assert.deepEqual(pequenos, [], 'controles com menos de 24 px num telefone');
  assert.deepEqual(pequenosPorEstado, [], 'controles com menos de 24 px num telefone, em cada estado');
  assert.deepEqual(hoverSolto, [], 'realce de hover que fica depois de um toque');
} catch (e) {
  console.log(`FALHA ${e.message}`);
  process.exit(1);
}
console.log('acessibilidade: ok');
