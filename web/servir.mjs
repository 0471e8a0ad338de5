// Serves the built site on 127.0.0.1 for ./run.sh --web and the browser
// tests: static files only, from the one folder, with the types a browser
// needs (application/wasm for streaming compilation), compressed (brotli or
// gzip, as the browser accepts) and revalidated by ETag.
//
//   node web/servir.mjs SITE [PORT]     (no port, or 0: a free one)
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const tipos = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.txt': 'text/plain; charset=windows-1252',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};
// Text and code shrink to a fraction; images are compressed already.
const compressiveis = new Set(['.html', '.js', '.css', '.wasm', '.svg', '.json', '.webmanifest']);

// Each file compressed once per version of it (its size and time).
const comprimidos = new Map();
function comprimido(real, dados, versao, codificacao) {
  const chave = `${real}\0${codificacao}`;
  const guardado = comprimidos.get(chave);
  if (guardado && guardado.versao === versao) return guardado.dados;
  const feito = codificacao === 'br'
    ? zlib.brotliCompressSync(dados, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: dados.length } })
    : zlib.gzipSync(dados, { level: 9 });
  comprimidos.set(chave, { versao, dados: feito });
  return feito;
}

// The best coding the browser takes: brotli, then gzip, else none.
function codificacaoAceita(pedido) {
  const aceitas = String(pedido.headers['accept-encoding'] || '').split(',').map((c) => c.trim().split(';'));
  const aceita = (nome) => aceitas.some(([c, q]) => c === nome && !/^q=0(\.0*)?$/.test((q || '').trim()));
  return aceita('br') ? 'br' : aceita('gzip') ? 'gzip' : '';
}

export function servir(site, porta = 0) {
  const raiz = fs.realpathSync(site);
  const servidor = http.createServer((pedido, resposta) => {
    let caminho;
    try {
      caminho = decodeURIComponent(new URL(pedido.url, 'http://x').pathname);
    } catch {
      resposta.writeHead(400).end();
      return;
    }
    if (caminho.endsWith('/')) caminho += 'index.html';
    const arquivo = path.join(raiz, path.normalize(caminho));
    // Nothing outside the site folder, whatever the path says.
    let real;
    try {
      real = fs.realpathSync(arquivo);
    } catch {
      resposta.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('Não encontrado\n');
      return;
    }
    if (real !== raiz && !real.startsWith(raiz + path.sep)) {
      resposta.writeHead(403).end();
      return;
    }
    let info;
    try {
      info = fs.statSync(real);
    } catch {
      resposta.writeHead(404).end();
      return;
    }
    if (!info.isFile()) {
      resposta.writeHead(404).end();
      return;
    }
    const extensao = path.extname(real);
    const versao = `${info.size}-${Math.floor(info.mtimeMs)}`;
    const codificacao = compressiveis.has(extensao) ? codificacaoAceita(pedido) : '';
    const etag = `"${versao}${codificacao ? '-' + codificacao : ''}"`;
    const cabecalhos = {
      'Content-Type': tipos[extensao] || 'application/octet-stream',
      // Always asked again, cheaply (304): a new build is seen at once.
      'Cache-Control': 'no-cache',
      ETag: etag,
      Vary: 'Accept-Encoding',
    };
    if (pedido.headers['if-none-match'] === etag) {
      resposta.writeHead(304, cabecalhos).end();
      return;
    }
    fs.readFile(real, (erro, dados) => {
      if (erro) {
        resposta.writeHead(404).end();
        return;
      }
      if (codificacao) {
        dados = comprimido(real, dados, versao, codificacao);
        cabecalhos['Content-Encoding'] = codificacao;
      }
      cabecalhos['Content-Length'] = dados.length;
      resposta.writeHead(200, cabecalhos);
      resposta.end(pedido.method === 'HEAD' ? undefined : dados);
    });
  });
  return new Promise((pronto, falha) => {
    servidor.once('error', falha);
    servidor.listen(porta, '127.0.0.1', () => pronto(servidor));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [site, porta] = process.argv.slice(2);
  if (!site) {
    console.error('uso: node servir.mjs SITE [PORTA]');
    process.exit(2);
  }
  servir(site, Number(porta || 0)).then(
    (s) => console.log(`Quiral no navegador: http://127.0.0.1:${s.address().port}/  (Ctrl+C termina)`),
    (e) => {
      console.error(`Não foi possível servir em 127.0.0.1:${porta || 0}: ${e.message}`);
      process.exit(1);
    });
}
