// Figures of the web page (a measurement, not a test: nothing here fails on
// a slow machine).  The site's weight, plain and gzipped; the time from the
// start of navigation to the first key accepted, in headless Chromium
// (median of 5 cold loads), and to the frame after it laid out (the key on
// the screen, with the clock face and the card); and the slowest key, Sn with
// "u" on the empty set (twelve notes, C, Sn, then completion), median of 5.
// The machine's load average is printed with them: on a busy machine every
// figure grows.
//
//   node medir.mjs SITE [SITE_ANTES] [--cargas=N]
//
// With a second site (an older build) both are measured in the same run,
// their cold loads taking turns, so that a before/after comparison holds
// when the machine's speed drifts; N loads of each (5 by default).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { abrirNavegador } from './navegador.mjs';
import { servir } from '../../web/servir.mjs';

const opcoes = process.argv.slice(2).filter((a) => a.startsWith('--'));
const [site, siteAntes] = process.argv.slice(2).filter((a) => !a.startsWith('--'));
const cargas = Number((opcoes.find((o) => o.startsWith('--cargas=')) || '--cargas=5').slice(9));
if (!site || !(cargas >= 1)) {
  console.error('uso: node medir.mjs SITE [SITE_ANTES] [--cargas=N]');
  process.exit(2);
}
const mediana = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

for (const [nome, pasta] of [['Peso do site', site], ['Peso do site antes', siteAntes]]) {
  if (!pasta) continue;
  let total = 0;
  let comprimido = 0;
  console.log(`${nome}:`);
  for (const f of fs.readdirSync(pasta).sort()) {
    if (/\.(br|gz)$/.test(f)) continue;
    const dados = fs.readFileSync(path.join(pasta, f));
    const gz = zlib.gzipSync(dados, { level: 9 }).length;
    total += dados.length;
    comprimido += gz;
    console.log(`  ${f.padEnd(14)} ${String(dados.length).padStart(8)} bytes  ${String(gz).padStart(7)} gzip`);
  }
  console.log(`  ${'total'.padEnd(14)} ${String(total).padStart(8)} bytes  ${String(comprimido).padStart(7)} gzip`);
}

const servidor = await servir(site, 0);
const endereco = `http://127.0.0.1:${servidor.address().port}/`;
const servidorAntes = siteAntes ? await servir(siteAntes, 0) : null;
// Each cold load opens a new browser window (see navegador.mjs for what
// Chromium is spared of at each).
const navegador = await abrirNavegador();

// The first key is pressed the moment the page says it is ready; the time
// is taken when the display shows it.
const medidas = [{ nome: '', endereco, primeiras: [], naTela: [], partes: [] }];
if (servidorAntes)
  medidas.push({ nome: ' (antes)', endereco: `http://127.0.0.1:${servidorAntes.address().port}/`, primeiras: [], naTela: [], partes: [] });
const carga = os.loadavg()[0];
for (let i = 0; i < cargas; i++) for (const { endereco, primeiras, naTela, partes } of medidas) {
  const ctx = await navegador.newContext();
  const pagina = await ctx.newPage();
  await pagina.addInitScript(() => {
    new MutationObserver((_, o) => {
      if (!document.documentElement.dataset.pronto) return;
      o.disconnect();
      document.dispatchEvent(new KeyboardEvent('keydown', { key: 'z', bubbles: true }));
      if (document.getElementById('VisorSuperior').value === ' 0') window.primeiraTecla = performance.now();
      // The frame after the key, laid out (painting it is quick).
      requestAnimationFrame(() => {
        void document.body.offsetHeight;
        window.naTela = performance.now();
      });
    }).observe(document, { attributes: true, subtree: true, attributeFilter: ["data-pronto"] });
  });
  await pagina.goto(endereco);
  await pagina.waitForFunction(() => window.primeiraTecla !== undefined && window.naTela !== undefined);
  primeiras.push(await pagina.evaluate(() => window.primeiraTecla));
  // What the first key waited for: the page's marks and the files' arrival.
  partes.push(await pagina.evaluate(() => {
    const r = {};
    for (const e of performance.getEntriesByType('resource')) {
      const nome = e.name.split('/').pop();
      if (/^(quiral\.(js|wasm|css)|serie\.js|idioma\.js)$/.test(nome)) r[`${nome} chegou`] = e.responseEnd;
    }
    const n = performance.getEntriesByType('navigation')[0];
    r['HTML lido (DOMContentLoaded)'] = n.domContentLoadedEventEnd;
    for (const m of performance.getEntriesByType('mark')) if (m.name.startsWith('quiral:')) r[m.name] = m.startTime;
    r['primeira tecla'] = window.primeiraTecla;
    return r;
  }));
  naTela.push(await pagina.evaluate(() => window.naTela));
  await ctx.close();
}
for (const { nome, partes } of medidas) {
  console.log(`O que a primeira tecla esperou${nome} (mediana, ms desde a navegação):`);
  const nomes = [...new Set(partes.flatMap((p) => Object.keys(p)))];
  const linhas = nomes.map((n) => [n, mediana(partes.filter((p) => n in p).map((p) => p[n]))]).sort((a, b) => a[1] - b[1]);
  for (const [n, t] of linhas) console.log(`  ${n.padEnd(30)} ${t.toFixed(1).padStart(7)}`);
}
for (const { nome, primeiras, naTela } of medidas) {
  console.log(`Da navegação à primeira tecla aceita${nome}: mediana ${mediana(primeiras).toFixed(1)} ms (${primeiras.map((t) => t.toFixed(1)).join(', ')})`);
  console.log(`Da navegação à tela depois dela${nome}: mediana ${mediana(naTela).toFixed(1)} ms (${naTela.map((t) => t.toFixed(1)).join(', ')})`);
}
console.log(`Carga média da máquina (1 min): ${carga.toFixed(2)} no começo, ${os.loadavg()[0].toFixed(2)} no fim, ${os.cpus().length} núcleos`);

const pagina = await navegador.newPage();
await pagina.goto(endereco);
await pagina.waitForSelector('html[data-pronto]');
const tempos = await pagina.evaluate(async () => {
  const p = window.quiral.pagina;
  const r = [];
  for (let i = 0; i < 5; i++) {
    p.comando(2);
    for (const n of '0 1 2 3 4 5 6 7 8 9 A B C Sn'.split(' ')) p.pressionar(n);
    const t0 = performance.now();
    p.pressionar('=');
    const t1 = performance.now();
    await new Promise((pronto) => requestAnimationFrame(() => setTimeout(pronto, 0)));
    r.push([t1 - t0, performance.now() - t0, document.getElementById('Memo1').value.length]);
  }
  return r;
});
console.log(`Tecla mais lenta (Sn "u" no conjunto vazio): mediana ${mediana(tempos.map((t) => t[0])).toFixed(1)} ms a tecla, ` +
  `${mediana(tempos.map((t) => t[1])).toFixed(1)} ms até a tela seguinte (${tempos[0][2]} caracteres na saída)`);

// Keys with a 6 MB log open (150,000 short lines, as a long session writes
// them): each key's own time and the time to the frame after it, laid out,
// median of 5 of each key.  The log is written once, the page left to lay it
// out, then the keys are pressed as a user would, one per frame.
for (const [largura, altura] of [[1280, 800], [360, 740]]) {
  const grande = await navegador.newPage({ viewport: { width: largura, height: altura } });
  await grande.goto(endereco);
  await grande.waitForSelector('html[data-pronto]');
  const porTecla = await grande.evaluate(async () => {
    const p = window.quiral.pagina;
    const quadro = () => new Promise((pronto) => requestAnimationFrame(() => setTimeout(pronto, 0)));
    const linhas = [];
    for (let i = 0; linhas.length < 150000; i++) linhas.push(`  Linha ${String(i).padStart(6)}: 0 1 4 6 (4-Z15, [0,1,4,6])`);
    p.pressionarBotao('bt_Saida', true);
    p.Log.definir(linhas.join('\n') + '\n');
    await quadro();
    void document.body.offsetHeight;
    await new Promise((pronto) => setTimeout(pronto, 300));
    const r = {};
    const medir = async (nome, apertar) => {
      const t0 = performance.now();
      apertar();
      const t1 = performance.now();
      await new Promise((pronto) => requestAnimationFrame(() => {
        void document.body.offsetHeight;
        pronto();
      }));
      (r[nome] ||= []).push([t1 - t0, performance.now() - t0]);
      await quadro();
    };
    for (let k = 0; k < 5; k++) {
      for (const n of ['0', '4', '7']) await medir('piano', () => p.pressionar(n));
      await medir('FP', () => p.pressionarBotao('bt_FP'));
      await medir('Ti', () => p.pressionarBotao('bt_Ti'));
      await medir('5', () => p.pressionar('5'));
      await medir('= e abrir a saída', () => p.pressionarBotao('bt_Saida', true));
      await medir('CLR', () => p.pressionar('CLR'));
    }
    return { r, tamanho: p.Log.texto().length };
  });
  console.log(`Teclas com ${(porTecla.tamanho / 1048576).toFixed(1)} MB na saída, ${largura} px (mediana: a tecla / até a tela seguinte):`);
  for (const [nome, v] of Object.entries(porTecla.r))
    console.log(`  ${nome.padEnd(18)} ${mediana(v.map((t) => t[0])).toFixed(1).padStart(7)} ms / ${mediana(v.map((t) => t[1])).toFixed(1).padStart(7)} ms`);
  await grande.close();
}
await navegador.close();
servidor.close();
if (servidorAntes) servidorAntes.close();
