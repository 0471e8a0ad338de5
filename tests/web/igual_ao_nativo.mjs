// The calculator compiled to WebAssembly must answer exactly as the native
// one.  Two comparisons, byte for byte:
//  - every key script of the calculator tests (the string literals of
//    tests/calculator/*.cpp made only of key names), through the page's
//    session in the .wasm, against the native quiral-cli: log, --state and
//    --display;
//  - the recorded key sequences of the key fuzz target, plus a few hundred
//    pseudo-random ones, through the .wasm and through the native session
//    (quiral-retratos): state, display, play buttons, labels, log with its
//    CR LF and the echoed notes;
//  - the scores of the reader's tests through the page's bridge, against
//    quiral-cli --analisar (JSON, CSV and the message of a broken file);
//  - practice sheets through the page's bridge, against quiral-cli
//    --exercicios --json for the same seeds, and against the sheet of seed
//    42 that the engine's tests pin (tests/exercicios/folha_42.txt).
//
//   node igual_ao_nativo.mjs SITE QUIRAL-CLI QUIRAL-RETRATOS SOURCE-ROOT
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

const [site, cli, retratos, raiz] = process.argv.slice(2);
if (!raiz) {
  console.error('uso: node igual_ao_nativo.mjs SITE QUIRAL-CLI QUIRAL-RETRATOS RAIZ');
  process.exit(2);
}

const require = createRequire(import.meta.url);
const CriarQuiral = require(path.resolve(site, 'quiral.js'));
// Node's fetch cannot read a file path: the module gets the bytes directly.
const quiral = await CriarQuiral({ wasmBinary: fs.readFileSync(path.resolve(site, 'quiral.wasm')) });

let falhas = 0;
function diferente(oque, onde, esperado, obtido) {
  falhas++;
  if (falhas > 20) return;
  console.error(`DIFERENTE (${oque}) em ${onde}\n--- nativo\n${esperado}\n--- wasm\n${obtido}\n`);
}

// --- key scripts of the calculator tests, against quiral-cli -------------
const nomes = new Set(quiral.tabelaDeTeclas().map((t) => t.nome));
for (const c of ['CLR', 'CLROUT', 'CLRALL']) nomes.add(c);

const roteiros = new Set();
const pasta = path.join(raiz, 'tests', 'calculator');
for (const f of fs.readdirSync(pasta).filter((f) => f.endsWith('.cpp')).sort()) {
  const fonte = fs.readFileSync(path.join(pasta, f), 'utf8');
  for (const m of fonte.matchAll(/"((?:[^"\\\n]|\\.)*)"/g)) {
    const palavras = m[1].split(/\s+/).filter(Boolean);
    if (palavras.length > 0 && palavras.every((p) => nomes.has(p))) roteiros.add(palavras.join(' '));
  }
}

function rodarNomes(roteiro) {
  const s = new quiral.Sessao();
  let log = '';
  for (const nome of roteiro.split(' ')) {
    s.definirLogVazio(log === '');
    if (!s.pressionar(nome)) throw new Error(`tecla desconhecida ${nome}`);
    if (s.tomarLimpeza()) log = '';
    log += s.tomarSaida();
  }
  const r = s.retrato(log);
  s.delete();
  return { retrato: r, log };
}

for (const roteiro of roteiros) {
  const { retrato, log } = rodarNomes(roteiro);
  const linhas = retrato.split('\n');
  const estado = linhas.slice(0, 9).join('\n') + '\n';
  const visor = linhas.slice(9, 12).join('\n') + '\n';
  const nativo = (modo) => execFileSync(cli, [...modo, '-e', roteiro], { encoding: 'utf8' });
  // The log keeps CR LF; quiral-cli prints it with LF.
  if (/[^\r]\n|^\n/.test(log)) diferente('fim de linha', roteiro, 'CR LF', JSON.stringify(log));
  const semCR = log.replace(/\r\n/g, '\n');
  const n = nativo([]);
  if (n !== semCR) diferente('log', roteiro, n, semCR);
  const ne = nativo(['--state']);
  if (ne !== estado) diferente('estado', roteiro, ne, estado);
  const nv = nativo(['--display']);
  if (nv !== visor) diferente('visor', roteiro, nv, visor);
}

// --- recorded and pseudo-random key sequences, against the native session -
const arquivos = [];
const corpus = path.join(raiz, 'fuzz', 'corpus', 'teclas');
for (const f of fs.readdirSync(corpus).sort()) arquivos.push(path.join(corpus, f));
const temporaria = fs.mkdtempSync(path.join(os.tmpdir(), 'quiral-wasm-'));
let semente = 20261215;
function aleatorio(n) {
  semente = (semente * 1103515245 + 12345) % 2147483648;
  return semente % n;
}
// Mostly the keys the calculator knows, some of them extended, now and then
// a clearing command or any byte at all.
const conhecidas = [...'0123456789AB', ...'CDFIJKLMNRSTVYZ-', '\b', '\r'].map((c) => c.charCodeAt(0));
const estendidas = [19, 20, 23, 31, 32, 33, 36, 37, 38, 44, 46, 47, 49, 50, 75, 77];
for (let k = 0; k < 300; k++) {
  const bytes = [];
  const tamanho = 5 + aleatorio(120);
  while (bytes.length < tamanho) {
    const r = aleatorio(100);
    if (r < 60) bytes.push(conhecidas[aleatorio(conhecidas.length)]);
    else if (r < 90) bytes.push(0xe0, estendidas[aleatorio(estendidas.length)]);
    else if (r < 93) bytes.push(0xe1, aleatorio(3));
    else if (r < 97) bytes.push(conhecidas[aleatorio(12)]);
    else bytes.push(aleatorio(256));
  }
  const f = path.join(temporaria, `aleatorio_${k}`);
  fs.writeFileSync(f, Buffer.from(bytes));
  arquivos.push(f);
}

function rodarBytes(bytes) {
  const s = new quiral.Sessao();
  s.definirSom(true, 64);
  let log = '';
  for (let i = 0; i < bytes.length; i++) {
    s.definirLogVazio(log === '');
    if ((bytes[i] === 0xe0 || bytes[i] === 0xe1) && i + 1 < bytes.length) {
      if (bytes[i] === 0xe0) s.tecla(bytes[i + 1], true);
      else s.comando(bytes[i + 1] % 3);
      i++;
    } else {
      s.tecla(bytes[i], false);
    }
    if (s.tomarLimpeza()) log = '';
    log += s.tomarSaida();
  }
  const r = s.retrato(log);
  s.delete();
  return r;
}

const saidaNativa = execFileSync(retratos, arquivos, { maxBuffer: 256 * 1024 * 1024 });
// Compared as bytes: the wasm text is encoded back to UTF-8.
const wasm = Buffer.concat(arquivos.map((f) => Buffer.from(`== ${f}\n` + rodarBytes([...fs.readFileSync(f)]), 'utf8')));
if (!wasm.equals(saidaNativa)) {
  const a = saidaNativa.toString('utf8').split('\n== ');
  const b = wasm.toString('utf8').split('\n== ');
  for (let i = 0; i < Math.max(a.length, b.length); i++)
    if (a[i] !== b[i]) diferente('sequência de teclas', (a[i] || b[i] || '').split('\n')[0], a[i], b[i]);
  if (falhas === 0) diferente('sequências de teclas', 'bytes', saidaNativa.length, wasm.length);
}
fs.rmSync(temporaria, { recursive: true, force: true });

// --- scores: the page's reading against quiral-cli --analisar --------------
// Every score of the reader's tests, plain, compressed and MIDI, in every
// segmentation, as JSON and CSV; and broken files give the same sentence.
let partituras = 0;
{
  // Absolute names: quiral-cli names a file in its messages by its whole path.
  const dados = path.resolve(raiz, 'tests', 'partitura', 'dados');
  const lista = [];
  for (const sub of ['', 'reais'])
    for (const f of fs.readdirSync(path.join(dados, sub)).sort())
      if (/\.(musicxml|mxl|mid)$/.test(f)) lista.push(path.join(dados, sub, f));
  const ruins = fs.mkdtempSync(path.join(os.tmpdir(), 'quiral-partituras-'));
  const cortado = path.join(ruins, 'cortado.mxl');
  fs.writeFileSync(cortado, fs.readFileSync(path.join(dados, 'anacruse.mxl')).subarray(0, 300));
  const texto = path.join(ruins, 'texto.mid');
  fs.writeFileSync(texto, 'Lorem ipsum');
  for (const arquivo of [...lista, cortado, texto]) {
    const lida = new quiral.Partitura(fs.readFileSync(arquivo), arquivo);
    if (!lida.valida()) {
      let erro = '';
      try {
        execFileSync(cli, ['--analisar', arquivo], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
      } catch (e) {
        erro = e.stderr;
      }
      if (erro !== `quiral-cli: ${lida.mensagem()}\n`) diferente('partitura ruim', arquivo, erro, lida.mensagem());
      lida.delete();
      partituras++;
      continue;
    }
    for (const por of ['acorde', 'compasso', 'janela:3']) {
      const r = lida.analisar(por);
      for (const [formato, obtido] of [['json', r.json], ['csv', r.csv]]) {
        const esperado = execFileSync(cli, ['--analisar', arquivo, '--por', por, `--${formato}`],
          { encoding: 'utf8', maxBuffer: 64 * 1024 * 1024 });
        if (obtido !== esperado) diferente(`análise ${formato} --por ${por}`, arquivo, esperado, obtido);
      }
    }
    lida.delete();
    partituras++;
  }
  if (partituras !== lista.length + 2) diferente('partituras', dados, lista.length + 2, partituras);
  fs.rmSync(ruins, { recursive: true, force: true });
}

// --- practice: the same seed gives the same sheet --------------------------
let folhas = 0;
{
  quiral.definirIdioma('pt');
  for (const [tipos, nivel, semente] of [['', 4, '42'], ['', 1, '0'], ['relacao,serie', 6, '18446744073709551615'], ['z', 5, '7']]) {
    const obtido = quiral.exercicios(tipos, nivel, 24, semente);
    const argumentos = ['--idioma', 'pt', '--exercicios', '--nivel', String(nivel), '--quantos', '24', '--semente', semente, '--json'];
    if (tipos) argumentos.push('--tipo', tipos);
    // quiral-cli indents its JSON; the bridge writes it compact: the values are compared.
    const esperado = JSON.stringify(JSON.parse(execFileSync(cli, argumentos, { encoding: 'utf8' })));
    if (JSON.stringify(JSON.parse(obtido)) !== esperado) diferente('exercícios', `semente ${semente}`, esperado, obtido);
    folhas++;
  }
  const fixada = fs.readFileSync(path.join(raiz, 'tests', 'exercicios', 'folha_42.txt'), 'utf8');
  const linhas = JSON.parse(quiral.exercicios('', 4, 16, '42')).questoes.map((q) => `${q.codigo} | ${q.dado} | ${q.resposta}\n`).join('');
  if (linhas !== fixada) diferente('folha da semente 42', 'folha_42.txt', fixada, linhas);
  // And the checks of the answers, right, wrong and unreadable.
  for (const [codigo, dado, resposta] of [['forma-prima', '2 5 9', '0 4 7'], ['relacao', '0 4 7 ; 0 3 7', 'T5I'], ['vetor', '0 4 7', '33']]) {
    const obtido = JSON.parse(quiral.corrigir(codigo, dado, resposta));
    let esperado;
    try {
      esperado = execFileSync(cli, ['--idioma', 'pt', '--corrigir', codigo, dado, resposta, '--json'], { encoding: 'utf8' });
    } catch (e) {
      esperado = e.stdout;  // wrong and unreadable answers end with 1 and 2
    }
    if (JSON.stringify(obtido) !== JSON.stringify(JSON.parse(esperado))) diferente('correção', `${codigo} ${resposta}`, esperado, JSON.stringify(obtido));
  }
  folhas++;
}

// --- the build the credits name: the native program's version and licence --
{
  const [linha, , licenca] = execFileSync(cli, ['--version'], { encoding: 'utf8' }).split('\n');
  const esperado = linha.replace(/^quiral-cli \(Quiral\) /, '');
  if (quiral.versao() !== esperado) diferente('versão', 'créditos', esperado, quiral.versao());
  if (quiral.licenca() !== licenca) diferente('licença', 'créditos', licenca, quiral.licenca());
}

console.log(`${roteiros.size} roteiros de teclas, ${arquivos.length} sequências gravadas, ${partituras} partituras e ${folhas} folhas de exercícios: ` +
  (falhas === 0 ? 'o WebAssembly deu exatamente o mesmo que o nativo' : `${falhas} diferenças`));
process.exit(falhas === 0 ? 0 : 1);
